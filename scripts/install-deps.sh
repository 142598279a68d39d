#!/usr/bin/env bash
# Installs what building and testing need on a Debian machine: cmake, g++, GoogleTest,
# Google Benchmark, clang with its libFuzzer runtime for the fuzz targets, and Dear ImGui, stb and
# the DejaVu fonts for the headless host's GUI stand-in. As root it uses
# apt-get; otherwise it says what to install.
set -euo pipefail

packages=(cmake g++ make libgtest-dev libbenchmark-dev binutils clang libclang-rt-14-dev libimgui-dev libstb-dev fonts-dejavu-core)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
else
  echo "Please install: ${missing[*]}" >&2
  echo "  (on Debian: sudo apt-get install ${missing[*]})" >&2
  exit 1
fi
