# Shared by the benches that run Korvel's own window beside mpv on one Xvfb screen
# (bench/run-playback-peers, bench/run-first-frame). Sourced from the source tree's root, with
# `work` set to the work folder; sets `korvel` and `scratch`, and ends what it started on exit.

root=$PWD
build=build/bench

source bench/install-missing.sh
# What every window bench uses (mpv, xdotool, Xvfb and /usr/bin/time) and the packages named.
install_window_tools() {  # [COMMAND-OR-/PATH:PACKAGE...]
  install_missing mpv:mpv xdotool:xdotool Xvfb:xvfb /usr/bin/time:time "$@"
}

# A Release tree with the program and the named bench targets.
build_release() {  # [TARGET...]
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVEL_TESTS=OFF >/dev/null
  cmake --build "$build" --target korvel "$@" >/dev/null
  korvel=$root/$build/src/korvel
}

# 10 s of test pattern with a 440 Hz tone, made once in the work folder.
make_movie() {  # NAME LAVFI-VIDEO CODEC-ARGUMENTS...
  local name=$1 video=$2
  shift 2
  [ -f "$work/$name" ] || ffmpeg -nostdin -v error -y -f lavfi -i "$video" -f lavfi -i "sine=f=440:r=48000:d=10" \
    "$@" -shortest "$work/$name"
}

scratch=$(mktemp -d)
started_pids=()
end_started() {
  local pid
  for pid in "${started_pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap end_started EXIT

# An X server on the first free display from FIRST to LAST, large enough for a 4K window; its
# name in `started`.
start_xvfb() {  # FIRST LAST
  local n
  for n in $(seq "$1" "$2"); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 4096x2400x24 -nolisten tcp 2>/dev/null &
    started_pids+=($!)
    for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && { started=:$n; return; }; sleep 0.1; done
  done
  return 1
}

# mpv's X11 output takes a display numbered 10 or more for a remote one and then does without
# shared memory, as it must over a network: the players share a screen numbered below 10, as a
# local desktop is.
start_local_xvfb() {  # BENCH-NAME
  if ! start_xvfb 1 9; then
    echo "$1: displays :1 to :9 are all taken; mpv would not use shared memory" >&2
    exit 1
  fi
  export DISPLAY=$started
}

# A over B to two places; "-" when either is missing.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f", a / b}'; }

seconds_of() { ffprobe -v error -show_entries format=duration -of default=nw=1:nk=1 "$1"; }
size_of() { ffprobe -v error -select_streams v:0 -show_entries stream=width,height -of csv=s=x:p=0 "$1"; }
frames_of() { ffprobe -v error -select_streams v:0 -count_packets -show_entries stream=nb_read_packets -of csv=p=0 "$1"; }

# The window of process PID named NAME, waited for.
window_of() {
  local pid=$1 name=$2 w
  for _ in $(seq 300); do
    for w in $(xdotool search --pid "$pid" 2>/dev/null); do
      [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$name" ] && { echo "$w"; return; }
    done
    sleep 0.1
  done
  return 1
}

# Starts Korvel on MOVIE with preferences of its own, in `korvel_pid` (the program itself, not
# the shell that runs it) with its output in LOG; its movie window in `korvel_window`, or
# returns 1 when none opened.
start_korvel() {  # MOVIE LOG [TIME-STATS-FILE]
  local movie=$1 log=$2 stats=${3:-/dev/null}
  export XDG_CONFIG_HOME=$scratch/config
  rm -rf "$XDG_CONFIG_HOME"
  /usr/bin/time -f "%U %S %M" -o "$stats" "$korvel" "$movie" >"$log" 2>&1 &
  korvel_shell=$!
  # The program is the child that /usr/bin/time starts a moment later.
  korvel_pid=
  for _ in $(seq 100); do
    korvel_pid=$(pgrep -P "$korvel_shell" -n) && break
    sleep 0.1
  done
  [ -n "$korvel_pid" ] || korvel_pid=$korvel_shell
  korvel_window=$(window_of "$korvel_pid" "$(basename "$movie")") || { stop_korvel; return 1; }
}

# Quits Korvel by its key, or ends it when it does not go.
stop_korvel() {
  [ -n "${korvel_window:-}" ] && xdotool key --window "$korvel_window" ctrl+q 2>/dev/null
  for _ in $(seq 100); do kill -0 "$korvel_pid" 2>/dev/null || break; sleep 0.1; done
  kill "$korvel_pid" 2>/dev/null || true
  wait "$korvel_shell" 2>/dev/null || true
  korvel_window=
}
