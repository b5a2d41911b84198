#!/usr/bin/env bash
# Runs each mode of the real program in a window on a private X server (Xvfb,
# started here on a display number it picks itself, stopped whatever happens)
# and checks that the server shows what the program's back buffer held: the
# script snaps the back buffer, xwd grabs the root window at the same picture,
# tools/screen_compare.py compares them as the mode is shown. Input comes from
# the script; the window, renderer and present are the real X11 ones.
# Usage: tools/xvfb-runs.sh [BUILD_DIR]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=$(mktemp -d)
[ -n "${XVFB_KEEP:-}" ] && echo "xvfb: keeping $work"
server=
stop_server() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  server=
}
trap 'stop_server; [ -n "${XVFB_KEEP:-}" ] || rm -rf "$work"' EXIT
trap 'exit 130' INT TERM

passed=0
failed=0
fail() {
  echo "xvfb: FAIL $1: $2"
  failed=$((failed + 1))
}

# Starts Xvfb with one screen of SIZE (WxH); sets DISPLAY.
start_server() {
  stop_server
  local fd_file="$work/display"
  rm -f "$fd_file"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$fd_file" 2>"$work/xvfb.log" &
  server=$!
  for _ in $(seq 200); do
    [ -s "$fd_file" ] && break
    sleep 0.05
  done
  if [ ! -s "$fd_file" ]; then
    cat "$work/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$(head -n1 "$fd_file")"
}

# run NAME HOW[:PERCENT] SCRIPT ARGS...: runs the program in a folder of its own with the
# script; at the script's "snap shot.png" the root window is grabbed, then the
# run must end with exit code 0 and the two pictures must agree (HOW: centred
# for a window, fit for full screen scaled to the screen; PERCENT of the
# pixels may differ, for a picture with a part that changes by itself).
run() {
  local name=$1 how=${2%%:*} percent=0.5 script=$3
  [[ $2 == *:* ]] && percent=${2#*:}
  shift 3
  local dir="$work/$name"
  mkdir -p "$dir"
  cp "$build/tarnovex" "$dir/"
  cp -r "$build/Data" "$dir/"
  printf '%b' "$script" >"$dir/script.txt"
  (cd "$dir" && SDL_VIDEODRIVER=x11 TARNOVEX_HEADLESS=1 TARNOVEX_SCRIPT=script.txt \
     TARNOVEX_TRANSCRIPT=transcript.txt timeout 120 ./tarnovex "$@" >out.txt 2>&1) &
  local program=$!
  local grabbed=0
  # Up to the program's own time-out: a slow machine still reaches the snap.
  for _ in $(seq 6000); do
    if grep -qx "snap shot.png" "$dir/transcript.txt" 2>/dev/null; then
      xwd -root -silent >"$dir/root.xwd" && grabbed=1
      break
    fi
    kill -0 "$program" 2>/dev/null || break
    sleep 0.02
  done
  wait "$program"
  local code=$?
  if [ "$code" -ne 0 ]; then
    fail "$name" "exit code $code"
    tail -n 5 "$dir/out.txt" "$dir/transcript.txt" 2>/dev/null
    return
  fi
  if [ "$grabbed" -ne 1 ]; then
    fail "$name" "no snap to compare"
    return
  fi
  if [ -n "${expect_log:-}" ] && ! grep -qF "$expect_log" "$dir/log.txt"; then
    fail "$name" "log.txt lacks: $expect_log"
    return
  fi
  local verdict
  if verdict=$(python3 "$root/tools/screen_compare.py" "$dir/root.xwd" "$dir/shot.png" "$how" "$percent"); then
    echo "xvfb: ok $name: $verdict"
    passed=$((passed + 1))
  else
    fail "$name" "$verdict"
  fi
}

# The snap comes at a still picture, and the run holds it for a while so that
# the grab sees the same one.
hold='wait 150\n'

if ! start_server 1024x768; then
  fail server "Xvfb did not start"
else
  # The game: the engine intro and the title intro (a key ends each), the
  # main menu, a new game at normal skill, the map hero into the glade, a
  # few seconds of play, paused for the comparison.
  expect_log='glade.map" ... OK' run game centred "wait 240\npress 13\nwait 300\npress 13\nwait 60\n\
press 13\nwait 5\npress 40\nwait 3\npress 13\nwait 60\n\
down 39\ndown 38\nwait 12\nup 39\nwait 14\nup 38\npress 32\nwait 60\n\
down 39\nwait 60\nup 39\nwait 60\npress 80\nwait 10\nsnap shot.png\n${hold}press 80\nwait 5\npress 27\nwait 30\n"
  run level-editor centred "wait 30\nsnap shot.png\n${hold}"  /mapedit
  # The start menu's selection frame pulses.
  run tile-set-editor centred:2 "wait 30\nsnap shot.png\n${hold}" /ted
  # The viewer opens full screen; the screen has no mode of its size, so the
  # page is scaled to fill it.
  run text-viewer-full-screen fit "wait 30\nsnap shot.png\n${hold}" /textview /f Data/Text/help.txt
fi
if start_server 640x480; then
  # Here the screen has the viewer's mode: shown pixel for pixel.
  run text-viewer-own-mode centred "wait 30\nsnap shot.png\n${hold}" /textview /f Data/Text/help.txt
else
  fail server "Xvfb did not start"
fi
stop_server
echo "xvfb: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
