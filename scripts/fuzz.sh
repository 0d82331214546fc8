#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang's libFuzzer under
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs each of them.
#
#   scripts/fuzz.sh                    every target for 3000 runs (as CI does)
#   scripts/fuzz.sh --runs 100000      every target for that many runs
#   scripts/fuzz.sh --seconds 600 level save_slot
#                                      those targets for ten minutes each
#
# Seeds come from data/, the built game folder and tests/fuzz/seeds/<target>/
# (files the game writes in the per-user folder), and every input kept in
# tests/fuzz/regressions/<target>/ runs first. New inputs that reach new code
# are kept in build-fuzz/corpus/<target>/; a crash leaves its input in
# build-fuzz/findings/ and stops the script. FUZZ_BUILD_DIR and CLANG_SUFFIX
# (default -19) and FUZZ_JOBS (targets run side by side, default 4) may be
# set.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
SUFFIX=${CLANG_SUFFIX:--19}
RUNS=3000
SECONDS_EACH=
TARGETS=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) RUNS=$2; shift 2 ;;
    --seconds) SECONDS_EACH=$2; shift 2 ;;
    -h|--help) sed -n '2,16p' "$0"; exit 0 ;;
    *) TARGETS+=("$1"); shift ;;
  esac
done

if ! command -v "clang++$SUFFIX" >/dev/null; then
  echo "fuzz: clang++$SUFFIX is missing (VORLEN_TEST_DEPS=1 scripts/install-deps.sh installs it)" >&2
  exit 1
fi
LAUNCHER=()
command -v ccache >/dev/null && LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
CC="clang$SUFFIX" CXX="clang++$SUFFIX" cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG=-O1 -DCMAKE_C_FLAGS_DEBUG=-O1 -DVORLEN_SANITIZE=ON -DVORLEN_FUZZ=ON \
  -DVORLEN_TESTS=OFF -DVORLEN_BENCH=OFF "${LAUNCHER[@]}" >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target fuzz_targets game_folder >/dev/null

