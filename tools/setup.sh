#!/usr/bin/env bash
# Installs what is missing of the given groups of packages.txt: setup.sh build test
set -euo pipefail

list=$(dirname "$0")/../packages.txt
mapfile -t wanted < <(awk -v groups=" $* " '
  /^\[/ { inside = index(groups, " " substr($1, 2, length($1) - 2) " "); next }
  inside && /^[a-z]/ { print $1 }' "$list")

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
  echo "This is not Debian, so nothing is installed. The build needs your system's equivalents of:"
  echo "  ${wanted[*]}"
  missing=()
  for tool in c++ cmake ninja pkg-config csound sox; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  [ ${#missing[@]} -eq 0 ] && exit 0  # CMake names any library that it cannot find
  echo "Missing: ${missing[*]}" >&2
  exit 1
fi

# A package also counts if another provides it, as some builds of nodejs do npm.
present=$(dpkg-query -W -f='${db:Status-Status} ${Package} ${Provides}\n' | sed -n 's/^installed //p' | tr ', ' '\n')
missing=()
for package in "${wanted[@]}"; do
  grep -qxF -- "$package" <<<"$present" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "There is no sudo; install them as root and try again." >&2; exit 1; }
  as_root=(sudo "${as_root[@]}")
fi
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
