#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and only those that are missing.
set -euo pipefail

packages=(
  build-essential cmake
  qt6-base-dev
  googletest libgtest-dev libgmock-dev
  clang libclang-rt-14-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core fonts-noto-cjk fonttools
  emscripten node-acorn binaryen woff2 python3
  desktop-file-utils appstream groff-base man-db file dpkg-dev
  gettext
  chromium
)
# The browser tests' driver comes from npm; a Node.js that brings its own npm needs no other.
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
