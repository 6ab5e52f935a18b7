#!/usr/bin/env bash
# cmake --install into a fresh prefix installs the amplitude library, and
# nothing else, as <prefix>/<libdir>/wexmir/libwexmir_amplitudes.so, and a
# host (the main job) loads it from there by path and finds every class.
#   install_tree.sh CMAKE BUILD_DIR LIBDIR DEMO
set -euo pipefail
cmake=$1 build=$2 libdir=$3 demo=$4
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
library="$prefix/$libdir/wexmir/libwexmir_amplitudes.so"
installed=$(cd "$prefix" && find . ! -type d | sort)
if [ "$installed" != "./$libdir/wexmir/libwexmir_amplitudes.so" ]; then
  echo "the install tree holds, instead of ./$libdir/wexmir/libwexmir_amplitudes.so alone:"
  echo "$installed"
  exit 1
fi
output=$("$demo" --library "$library" --points 5) || { echo "$output" | tail -20; exit 1; }
grep -qF "Loaded $library with dlopen." <<<"$output" || { echo "$output" | head -3; exit 1; }
grep -qF "Found 48 of the 48 Getter_ factories" <<<"$output"
echo "installed and loaded $library"
