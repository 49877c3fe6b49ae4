# The set-up the bench scripts share: sourced by run-bench.sh,
# run-bench-background.sh and startup.sh, never run on its own.
#
# After sourcing: SRC (the sources) and BUILD_DIR (BUILD_DIR from the caller's
# environment, or build-bench beside the sources).

SRC="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$SRC/build-bench}"

# The X display and the click, as the end-to-end tests have them: start_xvfb,
# stop_xvfb, click_at.
source "$SRC/tests/support/xdisplay.sh"

# need_tools TOOL...: stops, naming the Debian package, when one is missing.
need_tools() {
    local tool package
    for tool in "$@"; do
        command -v "$tool" >/dev/null && continue
        case "$tool" in
            Xvfb) package=xvfb ;;
            convert) package=imagemagick ;;
            ninja) package=ninja-build ;;
            *) package="$tool" ;;
        esac
        echo "missing: $tool (apt-get install $package)" >&2
        exit 1
    done
}

# build_release TARGET...: the game's Release build with the bench programs,
# tests left out; only the named targets are built.
build_release() {
    echo "building (Release) in $BUILD_DIR ..." >&2
    cmake -S "$SRC" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
          -DMQ_BUILD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$BUILD_DIR" --target "$@" >/dev/null
}

# make_work_folder: WORK, a temporary folder that goes at exit, together with
# the X server (start_xvfb) and the program (APP_PID) the script started.
make_work_folder() {
    WORK="$(mktemp -d)"
    APP_PID=""
    trap clean_up EXIT
}
clean_up() {
    [ -n "$APP_PID" ] && kill -9 "$APP_PID" 2>/dev/null || true
    stop_xvfb
    rm -rf "$WORK"
    return 0
}

# write_settings FOLDER [BACKGROUND]: a settings folder (XDG_CONFIG_HOME) in
# which the first-run link page is already seen, so no browser is asked for;
# with BACKGROUND, that picture is the player's background.
write_settings() {
    mkdir -p "$1/Morvane"
    printf '[Ver5]\nInstall=Yes\n' > "$1/Morvane/Morvane.conf"
    [ -n "${2:-}" ] && printf 'BG=%s\n' "$2" >> "$1/Morvane/Morvane.conf"
    return 0
}

# use_own_runtime: a private XDG_RUNTIME_DIR in WORK, and Qt on the X server.
use_own_runtime() {
    export XDG_RUNTIME_DIR="$WORK/runtime"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    export QT_QPA_PLATFORM=xcb
}

# copy_game: the game keeps its files beside the program, so GAME is a copy
# in a folder of its own, with the sound module beside it (loaded at the
# first sound) when it was built.
copy_game() {
    mkdir -p "$WORK/game"
    cp "$BUILD_DIR/morvane-quillet" "$WORK/game/"
    if [ -e "$BUILD_DIR/libmqsound.so" ]; then cp "$BUILD_DIR/libmqsound.so" "$WORK/game/"; fi
    GAME="$WORK/game/morvane-quillet"
}

# field LINE KEY: the value of KEY in a line of "key=value" words.
field() { echo "$1" | tr ' ' '\n' | awk -F= -v k="$2" '$1 == k {print $2}'; }

# Median of the numbers on standard input (0 for none).
median() { sort -n | awk '{a[NR]=$1} END {if (NR == 0) print 0; else if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

# verdict VALUE GOAL: "met" when VALUE is at most GOAL.
verdict() { awk -v v="$1" -v g="$2" 'BEGIN {print (v <= g ? "met" : "MISSED")}'; }

print_machine() { printf 'machine: %s cores, load average %s\n' "$(nproc)" "$(cut -d' ' -f1-3 /proc/loadavg)"; }
