#!/usr/bin/env bash
# Smoke test of the real `moravel` as a Wayland client of a real compositor: Weston, drawn into
# an Xvfb display through its X11 back end (the headless back end has no keyboard to press
# keys with). Moravel speaks Wayland only (QT_QPA_PLATFORM=wayland, no DISPLAY for it); what
# it asked of the compositor and what the compositor answered is read from the client's own
# protocol trace (WAYLAND_DEBUG). The window appears; a cleaning started from the keyboard
# archives the desktop; Esc with no tray minimises the window; a second start ends at once
# with status 0 and brings the window back, mapped anew; SIGTERM ends it with status 0.
# Usage: smoke_wayland.sh PATH-TO-MORAVEL. Exit status 77 (skipped) when a tool is missing.
set -uo pipefail

moravel=${1:?usage: smoke_wayland.sh PATH-TO-MORAVEL}

source "$(dirname "$0")/smokehome.sh"
require_tools xvfb-run Xvfb xauth weston xdotool
plugins=$(/usr/lib/qt6/bin/qtpaths6 -query QT_INSTALL_PLUGINS 2>/dev/null)
if [ ! -e "$plugins/platforms/libqwayland-generic.so" ]; then
    echo "SKIP: Qt's Wayland plugin is not installed (qt6-wayland)"
    exit 77
fi

run_in_own_display 1400x900 "$@"

fail() {
    echo "FAIL: $*"
    echo "--- weston:"
    tail -20 "$work/weston.log" 2>/dev/null
    echo "--- moravel:"
    grep -v '^\[' "$work/first.trace" 2>/dev/null | tail -20
    exit 1
}

make_home

weston --backend=x11-backend.so --use-pixman --socket=moravel-smoke --width=1280 --height=800 \
    --idle-time=0 >"$work/weston.log" 2>&1 &
pids+=($!)
# Weston names the X window it draws into in its log.
weston_window() { sed -n 's/.*x11 output .*, window id \([0-9]*\).*/\1/p' "$work/weston.log"; }
compositor_ready() { [ -S "$XDG_RUNTIME_DIR/moravel-smoke" ] && [ -n "$(weston_window)" ]; }
wait_for 300 compositor_ready || fail "weston did not start"
compositor=$(weston_window)

# Keys go to Weston's window; Weston gives them to the Wayland surface that has the focus.
press() {
    xdotool windowfocus --sync "$compositor" 2>/dev/null || xdotool windowfocus "$compositor"
    sleep 0.3
    xdotool key "$@"
}

# Moravel as a Wayland client only, with no X display to fall back to; called in a process of
# its own, which it becomes.
wayland_moravel() {
    exec env -u DISPLAY WAYLAND_DISPLAY=moravel-smoke QT_QPA_PLATFORM=wayland "$moravel" "$@"
}

# How many top-level windows titled $1 the first Moravel has mapped and the compositor has
# configured: a title set on a toplevel, followed by the acknowledged configure of its surface.
mapped() {
    awk -v title="\"$1\"" '
        /-> xdg_toplevel@[0-9]+\.set_title\(/ { if (index($0, "set_title(" title ")")) titled = 1 }
        titled && /-> xdg_surface@[0-9]+\.ack_configure\(/ { count++; titled = 0 }
        END { print count + 0 }' "$work/first.trace"
}
mapped_more_than() { [ "$(mapped "$1")" -gt "$2" ]; }
# How many times the keyboard came to one of Moravel's surfaces; whether it is on one now.
focus_count() { grep -c 'wl_keyboard@[0-9]*\.enter([0-9]*, wl_surface@' "$work/first.trace"; }
focused() { grep -E 'wl_keyboard@[0-9]+\.(enter|leave)\(' "$work/first.trace" | tail -1 |
    grep -q 'enter([0-9]*, wl_surface@'; }
# Waits until the keyboard has come to one of Moravel's surfaces again since the count $1.
focus_again() { [ "$(focus_count)" -gt "$1" ] && focused; }
# Asked to minimise itself (there is no tray to go to).
minimised() { grep -q -- '-> xdg_toplevel@[0-9]*\.set_minimized()' "$work/first.trace"; }

(WAYLAND_DEBUG=client wayland_moravel 2>"$work/first.trace") &
first=$!
pids+=("$first")
wait_for 300 mapped_more_than Moravel 0 || fail "the window \"Moravel\" was not mapped on Wayland"
grep -q 'wl_registry@[0-9]*\.global(.*"xdg_wm_base"' "$work/first.trace" ||
    fail "moravel did not talk to the compositor"
echo "ok: the window \"Moravel\" appeared under Weston"

# "Start Cleaning" (Alt+S) asks to confirm; Return confirms; both items are archived and the
# finishing message is closed with Return.
sleep 1
press alt+s
wait_for 300 mapped_more_than 'Confirm actions' 0 || fail "Start Cleaning showed no confirmation"
sleep 0.5
press Return
archive="$HOME/Documents/My Desktop Files"
archived() { [ "$(find "$archive" -type f 2>/dev/null | wc -l)" -eq 2 ]; }
wait_for 300 archived || fail "the cleaning did not archive the two items"
[ -z "$(ls -A "$HOME/Desktop")" ] || fail "the desktop is not empty after the cleaning"
sleep 1
entered=$(focus_count)
press Return
wait_for 100 focus_again "$entered" || fail "the keyboard did not come back to the window"
running "$first" || fail "moravel ended after the cleaning"
echo "ok: a cleaning from the keyboard archived the desktop"

# With no tray on this desktop, Esc minimises the window; a second start ends at once with
# status 0 and maps the window anew, since Wayland has no request that undoes a minimise.
before=$(mapped Moravel)
sleep 0.5
press Escape
wait_for 100 minimised || fail "Esc did not minimise the window"
running "$first" || fail "moravel ended on Esc"
start=$(date +%s)
timeout 30 bash -c "$(declare -f wayland_moravel); moravel=$(printf %q "$moravel") wayland_moravel"
status=$?
[ "$status" -eq 0 ] || fail "the second start ended with status $status"
[ $(($(date +%s) - start)) -le 10 ] || fail "the second start took more than 10 seconds"
wait_for 100 mapped_more_than Moravel "$before" || fail "a second start did not bring the window back"
running "$first" || fail "the first moravel ended when the second started"
echo "ok: a second start brought the minimised window back"

kill -TERM "$first"
wait_for 100 ended "$first" || fail "moravel did not end on SIGTERM"
wait "$first"
status=$?
[ "$status" -eq 0 ] || fail "moravel ended with status $status on SIGTERM"
echo "ok: SIGTERM ended moravel with status 0"
