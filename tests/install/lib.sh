# shellcheck shell=bash disable=SC2034,SC2154  # variables shared with the scripts that source this file
# Shared by the install tests: a scratch directory, an X server of the test's
# own, and the check that the installed program has started and shows its
# window in the directory that holds the graph pictures.
# Sourced by bash scripts that use `set -euo pipefail`.

failures=0
checks=0
xvfb_pid=
xvfb_started=
started_pids=()
manifest_build=

pass() { checks=$((checks + 1)); echo "ok: $*"; }
fail() { checks=$((checks + 1)); failures=$((failures + 1)); echo "FAIL: $*" >&2; }
die() { echo "ERROR: $*" >&2; exit 1; }

# check DESCRIPTION COMMAND...: passes when the command succeeds.
check() {
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}

# expect_equal DESCRIPTION EXPECTED ACTUAL
expect_equal() {
    if [ "$2" = "$3" ]; then
        pass "$1"
    else
        fail "$1: expected '$2', found '$3'"
    fi
}

# expect_contains DESCRIPTION HAYSTACK NEEDLE
expect_contains() {
    case $2 in
        *"$3"*) pass "$1" ;;
        *) fail "$1: '$3' not in '$2'" ;;
    esac
}

make_scratch() {
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/flaeche-$1.XXXXXX")
    trap cleanup EXIT
    mkdir -m 700 "$scratch/runtime"
    export XDG_RUNTIME_DIR="$scratch/runtime"
    # The program's settings (a remembered zoom) of the scratch directory, not the user's.
    export XDG_CONFIG_HOME="$scratch/config"
    # Started as a desktop starts it: on the X server, whatever the caller's platform.
    unset QT_QPA_PLATFORM
}

# `cmake --install` and CPack write install_manifest*.txt into the build
# directory; the manifests a user's own install left there are kept.
preserve_manifests() {
    manifest_build=$1
    mkdir "$scratch/manifests"
    local f
    for f in "$manifest_build"/install_manifest*.txt; do
        [ -e "$f" ] && cp -p -- "$f" "$scratch/manifests/"
    done
    return 0
}

restore_manifests() {
    [ -n "$manifest_build" ] && [ -d "$scratch/manifests" ] || return 0
    local f
    for f in "$manifest_build"/install_manifest*.txt; do
        [ -e "$f" ] && [ ! -e "$scratch/manifests/${f##*/}" ] && rm -f -- "$f"
    done
    for f in "$scratch/manifests"/install_manifest*.txt; do
        [ -e "$f" ] && cp -p -- "$f" "$manifest_build/"
    done
    return 0
}

# A process's start time, in clock ticks since boot: with its id it names the
# process for good, where the id alone may soon name another (ids wrap at 32768
# on a busy machine, and other tests run beside this one).
start_time() {
    awk '{ sub(/^.*\) /, ""); print $20 }' "/proc/$1/stat" 2>/dev/null
}

# Sends the signal to the process only while it is the one that started then.
kill_same() {
    local signal=$1 pid=$2 started=$3
    [ -n "$started" ] && [ "$(start_time "$pid")" = "$started" ] && kill "-$signal" "$pid" 2>/dev/null
    return 0
}

