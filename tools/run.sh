#!/usr/bin/env bash
# Installs what is missing, builds the program in Release and starts it with the
# graph pictures in its working directory; options go to the program (see --help).
# resources/ holds the program's own German pictures: the English window shows
# its own English ones in their place, so the same folder serves both languages.
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
log=build/release-build.log
mkdir -p build
if ! { cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DFLAECHE_BENCH=OFF &&
       cmake --build build/release --parallel --target flaechennutzung; } >"$log" 2>&1; then
    cat "$log" >&2
    exit 1
fi
program=$PWD/build/release/window/flaechennutzung
# Without a window no picture is read: relative file names stay the caller's.
for argument in "$@"; do
    case $argument in
    --headless | --help | -h) cd "$caller" && exec "$program" "$@" ;;
    esac
done
cd resources
exec "$program" "$@"
