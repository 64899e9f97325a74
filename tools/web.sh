#!/usr/bin/env bash
# The web edition: installs what is missing, builds the model to WebAssembly with
# the page into build/web/ and serves that folder on http://localhost:${PORT:-8080}/,
# compressed and with cache headers (web/tools/serve.py).
#   web.sh           build and serve
#   web.sh --build   only build
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh --web
# Debian's emscripten finds its JavaScript modules there, also under a newer Node.js.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
out=$PWD/build/web
log=build/web-build.log
mkdir -p build
if ! { emcmake cmake -S web -B build/web-obj -DCMAKE_BUILD_TYPE=Release -DFLAECHE_WEB_OUT="$out" &&
       cmake --build build/web-obj --parallel 2; } >"$log" 2>&1; then
    cat "$log" >&2
    exit 1
fi
[ "${1:-}" = "--build" ] && exit 0

port=${PORT:-8080}
echo "web: serving $out on http://localhost:$port/ (Ctrl+C ends it)"
exec /usr/bin/python3 web/tools/serve.py "$out" "$port"
