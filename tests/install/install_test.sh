#!/usr/bin/env bash
# Installs the build tree into a fresh prefix, as `cmake --install` does for a
# user, and checks the installed tree:
#   - the program, the launcher, the graph pictures and the icon sizes are in
#     their places;
#   - desktop-file-validate accepts the desktop entry, whose Exec names the
#     installed launcher and whose Path names the pictures' directory;
#   - the program starts, shows its window and keeps running in the directory
#     that holds the pictures, whether started through the launcher (by its
#     path, through PATH, through a symbolic link, from any directory), through
#     the desktop entry as a desktop starts it (gio launch: Exec run in Path),
#     or through the launcher of a prefix moved as a whole;
#   - the launcher keeps a working directory that holds pictures of its own
#     (all three: two are not enough), and the directory it was started in
#     for --headless;
#   - the launcher refuses with a message when the pictures are missing.
# The prefix holds a space and umlauts, so quoting faults show.
#
# Usage: install_test.sh --build DIR --source DIR [--cmake CMAKE] [--drive CMD] [--e2e E2E_TESTS]
#   --drive CMD  also run CMD PID (DISPLAY set) for each started program; it
#                must succeed (a driver that clicks into the running program)
set -euo pipefail
here=$(dirname -- "$(readlink -f -- "$0")")
# shellcheck source=tests/install/lib.sh
source "$here/lib.sh"

build='' source_dir='' cmake=cmake driver='' e2e=''
while [ $# -gt 0 ]; do
    case $1 in
        --build) build=$2; shift 2 ;;
        --source) source_dir=$2; shift 2 ;;
        --cmake) cmake=$2; shift 2 ;;
        --drive) driver=$2; shift 2 ;;
        --e2e) e2e=$2; shift 2 ;;
        *) die "unknown argument $1" ;;
    esac
done
[ -n "$build" ] && [ -n "$source_dir" ] || die "usage: install_test.sh --build DIR --source DIR [--cmake CMAKE] [--drive CMD]"
for tool in desktop-file-validate gio xwininfo xprop; do
    command -v "$tool" >/dev/null ||
        die "$tool is missing (Debian packages desktop-file-utils, libglib2.0-bin, x11-utils)"
done

make_scratch install
preserve_manifests "$build"
prefix="$scratch/Präfix mit Leerzeichen"
"$cmake" --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
    { cat "$scratch/install.log" >&2; die "cmake --install failed"; }

launcher="$prefix/bin/flaechennutzung"
program="$prefix/libexec/flaechennutzung/flaechennutzung"
pictures="$prefix/share/flaechennutzung"
desktop="$prefix/share/applications/flaechennutzung.desktop"

# --- The installed files ---------------------------------------------------
check "launcher is executable" test -x "$launcher"
expect_equal "launcher is a shell script" "#!/bin/sh" "$(head -n1 "$launcher")"
check "program is executable" test -x "$program"
expect_equal "program is an ELF file" "7f454c46" "$(head -c4 "$program" | od -An -tx1 | tr -d ' \n')"
for picture in Graph.bmp Graph2.bmp Graph3.bmp; do
    check "$picture installed unchanged" cmp -s "$source_dir/resources/$picture" "$pictures/$picture"
done
check "scalable icon is SVG" grep -q '<svg ' "$prefix/share/icons/hicolor/scalable/apps/flaechennutzung.svg"
for size in 16 32 48 64 128 256; do
    expect_equal "${size}x$size icon" "${size}x$size" \
        "$(png_size "$prefix/share/icons/hicolor/${size}x$size/apps/flaechennutzung.png" 2>/dev/null || echo missing)"
done

# --- The desktop entry -----------------------------------------------------
if validation=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$validation" ]; then
    pass "desktop-file-validate accepts the desktop entry without a word, not even a hint"
else
    fail "desktop-file-validate: $validation"
fi
# key  expected value
while IFS='|' read -r key expected; do
    expect_equal "desktop entry $key" "$expected" "$(desktop_value "$desktop" "$key")"
done <<EOF_KEYS
Type|Application
Name|Städtisches Flächennutzungsmodell
Icon|flaechennutzung
Terminal|false
Path|$pictures
TryExec|$launcher
EOF_KEYS
exec_value=$(desktop_value "$desktop" Exec)
expect_equal "desktop entry Exec runs the launcher" "$launcher" "$(exec_program "$exec_value" || echo "unreadable: $exec_value")"
categories=$(desktop_value "$desktop" Categories)
expect_contains "desktop entry in Education" "$categories" "Education;"
expect_equal "desktop entry in one main category" "Education;Geography;" "$categories"
check "desktop entry has a Comment" test -n "$(desktop_value "$desktop" Comment)"

# --- Starting the installed program ----------------------------------------
start_xvfb
mkdir -p "$scratch/elsewhere" "$scratch/links"
ln -s "$launcher" "$scratch/links/flaechennutzung-link"

# case | how it is started (run by bash in the background)
while IFS='|' read -r what how; do
    log="$scratch/start-${#started_pids[@]}.log"
    (eval "$how") >"$log" 2>&1 </dev/null &
    check_start "$what" "$program" "$pictures" "$log" "$driver"