cleanup() {
    local entry
    for entry in "${started_pids[@]}"; do
        kill_same KILL ${entry% *} ${entry#* }
    done
    if [ -n "$xvfb_pid" ]; then
        kill_same TERM "$xvfb_pid" "$xvfb_started"
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    if [ -n "${scratch:-}" ]; then
        restore_manifests
        rm -rf -- "$scratch"
    fi
}

finish() {
    echo "$((checks - failures)) of $checks checks passed"
    [ "$failures" -eq 0 ]
}

# Starts an X server on a display it picks itself; sets DISPLAY. Without
# -noreset the server resets whenever its last client leaves (each xprop and
# xwininfo below), and a program connecting just then is turned away.
start_xvfb() {
    command -v Xvfb >/dev/null || die "Xvfb is missing (Debian package xvfb)"
    local fdfile="$scratch/display"
    : >"$fdfile"
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 3>"$fdfile" >"$scratch/xvfb.log" 2>&1 &
    xvfb_pid=$!
    xvfb_started=$(start_time "$xvfb_pid")
    # Should this script be killed, the X server goes too, and with it the
    # programs started on it.
    (
        while kill -0 $$ 2>/dev/null; do sleep 1; done
        kill_same TERM "$xvfb_pid" "$xvfb_started"
    ) >/dev/null 2>&1 </dev/null &
    local i
    for ((i = 0; i < 100; i++)); do
        if [ -s "$fdfile" ] && grep -q '^[0-9]' "$fdfile"; then
            DISPLAY=":$(head -n1 "$fdfile" | tr -d '[:space:]')"
            export DISPLAY
            echo "X server on $DISPLAY"
            return 0
        fi
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    cat "$scratch/xvfb.log" >&2
    die "Xvfb did not start"
}

# Prints the ids of the processes whose executable is the file $1.
pids_of_program() {
    local want proc exe state
    want=$(readlink -f -- "$1")
    for proc in /proc/[0-9]*; do
        exe=$(readlink "$proc/exe" 2>/dev/null) || continue
        [ "$exe" = "$want" ] || continue
        state=$(awk '/^State:/ { print $2 }' "$proc/status" 2>/dev/null) || continue
        [ "$state" = Z ] && continue
        echo "${proc#/proc/}"
    done
}

alive() {
    local state
    state=$(awk '/^State:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

# Prints the ids of the viewable top-level windows of process $1.
windows_of() {
    local id
    for id in $(xwininfo -root -children 2>/dev/null | awk '$1 ~ /^0x/ { print $1 }'); do
        xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -qx "_NET_WM_PID(CARDINAL) = $1" || continue
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && echo "$id"
    done
}

# check_start CASE PROGRAM PICTURES LOG [DRIVER]
# After something was started in the background: the program PROGRAM (its
# executable file) must be running as one process within a few seconds,
# show a window, still run 3 s after it started, and have PICTURES as its
# working directory. DRIVER, when given, is run with DISPLAY set and the
# process id as its argument and must succeed. Ends the program.
check_start() {
    local what=$1 program=$2 pictures=$3 log=$4 driver=${5:-}
    local pids=() pid='' window='' i cwd started

    started=$SECONDS
    for ((i = 0; i < 150; i++)); do
        mapfile -t pids < <(pids_of_program "$program")
        [ ${#pids[@]} -gt 0 ] && break
        sleep 0.1
    done
    if [ ${#pids[@]} -ne 1 ]; then
        fail "$what: expected one running $program, found ${#pids[@]}"
        sed 's/^/    | /' "$log" >&2
        return
    fi
    pid=${pids[0]}
    started_pids+=("$pid $(start_time "$pid")")

    for ((i = 0; i < 150; i++)); do
        alive "$pid" || break
        window=$(windows_of "$pid" | head -n1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    # Still running a while after the start: no crash once the window is up.
    while ((SECONDS - started < 3)); do sleep 0.2; done
    sleep 0.5
    if ! alive "$pid"; then
        fail "$what: the program ended within 3 s"
        sed 's/^/    | /' "$log" >&2
        return
    fi
    pass "$what: the program keeps running"
    if [ -n "$window" ]; then
        pass "$what: window $window is shown ($(xwininfo -id "$window" | sed -n 's/^xwininfo: Window id: [^ ]* //p'))"
    else
        fail "$what: no window of process $pid is shown"
    fi
    cwd=$(readlink "/proc/$pid/cwd" 2>/dev/null || echo '?')
    expect_equal "$what: working directory" "$(readlink -f -- "$pictures")" "$cwd"
    if [ -n "$driver" ]; then
        check "$what: driven by $driver" "$driver" "$pid"
    fi
    stop_program "$pid"
}

stop_program() {
    local pid=$1 i
    kill -TERM "$pid" 2>/dev/null || true
    for ((i = 0; i < 50; i++)); do
        alive "$pid" || break
        sleep 0.1
    done
    alive "$pid" && kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
}

# desktop_value FILE KEY: the value of KEY in the [Desktop Entry] group, with
# the escapes of a string value (\s \n \t \r \\) resolved.
desktop_value() {
    awk -v key="$2" '
        /^\[/ { group = $0; next }
        group == "[Desktop Entry]" && index($0, key "=") == 1 {
            v = substr($0, length(key) + 2); out = ""
            for (i = 1; i <= length(v); i++) {
                c = substr(v, i, 1)
                if (c == "\\" && i < length(v)) {
                    c = substr(v, ++i, 1)
                    if (c == "s") c = " "; else if (c == "n") c = "\n"
                    else if (c == "t") c = "\t"; else if (c == "r") c = "\r"
                    else if (c != "\\") c = "\\" c
                }
                out = out c
            }
            print out; exit
        }' "$1"
}

# exec_program VALUE: the program of an Exec value that holds only a program,
# quoted or not; fails when the value holds more (arguments, field codes).
exec_program() {
    local v=$1 out='' c i
    if [[ $v == \"*\" ]]; then
        v=${v:1:${#v}-2}
        for ((i = 0; i < ${#v}; i++)); do
            c=${v:i:1}
            if [ "$c" = "\\" ]; then
                i=$((i + 1))
                c=${v:i:1}
                case $c in '"' | '`' | '$' | "\\") ;; *) return 1 ;; esac
            elif [ "$c" = '"' ]; then
                return 1
            fi
            out+=$c
        done
    else
        [[ $v == *[[:space:]]* ]] && return 1
        out=$v
    fi
    printf '%s\n' "${out//%%/%}"
}

# png_size FILE: "WIDTHxHEIGHT" from the PNG header.
png_size() {
    local b
    [ "$(head -c 8 -- "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || { echo "not-png"; return; }
    read -r -a b < <(od -An -tu1 -j16 -N8 -- "$1")
    echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))x$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}
