#!/usr/bin/env bash
# Builds the Debian package with CPack, as `cpack -G DEB` in the build
# directory does, and checks it without installing it:
#   - its control fields: the name, the architecture, the libraries found by
#     dpkg-shlibdeps, the platform plugin and fonts the program loads at run
#     time, the maintainer;
#   - its files: exactly the installed tree under /usr, nothing else;
#   - its desktop entry names /usr/bin/flaechennutzung and /usr/share/flaechennutzung
#     and is accepted by desktop-file-validate; the program is stripped;
#   - unpacked anywhere, its launcher starts the program in the unpacked
#     pictures' directory.
#
# Usage: package_test.sh --build DIR --source DIR [--cpack CPACK] [--drive CMD]
set -euo pipefail
here=$(dirname -- "$(readlink -f -- "$0")")
# shellcheck source=tests/install/lib.sh
source "$here/lib.sh"

build='' source_dir='' cpack=cpack driver=''
while [ $# -gt 0 ]; do
    case $1 in
        --build) build=$2; shift 2 ;;
        --source) source_dir=$2; shift 2 ;;
        --cpack) cpack=$2; shift 2 ;;
        --drive) driver=$2; shift 2 ;;
        *) die "unknown argument $1" ;;
    esac
done
[ -n "$build" ] && [ -n "$source_dir" ] || die "usage: package_test.sh --build DIR --source DIR [--cpack CPACK] [--drive CMD]"
for tool in dpkg-deb dpkg-shlibdeps desktop-file-validate file xwininfo xprop; do
    command -v "$tool" >/dev/null ||
        die "$tool is missing (Debian packages dpkg-dev, desktop-file-utils, file, x11-utils)"
done

make_scratch package
preserve_manifests "$build"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; die "cpack failed"; }
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || die "expected one .deb in $scratch/out, found: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"

# --- Control fields ---------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
expect_equal "Package" flaechennutzung "$(field Package)"
expect_equal "Architecture" "$(dpkg --print-architecture)" "$(field Architecture)"
# The names in Depends, without versions.
depends=$(field Depends | tr ',' '\n' | awk '{ print $1 }')
# Each a package the program cannot start without.
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6 zlib1g qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core; do
    check "Depends on $needed" grep -qxF "$needed" <<<"$depends"
done
expect_contains "Recommends fonts-wine" "$(field Recommends)" fonts-wine
check "Maintainer is set" grep -qE '^.+ <[^>]+@[^>]+>$' <<<"$(field Maintainer)"
check "Description has a summary and a body" test "$(field Description | wc -l)" -ge 3

# --- Files ------------------------------------------------------------------
# Every entry, directories included, lies under /usr.
outside=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -vE '^\./usr/' || true)
expect_equal "nothing outside /usr" "" "$outside"
expected_files=$(sort <<'EOF_FILES'
./usr/bin/flaechennutzung
./usr/libexec/flaechennutzung/flaechennutzung
./usr/share/applications/flaechennutzung.desktop
./usr/share/flaechennutzung/Graph.bmp
./usr/share/flaechennutzung/Graph2.bmp
./usr/share/flaechennutzung/Graph3.bmp
./usr/share/icons/hicolor/16x16/apps/flaechennutzung.png
./usr/share/icons/hicolor/32x32/apps/flaechennutzung.png
./usr/share/icons/hicolor/48x48/apps/flaechennutzung.png
./usr/share/icons/hicolor/64x64/apps/flaechennutzung.png
./usr/share/icons/hicolor/128x128/apps/flaechennutzung.png
./usr/share/icons/hicolor/256x256/apps/flaechennutzung.png
./usr/share/icons/hicolor/scalable/apps/flaechennutzung.svg
EOF_FILES
)
actual_files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
if [ "$expected_files" = "$actual_files" ]; then
    pass "the package holds exactly the installed tree"
else
    fail "the package's files differ (- expected, + found):"
    diff <(echo "$expected_files") <(echo "$actual_files") | grep '^[<>]' | sed 's/^</    -/; s/^>/    +/' >&2 || true
fi

root="$scratch/unpacked"
dpkg-deb -x "$deb" "$root"
desktop="$root/usr/share/applications/flaechennutzung.desktop"
if validation=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$validation" ]; then
    pass "desktop-file-validate accepts the packaged desktop entry without a word"
else
    fail "desktop-file-validate: $validation"
fi
expect_equal "desktop entry Exec" /usr/bin/flaechennutzung "$(desktop_value "$desktop" Exec)"
expect_equal "desktop entry Path" /usr/share/flaechennutzung "$(desktop_value "$desktop" Path)"
check "launcher is executable" test -x "$root/usr/bin/flaechennutzung"
expect_contains "program is stripped" "$(file -b "$root/usr/libexec/flaechennutzung/flaechennutzung")" ", stripped"
for picture in Graph.bmp Graph2.bmp Graph3.bmp; do
    check "$picture packaged unchanged" cmp -s "$source_dir/resources/$picture" "$root/usr/share/flaechennutzung/$picture"
done

# --- The unpacked program starts --------------------------------------------
start_xvfb
log="$scratch/start.log"
(cd / && exec "$root/usr/bin/flaechennutzung") >"$log" 2>&1 </dev/null &
check_start "unpacked launcher" "$root/usr/libexec/flaechennutzung/flaechennutzung" \
    "$root/usr/share/flaechennutzung" "$log" "$driver"

finish
