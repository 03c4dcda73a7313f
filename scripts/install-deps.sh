#!/usr/bin/env bash
# Installs the Debian packages the build needs; does nothing for those already present.
# clang and its runtime libraries (libFuzzer among them) build the fuzz targets; cpp-httplib
# (built with OpenSSL) serves the loopback game-server peer of the tests.
set -euo pipefail

packages=(
    build-essential cmake pkg-config git clang-format
    nlohmann-json3-dev libssl-dev
    libcurl4-openssl-dev libcpp-httplib-dev
    libbox2d-dev libjemalloc-dev libdeflate-dev
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    fonts-dejavu-core fonts-wqy-microhei
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth
    clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
