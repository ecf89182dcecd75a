#!/usr/bin/env bash
# Makes a fresh Wine prefix for running the Windows build here: 64-bit, without Mono or Gecko
# (WINEDLLOVERRIDES); Windows' fonts stood in for by Debian's metric-compatible Liberation
# fonts (Arial by Liberation Sans, MS Sans Serif by Liberation Sans Narrow, which is as narrow);
# and the given variables in its HKCU\Environment, the only way a variable reaches a Windows
# program under Wine when its name starts with QT_ (Wine drops those from the Unix
# environment).
#   wine-prefix.sh PREFIX [NAME=VALUE ...]
set -euo pipefail
prefix=$1; shift
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$prefix"
mkdir -p "$(dirname "$prefix")"
wineboot --init > /dev/null 2>&1
# Wine's replacements, unlike Windows' substitutes, are listed as families of their own, as
# Qt looks for them.
substitutes='HKCU\Software\Wine\Fonts\Replacements'
for pair in "Arial=Liberation Sans" "Times New Roman=Liberation Serif" \
            "Courier New=Liberation Mono" "MS Sans Serif=Liberation Sans Narrow"; do
  wine reg add "$substitutes" /v "${pair%%=*}" /t REG_SZ /d "${pair#*=}" /f > /dev/null 2>&1
done
for setting in "$@"; do
  wine reg add 'HKCU\Environment' /v "${setting%%=*}" /t REG_SZ /d "${setting#*=}" /f > /dev/null 2>&1
done
wineserver --wait
