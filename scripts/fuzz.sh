#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, in build-fuzz/ or $KORVANEL_FUZZ_DIR) and runs each for
# the given number of minutes, two at a time, each with its own corpus under
# <build>/fuzz-corpus/<target>, kept under $KORVANEL_FUZZ_CORPUS_MB (64) megabytes in a share for
# each seed's inputs (scripts/fuzz_corpus.sh). Prints one line per target: executions, seconds,
# corpus size, the edges a slice replayed from the corpus the cap kept against those reached
# before it (the worst slice), findings.
#   bash scripts/fuzz.sh 10                # every target, ten minutes each
#   bash scripts/fuzz.sh 2 fuzz_club_file  # one target, two minutes
# The build makes its own seeds (the sample database, saved games of a small game, pictures of
# every format), so it needs nothing built before. A failed build stops the script with the
# compiler's errors and a non-zero exit.
set -u
minutes=${1:-10}
shift || true
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/fuzz_corpus.sh
source "$root/scripts/fuzz_corpus.sh"
build=${KORVANEL_FUZZ_DIR:-$root/build-fuzz}
jobs=${KORVANEL_FUZZ_JOBS:-2}

# The game's build packages, clang and the libFuzzer runtime (not pulled in without it).
bash "$root/scripts/setup.sh" clang libclang-rt-dev || {
  echo "fuzz.sh: the packages could not be installed" >&2
  exit 1
}

mkdir -p "$build"
build_log=$build/fuzz-build.log
build_failed() {
  echo "fuzz.sh: $1 failed; the errors in $build_log:" >&2
  # The errors first: clang's warnings can fill the end of the log.
  grep -E -A3 'FAILED:|error:|CMake Error' "$build_log" | head -n 60 >&2
  echo "fuzz.sh: the end of $build_log:" >&2
  tail -n 15 "$build_log" >&2
  exit 1
}
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DKORVANEL_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$build_log" 2>&1 || build_failed "configuring $build"
echo "Building the fuzz targets in $build (log: $build_log)"
cmake --build "$build" --target fuzz_all -j"${KORVANEL_JOBS:-3}" >>"$build_log" 2>&1 ||
  build_failed "building fuzz_all"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(fuzz_saved_game fuzz_saved_game_fields fuzz_save_preview fuzz_club_file
           fuzz_national_team_file fuzz_options fuzz_sound fuzz_editor_folder fuzz_new_game
           fuzz_picture_png fuzz_picture_jpeg fuzz_picture_gif fuzz_picture_bmp fuzz_markup)
fi

# The seeds the build wrote (tests/fuzz/fuzz_seeds.cpp) and the sample database's own pictures
# and sounds.
seeds_of() {
  local made=$build/fuzz-seeds
  case $1 in
    # The field target's inputs are lists of changes to its own base save, not saves.
    fuzz_saved_game|fuzz_save_preview) echo "$made/saved_games" ;;
    fuzz_club_file) echo "$made/clubs" ;;
    fuzz_national_team_file) echo "$made/national_teams" ;;
    fuzz_editor_folder) echo "$made/editor_folders" ;;
    fuzz_new_game) echo "$made/new_game_folders" ;;
    fuzz_options) echo "$made/options" ;;
    fuzz_sound) echo "$build/app/sons" ;;
    fuzz_picture_*) echo "$made/pictures $build/app/img" ;;
    fuzz_markup) echo "$root/tests/fuzz/markup_seeds" ;;
  esac
}

run_one() {
  local target=$1 corpus=$build/fuzz-corpus/$1 log=$build/fuzz-logs/$1.log
  mkdir -p "$corpus" "$build/fuzz-logs" "$build/fuzz-findings/$target"
  local seeds=() dir
  for dir in $(seeds_of "$target"); do
    [ -d "$dir" ] && seeds+=("$dir")
  done
  local extra=() slice=$((minutes * 60))
  case $target in
    fuzz_markup) extra=(-dict="$root/tests/fuzz/markup.dict" -max_len=4096) ;;
    # Each input is a whole file written to disk: without this the fuzzer keeps its inputs
    # short for minutes and never reaches the long lines and the size bound.
    fuzz_options) extra=(-len_control=0 -max_len=70000) ;;
    # The seeds are saves of a small game, up to half a megabyte: inputs may grow to twice that,
    # no more. Every input that reaches new code is written to the corpus, a hundred megabytes
    # in the first minutes: the run goes in two-minute slices, the corpus capped after each. An
    # input the loader takes plays to its season's end.
    fuzz_saved_game) extra=(-timeout=120 -max_len=1048576) slice=120 ;;
    # The preview reads the lead word and the game state, 5,620 bytes.
    fuzz_save_preview) extra=(-max_len=8192) ;;
    # A byte of choices and up to eight files; each input builds a whole game and plays a day.
    fuzz_new_game) extra=(-timeout=120 -max_len=16384) ;;
    # A handful of nine-byte changes to the base save at a time.
    fuzz_saved_game_fields) extra=(-timeout=120 -len_control=0 -max_len=45) ;;
  esac
  : >"$log"
  local left=$((minutes * 60)) now
  while [ "$left" -gt 0 ]; do
    now=$((left < slice ? left : slice))
    left=$((left - now))
    # A finding stops the target: the rest of its time would only find it again.
    LSAN_OPTIONS=suppressions=$root/tests/lsan_suppressions.txt \
      "$build/tests/fuzz/$target" -max_total_time="$now" -timeout=30 -rss_limit_mb=4096 \
      -artifact_prefix="$build/fuzz-findings/$target/" "${extra[@]}" "$corpus" "${seeds[@]}" \
      >>"$log" 2>&1 || left=0
    cap_corpus "$corpus" "${seeds[@]}"
  done
  local execs secs found replayed reached kept=
  read -r execs secs < <(awk -f "$root/scripts/fuzz_log.awk" "$log")
  read -r replayed reached < <(awk -f "$root/scripts/fuzz_reach.awk" "$log")
  [ "$reached" -gt 0 ] && kept=", $replayed of $reached edges replayed after a slice"
  found=$(ls "$build/fuzz-findings/$target" | wc -l)
  echo "$target: ${execs} executions in ${secs} s, corpus $(du -sh "$corpus" | cut -f1)$kept," \
    "$found finding(s) (log: $log)"
}

running=0
for t in "${targets[@]}"; do
  run_one "$t" &
  running=$((running + 1))
  if [ $running -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait
