#!/usr/bin/env bash
# Fetches and unpacks a Debian source package into DEST without touching the system's apt
# sources: a private apt configuration gets a deb-src entry for each Debian archive the
# machine already uses (its deb822 .sources files and its sources.list lines).
#   fetch-debian-source.sh DEST PACKAGE...
set -euo pipefail
dest=$1; shift
mkdir -p "$dest"
apt_dir=$(mktemp -d)
trap 'rm -rf "$apt_dir"' EXIT
mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources.list.d"

# deb822 files: the same stanzas with "Types: deb-src".
for f in /etc/apt/sources.list.d/*.sources; do
  [ -e "$f" ] || continue
  grep -qi 'debian' "$f" || continue
  sed -E 's/^Types:.*/Types: deb-src/' "$f" > "$apt_dir/sources.list.d/$(basename "$f")"
done
# One-line sources: each "deb URI SUITE COMPONENTS" line again as deb-src.
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -e "$f" ] || continue
  sed -nE 's/^[[:space:]]*deb[[:space:]]+(.*debian.*)$/deb-src \1/p' "$f"
done > "$apt_dir/sources.list"

apt_options=(
  -o "Dir::Etc::SourceList=$apt_dir/sources.list"
  -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "APT::Sandbox::User=root"
)
apt-get "${apt_options[@]}" update -qq
cd "$dest"
# The newest version whose files the archive still serves: a security update's listing can
# name files its pool no longer holds.
for package in "$@"; do
  fetched=
  for version in $(apt-cache "${apt_options[@]}" showsrc "$package" \
                   | sed -n 's/^Version: //p' | sort -ruV); do
    if apt-get "${apt_options[@]}" source -qq "$package=$version"; then
      fetched=$version
      break
    fi
  done
  if [ -z "$fetched" ]; then
    echo "fetch-debian-source: no version of $package could be fetched" >&2
    exit 1
  fi
done
