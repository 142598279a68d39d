#!/usr/bin/env bash
# Installs what building and testing need on a Debian machine: cmake, g++, GoogleTest,
# Google Benchmark, clang with its libFuzzer runtime for the fuzz targets, Dear ImGui, stb and the
# DejaVu fonts for the headless host's GUI stand-in, and python3 for the ReaPack index script and its
# test. As root it uses apt-get; otherwise it says what to install.
set -euo pipefail

packages=(cmake g++ make libgtest-dev libbenchmark-dev binutils clang libclang-rt-14-dev python3
          libimgui-dev libstb-dev fonts-dejavu-core)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
# MinGW-w64 and Wine for the Windows build and its run under Wine; without them those tests report
# themselves skipped, so a run that cannot install them goes on without.
windows_packages=(g++-mingw-w64-x86-64-posix wine wine64)
missing_windows=()
for package in "${windows_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing_windows+=("$package")
done
[ ${#missing[@]} -eq 0 ] && [ ${#missing_windows[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" "${missing_windows[@]}"
elif [ ${#missing[@]} -eq 0 ]; then
  echo "The Windows build's tests will be skipped; to run them install: ${missing_windows[*]}" >&2
  echo "  (on Debian: sudo apt-get install ${missing_windows[*]})" >&2
else
  missing+=("${missing_windows[@]}")
  echo "Please install: ${missing[*]}" >&2
  echo "  (on Debian: sudo apt-get install ${missing[*]})" >&2
  exit 1
fi
