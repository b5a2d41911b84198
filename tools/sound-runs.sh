#!/usr/bin/env bash
# Plays the game's menu and a level through SDL's disk audio driver and checks
# the samples it wrote (tools/sound_check.py): the level's music at its level,
# silence while the game is paused, the music volume scaling it, silence at
# volume 0, and no sample at full scale with every channel at full volume.
# Frames are paced in real time, as the audio device is.
# Usage: tools/sound-runs.sh [BUILD_DIR]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The menu, a new game, the map hero into the glade, 2.5 s of the level, 2.5 s
# paused, then play again until the script ends.
script='wait 5\npress 13\nwait 5\npress 40\nwait 3\npress 13\nwait 60\n'
script+='down 39\ndown 38\nwait 12\nup 39\nwait 14\nup 38\npress 32\nwait 150\n'
script+='press 80\nwait 150\npress 80\nwait 30\n'

# start NAME MUSIC SOUND: one run in the background at these volumes.
start() {
  local dir="$work/$1"
  mkdir -p "$dir"
  cp "$build/tarnovex" "$dir/"
  cp -r "$build/Data" "$dir/"
  printf '[sound]\nmusic_volume=%s\nsound_volume=%s\n' "$2" "$3" >"$dir/zolt.ini"
  printf '%b' "$script" >"$dir/script.txt"
  (cd "$dir" && TARNOVEX_HEADLESS=1 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=out.raw TARNOVEX_SCRIPT=script.txt \
     timeout 60 ./tarnovex -skipintro >out.txt 2>&1; echo $? >code)
}

start full 1 1 &
start music 1 0 &
start half 0.5 0 &
start mute 0 0 &
wait

passed=0
failed=0
declare -A level
check() {
  local name=$1 test=$2 what=$3
  local dir="$work/$name" line
  if [ "$(cat "$dir/code" 2>/dev/null)" != 0 ] || [ ! -s "$dir/out.raw" ]; then
    echo "sound: FAIL $name: the run failed"
    tail -n 5 "$dir/out.txt"
    failed=$((failed + 1))
    return
  fi
  line=$(python3 "$root/tools/sound_check.py" "$dir/out.raw")
  local seconds clipped peak silence before
  eval "$line"
  level[$name]=$before
  if python3 -c "import sys; $(printf 'seconds=%s; clipped=%s; peak=%s; silence=%s; before=%s' \
      "$seconds" "$clipped" "$peak" "$silence" "$before"); full=${level[full]:-0}; music=${level[music]:-0}; \
      sys.exit(0 if ($test) else 1)"; then
    echo "sound: ok $name: $what ($line)"
    passed=$((passed + 1))
  else
    echo "sound: FAIL $name: $what ($line)"
    failed=$((failed + 1))
  fi
}

check full "seconds >= 5 and clipped == 0 and peak < 1" "every volume at full: no sample at full scale"
check music "before >= 0.02 and silence >= 2.0" "the level's music plays, the pause is silent"
check half "0.4 <= before / music <= 0.6" "music at half volume: half the level"
check mute "peak == 0" "both volumes at 0: silent throughout"
echo "sound: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
