#!/usr/bin/env bash
# Runs a Qt Test executable beside the desktop's screen reader: a virtual X
# display with the openbox window manager, a session bus of its own with the
# accessibility bus, and Orca, whose speech goes to a speech server that is not
# there, so every utterance lands in its debug log (ORCA_LOG) and none is
# heard. Skips (77) with the reason where a part is missing or will not start.
# With KESTRAVA_WITHOUT_ORCA set, only the accessibility bus is there, for
# tests that listen to what the program tells it.
set -u
tools="Xvfb openbox dbus-run-session"
[ -n "${KESTRAVA_WITHOUT_ORCA:-}" ] || tools="$tools orca xdotool script"
for tool in $tools; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/setup --tests)"; exit 77; }
done
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher="$candidate" && break
done
[ -n "$launcher" ] || { echo "SKIP: at-spi-bus-launcher is missing (at-spi2-core)"; exit 77; }

work="$(mktemp -d)"
display=":$(( 90 + RANDOM % 400 ))"
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $openbox $xvfb 2>/dev/null; [ -n "${KEEP_ORCA_WORK:-}" ] || rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
DISPLAY="$display" openbox >/dev/null 2>&1 &
openbox=$!
sleep 1

# The part that runs on the private session bus.
session() {
    local work="$1"
    shift
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
    export XDG_RUNTIME_DIR="$work/run" SPEECHD_ADDRESS="unix_socket:/nonexistent"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/prefs"
    chmod 700 "$XDG_RUNTIME_DIR"
    "$launcher" --launch-immediately >/dev/null 2>&1 &
    local bus=$!
    sleep 1
    if [ -n "${KESTRAVA_WITHOUT_ORCA:-}" ]; then
        QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$@"
        local status=$?
        kill "$bus" 2>/dev/null
        return $status
    fi
    # Orca writes its log through a buffer; on a terminal it writes each line
    # at once, so it runs under script(1), which keeps the terminal's output.
    script -qfec "orca --debug-file /dev/stdout -u '$work/prefs' 2>'$work/orca.out'" \
        "$work/orca.log" >/dev/null 2>&1 </dev/null &
    local orca=$!
    local started=""
    for _ in $(seq ${ORCA_WAIT:-120}); do
        if grep -q "SPEECH OUTPUT: 'Screen reader on" "$work/orca.log" 2>/dev/null; then
            started=1
            break
        fi
        kill -0 "$orca" 2>/dev/null || { echo "orca ended"; break; }
        sleep 0.5
    done
    if [ -z "$started" ]; then
        echo "SKIP: Orca did not start here:"
        tail -n 5 "$work/orca.out"; [ -n "${KEEP_ORCA_WORK:-}" ] && ps -ef | grep -E "orca|speech|at-spi" | grep -v grep
        kill "$orca" "$bus" 2>/dev/null
        return 77
    fi
    ORCA_LOG="$work/orca.log" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        QT_ACCESSIBILITY=1 "$@"
    local status=$?
    kill "$orca" "$bus" 2>/dev/null
    wait "$orca" 2>/dev/null
    return $status
}
export -f session
export launcher
DISPLAY="$display" dbus-run-session -- bash -c 'session "$@"' session "$work" "$@"
