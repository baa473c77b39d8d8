#!/usr/bin/env bash
# Fails when two objects of the game library define the same global: a static library
# would link whichever it met first and hide the other.
set -euo pipefail
dups=$(nm --defined-only "$1" | awk '$2 ~ /^[TDBR]$/ {print $3}' | sort | uniq -d)
if [ -n "$dups" ]; then
  echo "defined more than once:"
  echo "$dups" | c++filt
  exit 1
fi
echo "no symbol is defined twice"
