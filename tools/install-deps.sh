#!/usr/bin/env bash
# Installs what the project needs from Debian's packages, and nothing when all of it is present.
#   install-deps.sh          what building and running the program needs
#   install-deps.sh --tests  also what the test suite, the benchmarks and the fuzzers need
#   install-deps.sh --web    what building and serving the web edition needs
set -euo pipefail

packages=(
    g++ make cmake pkg-config nlohmann-json3-dev zlib1g-dev
    qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev
    qt6-charts-dev libqt6charts6 libqt6opengl6-dev # Qt Charts's CMake files need the OpenGL ones, which it does not pull in
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-wine fonts-dejavu-core
    libqrencode-dev # the link's QR code
)
web=(emscripten python3 fonts-wine nlohmann-json3-dev fonttools python3-brotli esbuild node-qrcode-generator)
if [ "${1:-}" = "--web" ]; then
    packages=(cmake "${web[@]}")
elif [ "${1:-}" = "--tests" ]; then
    packages+=(
        libgtest-dev libgmock-dev libbenchmark-dev libstb-dev
        xvfb libx11-dev libxtst-dev
        clang libclang-rt-14-dev
        g++-aarch64-linux-gnu qemu-user
        desktop-file-utils dpkg-dev file libglib2.0-bin x11-utils parallel
        poppler-utils
        zbar-tools # reads the QR codes back
        "${web[@]}" chromium nodejs
    )
    # npm comes with some builds of Node.js, and from Debian's package otherwise.
    command -v npm >/dev/null 2>&1 || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "install-deps: missing Debian packages: ${missing[*]}" >&2
    echo "install-deps: run this as root, or install them with apt-get" >&2
    exit 1
fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
