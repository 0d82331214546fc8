#!/usr/bin/env bash
# Times the timedemo on every demo level, without drawing and drawn at
# 1024x768, beside Chocolate Doom playing freedoom2's DEMO1 with -timedemo,
# drawn and with -nodraw: a reference program measured in the same sitting on
# the same core. The runs are interleaved (each round runs everything once),
# pinned to one core, headless (SDL's dummy video and audio drivers), and the
# medians of the rounds are printed as a Markdown table for the README.
#
#   bench/compare_doom.sh [BUILD-DIR]        (default: build)
#
# ROUNDS (default 7) and CORE (default: the last core) change the rounds and
# the core. The Debian packages chocolate-doom and freedoom (and strace, for
# the -nodraw timing below) are installed with apt-get when they are missing.
#
# Doom prints its drawn rate itself. Its -nodraw run is too short for the
# 1/35 s clock it prints from, so its rate here is its game tics over the
# time from its last read of the WAD (the demo's level is loaded) to its
# printed line, from strace's time stamps; no system call falls in between.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
rounds=${ROUNDS:-7}
core=${CORE:-$(($(nproc) - 1))}
timedemo=$build/bench/timedemo
game=$build/game
doom=/usr/games/chocolate-doom
iwad=/usr/share/games/doom/freedoom2.wad

# level number and input of each demo level
levels=("1 level1" "2 level2" "3 level3" "4 level4" "5 level5" "-1 depot")

if [[ ! -x $timedemo || ! -d $game/world ]]; then
  echo "compare_doom: build the game first (no $timedemo or $game)" >&2
  exit 1
fi
if [[ ! -x $doom || ! -f $iwad ]] || ! command -v strace > /dev/null; then
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo=sudo
  $sudo apt-get install -y chocolate-doom freedoom strace > /dev/null ||
    { $sudo apt-get update > /dev/null && $sudo apt-get install -y chocolate-doom freedoom strace > /dev/null; }
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Doom keeps its settings under HOME; it waits a second for the screen to
# settle unless told not to.
mkdir -p "$work/home"
printf 'startup_delay 0\n' > "$work/extra.cfg"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
pin=(taskset -c "$core")

# "frames fps" of one timedemo run
vorlen_run() {
  local line
  # The run also names the renderer it chose; its figures are the "level" line.
  line=$("${pin[@]}" "$timedemo" "$@" 2> "$work/err" | grep '^level ') || { cat "$work/err" >&2; exit 1; }
  set -- $line  # level N frames F seconds S fps R
  echo "$4 $8"
}

doom_drawn() {
  HOME=$work/home "${pin[@]}" "$doom" -iwad "$iwad" -extraconfig "$work/extra.cfg" -nosound -nomusic \
    -timedemo demo1 > "$work/doom" 2>&1 || true
  # timed T gametics in R realtics (F fps)
  awk '/^timed/ { gsub(/\(/, "", $7); print $2, $7 }' "$work/doom"
}

doom_nodraw() {
  HOME=$work/home strace -f -ttt -e trace=read,pread64,write -o "$work/trace" "${pin[@]}" "$doom" \
    -iwad "$iwad" -extraconfig "$work/extra.cfg" -nosound -nomusic -timedemo demo1 -nodraw > /dev/null 2>&1 || true
  awk '/write\(2, "timed / { split($0, a, "timed "); split(a[2], b, " "); print b[1], b[1] / ($2 - last); exit }
       / read\(|pread64\(/ { last = $2 }' "$work/trace"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Whole numbers with thousands separators.
grouped() {
  awk '{ n = sprintf("%.0f", $1); s = ""
         while (length(n) > 3) { s = "," substr(n, length(n) - 2) s; n = substr(n, 1, length(n) - 3) }
         print n s }'
}

for ((r = 1; r <= rounds; ++r)); do
  echo "round $r of $rounds on core $core" >&2
  for entry in "${levels[@]}"; do
    set -- $entry
    vorlen_run --nodraw "$game" "$1" "$here/bench/timedemo/$2.txt" >> "$work/nodraw.$2"
    vorlen_run "$game" "$1" "$here/bench/timedemo/$2.txt" >> "$work/drawn.$2"
  done
  doom_drawn >> "$work/drawn.doom"
  doom_nodraw >> "$work/nodraw.doom"
done

echo
echo "| Run (median of $rounds, one core) | Frames | \`--nodraw\` frames a second | Drawn 1024x768, frames a second |"
echo "|---|---|---|---|"
for entry in "${levels[@]}"; do
  set -- $entry
  frames=$(awk 'NR == 1 { print $1 }' "$work/nodraw.$2" | grouped)
  nodraw=$(awk '{ print $2 }' "$work/nodraw.$2" | median | grouped)
  drawn=$(awk '{ print $2 }' "$work/drawn.$2" | median | grouped)
  echo "| timedemo, demo level $1 | $frames | $nodraw | $drawn |"
done
tics=$(awk 'NR == 1 { print $1 }' "$work/drawn.doom" | grouped)
nodraw=$(awk '{ print $2 }' "$work/nodraw.doom" | median | grouped)
drawn=$(awk '{ print $2 }' "$work/drawn.doom" | median | grouped)
echo "| Chocolate Doom \`-timedemo demo1\` (freedoom2) | $tics tics | $nodraw | $drawn |"
