#!/usr/bin/env bash
# Makes a fresh Wine prefix for running the Windows build here: 64-bit, without Mono or Gecko
# (WINEDLLOVERRIDES), and with the given variables in its HKCU\Environment, the only way a
# variable reaches a Windows program under Wine when its name starts with QT_ (Wine drops those
# from the Unix environment).
#   wine-prefix.sh PREFIX [NAME=VALUE ...]
set -euo pipefail
prefix=$1; shift
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$prefix"
mkdir -p "$(dirname "$prefix")"
wineboot --init > /dev/null 2>&1
for setting in "$@"; do
  wine reg add 'HKCU\Environment' /v "${setting%%=*}" /t REG_SZ /d "${setting#*=}" /f > /dev/null 2>&1
done
wineserver --wait