if [ ${#TARGETS[@]} -eq 0 ]; then
  for f in tests/fuzz/fuzz_*.cpp; do n=${f##*/fuzz_}; TARGETS+=("${n%.cpp}"); done
fi

GAME=$BUILD_DIR/game
# The files each target starts from.
seed_files() {
  case "$1" in
    level) ls "$GAME"/world/*/level/*.lvl ;;
    text_sets) ls data/lang/*.sss data/world/*/lang/*.sss ;;
    script_lines|script_file) ls data/world/*/bin/*.sss data/world/*/item/*.sss data/cup/*.sss ;;
    world_header) ls data/world/*/data.pak ;;
    init_dat) ls data/world/*/*/init.dat "$GAME"/world/*/*/init.dat ;;
    frame_file) ls "$GAME"/world/*/*/*.dat | grep -v -e init -e pro.dat ;;
    tile_kinds) ls data/world/*/tile/pro.dat ;;
    use_set) ls data/world/*/use/init*.dat ;;
    map_file) ls "$GAME"/world/*/map.dat ;;
    png) find "$GAME" -name '*.png' -size -24k | sort | head -40 ;;
    jpeg) find "$GAME" -name '*.jpg' | sort ;;
    ogg) find "$GAME" -name '*.ogg' -size -200k | sort ;;
    *) ;;
  esac 2>/dev/null || true
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$ROOT/tests/fuzz/lsan.supp
# Reports name their functions when a symbolizer is at hand.
for s in "/usr/lib/llvm$SUFFIX/bin/llvm-symbolizer" "$(command -v llvm-symbolizer || true)"; do
  if [ -n "$s" ] && [ -x "$s" ]; then export ASAN_SYMBOLIZER_PATH=$s; break; fi
done
mkdir -p "$BUILD_DIR/findings"
# Every statement and condition word of the script tables, the operators and
# the numbers at the edges of the ranges: the script targets' dictionary.
DICT=$ROOT/$BUILD_DIR/script_words.dict
{
  grep -ohE '^\s*\{"[^"]+", ' src/script/*.cpp | sed -E 's/^\s*\{"([^"]+)".*/"\1 "/' | sort -u
  for w in '= ' '+ ' '- ' '* ' '/ ' '< ' '> ' '<> ' 'end if' '2147483647' '-2147483648' '1e30' '-1e30' \
           '1000' '-1' '0.5' 'hero ' 'enem ' 'subj ' 'use ' 'wall ' 'l-1 ' 'g-1 '; do
    printf '"%s"\n' "$w"
  done
} >"$DICT"
# One target: its seeds gathered, then libFuzzer in a fresh working folder.
run_target() {
  local t=$1 bin=$BUILD_DIR/tests/fuzz/fuzz_$1
  local seeds=$BUILD_DIR/seeds/$1 corpus=$BUILD_DIR/corpus/$1 regressions=tests/fuzz/regressions/$1
  rm -rf "$seeds"
  mkdir -p "$seeds" "$corpus"
  local i=0 f
  while IFS= read -r f; do
    [ -f "$f" ] && cp "$f" "$seeds/$i.${f##*.}" && i=$((i + 1))
  done < <(seed_files "$t")
  # Sounds decode slowly: their inputs are kept to the first pages.
  local maxlen=65536
  [ "$t" = ogg ] && maxlen=6000
  local limit=(-runs="$RUNS") dict=()
  case "$t" in script_*) dict=(-dict="$DICT") ;; esac
  # A run of the frames target plays a level for a few hundred frames: a
  # tenth of the runs of the others takes about as long.
  [ "$t" = script_frames ] && [ -z "$SECONDS_EACH" ] && limit=(-runs=$((RUNS / 10 > 0 ? RUNS / 10 : 1)))
  [ -n "$SECONDS_EACH" ] && limit=(-max_total_time="$SECONDS_EACH")
  local inputs=("$ROOT/$corpus" "$ROOT/$seeds") d
  for d in "$regressions" "tests/fuzz/seeds/$t"; do [ -d "$d" ] && inputs+=("$ROOT/$d"); done
  local work log=$BUILD_DIR/findings/$t.log status=0
  work=$(mktemp -d)
  (cd "$work" && "$ROOT/$bin" "${limit[@]}" "${dict[@]}" -seed=1 -timeout=20 -rss_limit_mb=3000 -max_len=$maxlen \
     -artifact_prefix="$ROOT/$BUILD_DIR/findings/$t-" \
     "${inputs[@]}") >"$log" 2>&1 || status=$?
  rm -rf "$work"
  if [ $status -ne 0 ]; then
    tail -40 "$log" >&2
    echo "fuzz: $t found a fault; its input is in $BUILD_DIR/findings/" >&2
    return 1
  fi
  local done_runs
  done_runs=$(grep -oE 'Done [0-9]+ runs' "$log" | grep -oE '[0-9]+' | tail -1)
  echo "fuzz: $t: ${done_runs:-0} runs, no finding"
}

for t in "${TARGETS[@]}"; do
  [ -x "$BUILD_DIR/tests/fuzz/fuzz_$t" ] || { echo "fuzz: no target $t" >&2; exit 1; }
done
# FUZZ_JOBS targets at a time; each leaves its exit status beside its log.
for t in "${TARGETS[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "${FUZZ_JOBS:-4}" ]; do sleep 0.2; done
  (status=0; run_target "$t" || status=$?; echo $status >"$BUILD_DIR/findings/$t.status") &
done
wait
failed=0
for t in "${TARGETS[@]}"; do
  [ "$(cat "$BUILD_DIR/findings/$t.status" 2>/dev/null)" = 0 ] || failed=1
done
[ $failed -eq 0 ] || { echo "fuzz: a target found a fault" >&2; exit 1; }
echo "fuzz: ${#TARGETS[@]} targets in ${SECONDS} s"
