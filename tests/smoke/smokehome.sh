# What both smoke tests of the real `moravel` share: the tools they need, a display of their
# own, a home of their own with a desktop holding a few items, and waiting. Sourced, not run.

# Ends with 77 (skipped) when one of the tools is not installed.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed (scripts/setup installs it)"
            exit 77
        fi
    done
}

# Runs the calling script again inside an Xvfb display of its own, with a screen of $1
# (WIDTHxHEIGHT); the rest of the arguments are the script's.
run_in_own_display() {
    local screen=$1
    shift
    if [ -z "${MORAVEL_SMOKE_DISPLAY:-}" ]; then
        exec xvfb-run -a -s "-screen 0 ${screen}x24 -nolisten tcp" \
            env MORAVEL_SMOKE_DISPLAY=1 bash "$0" "$@"
    fi
}

# A work folder, removed at the end with every process whose pid is in `pids`; HOME and the
# XDG folders inside it, the desktop holding report.txt and notes.md.
make_home() {
    work=$(mktemp -d)
    pids=()
    trap cleanup EXIT
    export HOME="$work/home"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
    export XDG_CACHE_HOME="$HOME/.cache" XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p "$HOME/Desktop" "$HOME/Documents" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    printf 'XDG_DESKTOP_DIR="$HOME/Desktop"\nXDG_DOCUMENTS_DIR="$HOME/Documents"\n' \
        >"$XDG_CONFIG_HOME/user-dirs.dirs"
    echo report >"$HOME/Desktop/report.txt"
    echo notes >"$HOME/Desktop/notes.md"
    export LANG=C.UTF-8 LC_ALL=C.UTF-8 ASAN_OPTIONS=detect_leaks=0
}

cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$work"
}

# Waits up to $1 tenths of a second for the command to succeed.
wait_for() {
    local tenths=$1
    shift
    for _ in $(seq "$tenths"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
running() { kill -0 "$1" 2>/dev/null; }
ended() { ! running "$1"; }