done <<'EOF_CASES'
launcher by its path, from /|cd / && exec "$launcher"
launcher through PATH, from another directory|cd "$scratch/elsewhere" && PATH="$prefix/bin:$PATH" exec flaechennutzung
launcher through a symbolic link|cd "$scratch/elsewhere" && exec "$scratch/links/flaechennutzung-link"
desktop entry, as a desktop starts it (gio launch)|cd "$scratch/elsewhere" && exec gio launch "$desktop"
EOF_CASES

# Started in a directory with pictures of its own, the launcher keeps it.
mkdir -p "$scratch/eigene Bilder"
cp "$pictures"/Graph.bmp "$pictures"/Graph2.bmp "$pictures"/Graph3.bmp "$scratch/eigene Bilder/"
log="$scratch/start-own.log"
(cd "$scratch/eigene Bilder" && exec "$launcher") >"$log" 2>&1 </dev/null &
check_start "launcher in a directory with its own pictures" "$program" "$scratch/eigene Bilder" "$log" "$driver"

# The launcher's choice of directory, with a stand-in for the program that
# says where it was started: only all three pictures make a directory the
# pictures' directory; two of them, or a folder of a picture's name, do not.
stand_in="$scratch/stand-in"
mkdir -p "$stand_in/bin" "$(dirname "$stand_in/${program#"$prefix"/}")" "$stand_in/${pictures#"$prefix"/}"
cp "$launcher" "$stand_in/bin/"
printf '#!/bin/sh\npwd -P\n' >"$stand_in/${program#"$prefix"/}"
chmod +x "$stand_in/${program#"$prefix"/}"
# case | pictures in the directory it is started in | where the program runs
while IFS='|' read -r what present expected; do
    rm -rf "$scratch/choice" && mkdir "$scratch/choice"
    for picture in $present; do
        case $picture in
            */) mkdir "$scratch/choice/$picture" ;;
            *) cp "$pictures/$picture" "$scratch/choice/" ;;
        esac
    done
    [ "$expected" = own ] && want="$scratch/choice" || want="$stand_in/${pictures#"$prefix"/}"
    expect_equal "launcher in a directory with $what" "$(readlink -f -- "$want")" \
        "$(cd "$scratch/choice" && "$stand_in/bin/flaechennutzung" 2>&1)"
done <<'EOF_CHOICE'
all three pictures|Graph.bmp Graph2.bmp Graph3.bmp|own
no picture||installed
Graph2.bmp and Graph3.bmp only|Graph2.bmp Graph3.bmp|installed
Graph.bmp and Graph3.bmp only|Graph.bmp Graph3.bmp|installed
Graph.bmp and Graph2.bmp only|Graph.bmp Graph2.bmp|installed
a folder named Graph3.bmp|Graph.bmp Graph2.bmp Graph3.bmp/|installed
EOF_CHOICE

# Without a window the launcher keeps the directory too: relative names mean what they say.
if (cd "$scratch/elsewhere" && "$launcher" --headless --market 400,300 --png feld.png) >"$scratch/headless.log" 2>&1; then
    check "launcher --headless writes in the directory it was started in" test -s "$scratch/elsewhere/feld.png"
else
    fail "launcher --headless: $(cat "$scratch/headless.log")"
fi

# The end-to-end harness drives the installed program as a user would: clicks
# into the drawing area, the graphs drawn over the installed pictures, no error
# report, pause and resume. Once started by the launcher, once by the desktop
# entry's command in its working directory.
if [ -n "$e2e" ]; then
    desktop_start="$scratch/desktop-start"
    printf '#!/bin/sh\ncd %q && exec %s\n' "$(desktop_value "$desktop" Path)" \
        "$(desktop_value "$desktop" Exec)" >"$desktop_start"
    chmod +x "$desktop_start"
    for how in "$launcher" "$desktop_start"; do
        check "end-to-end through $(basename "$how")" \
            "$e2e" --program="$how" --resources="$pictures" --gtest_filter='*FieldAndGraphs*'
    done
fi

# The whole tree moved: the launcher finds everything from its own place.
moved="$scratch/verschoben/Präfix"
mkdir -p "$(dirname "$moved")"
mv "$prefix" "$moved"
log="$scratch/start-moved.log"
(cd "$scratch/elsewhere" && exec "$moved/bin/flaechennutzung") >"$log" 2>&1 </dev/null &
check_start "launcher of a moved prefix" "$moved/libexec/flaechennutzung/flaechennutzung" \
    "$moved/share/flaechennutzung" "$log" "$driver"

# Without the pictures the launcher says so and does not start the program.
mv "$moved/share/flaechennutzung" "$moved/share/flaechennutzung-weg"
if output=$(cd "$scratch/elsewhere" && timeout 10 "$moved/bin/flaechennutzung" 2>&1); then
    fail "launcher without pictures: it succeeded"
else
    expect_contains "launcher without pictures: message" "$output" "Bildern der Graphen fehlt"
fi
expect_equal "launcher without pictures: program not started" "" \
    "$(pids_of_program "$moved/libexec/flaechennutzung/flaechennutzung")"

finish
