#!/usr/bin/env bash
# What scripts/fuzz.sh reports from a target's log, on small logs made here: the executions and
# seconds of slices that ran their time, of a last slice cut short by a finding, and with a
# sanitizer's report printed after libFuzzer's "Done" (fuzz_markup's), which must not add that
# slice's runs again; the edges a slice replays against those reached before it. And what its
# corpus cap keeps: a share for each seed's inputs.
#   bash tests/tools/fuzz_log_test.sh [log|cap]   # both when not told
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
failed=0
part=${1:-all}
# What an awk script of scripts/ prints of the log on standard input, held to what is expected.
holds() {  # script, name, expected
  local got
  got=$(awk -f "$root/scripts/$1")
  if [ "$got" != "$3" ]; then
    echo "FAIL $2: got '$got', expected '$3'"
    failed=1
  fi
}
expect() { holds fuzz_log.awk "$@"; }   # name, "<executions> <seconds>"
reach() { holds fuzz_reach.awk "$@"; }  # name, "<replayed> <reached>"

if [ "$part" != cap ]; then
expect "two slices that ran their time" "3000 120" <<'LOG'
INFO: Seed: 1
#2	INITED cov: 10 ft: 11 corp: 1/1b exec/s: 0 rss: 30Mb
#1024	pulse  cov: 12 ft: 13 corp: 2/4b lim: 4 exec/s: 512 rss: 31Mb
#1000	DONE   cov: 12 ft: 13 corp: 2/4b lim: 4 exec/s: 16 rss: 31Mb
Done 1000 runs in 61 second(s)
INFO: Seed: 2
#2000	DONE   cov: 12 ft: 13 corp: 2/4b lim: 4 exec/s: 33 rss: 31Mb
Done 2000 runs in 59 second(s)
LOG

# fuzz_markup's own ending: the leak checker's table of suppressions after each "Done".
expect "the suppressions used, after each Done" "22402 42" <<'LOG'
#10896	DONE   cov: 1900 ft: 8500 corp: 700/90Kb lim: 220 exec/s: 518 rss: 460Mb
###### Recommended dictionary. ######
"<H" # Uses: 2
###### End of recommended dictionary. ######
Done 10896 runs in 21 second(s)
-----------------------------------------------------
Suppressions used:
  count      bytes template
   2329      77760 libfontconfig.so
-----------------------------------------------------

#11453	NEW    cov: 1924 ft: 8705 corp: 749/99Kb lim: 232 exec/s: 572 rss: 466Mb L: 229/232
#11506	DONE   cov: 1924 ft: 8705 corp: 749/99Kb lim: 232 exec/s: 547 rss: 467Mb
Done 11506 runs in 21 second(s)
-----------------------------------------------------
Suppressions used:
  count      bytes template
   2329      77760 libfontconfig.so
-----------------------------------------------------

LOG

expect "a sanitizer's report after the Done" "5000 60" <<'LOG'
INFO: Seed: 3
#4096	pulse  cov: 40 ft: 50 corp: 9/90b lim: 4096 exec/s: 2048 rss: 40Mb
#5000	DONE   cov: 40 ft: 50 corp: 9/90b lim: 4096 exec/s: 83 rss: 40Mb
Done 5000 runs in 60 second(s)

=================================================================
==4711==ERROR: LeakSanitizer: detected memory leaks

Direct leak of 24 byte(s) in 1 object(s) allocated from:
    #0 0x55d0 in operator new(unsigned long)
    #1 0x55d1 in kv::ParseMarkup(std::string_view)
    #2 0x55d2 in LLVMFuzzerTestOneInput

SUMMARY: AddressSanitizer: 24 byte(s) leaked in 1 allocation(s).
LOG

expect "a last slice cut short by a finding" "1700 60" <<'LOG'
INFO: Seed: 4
#1000	DONE   cov: 12 ft: 13 corp: 2/4b lim: 4 exec/s: 16 rss: 31Mb
Done 1000 runs in 60 second(s)
INFO: Seed: 5
#512	pulse  cov: 12 ft: 13 corp: 2/4b lim: 4 exec/s: 256 rss: 31Mb
#700	NEW    cov: 14 ft: 15 corp: 3/6b lim: 4 exec/s: 233 rss: 31Mb L: 2/2 MS: 1 ChangeBit-
==4712== ERROR: libFuzzer: deadly signal
    #0 0x55d0 in __sanitizer_print_stack_trace
SUMMARY: libFuzzer: deadly signal
LOG

expect "an empty log" "0 0" </dev/null

reach "the worst of two caps" "10780 11128" <<'LOG'
#2	INITED cov: 9000 ft: 20000 corp: 3/1200Kb exec/s: 0 rss: 300Mb
#4000	NEW    cov: 11000 ft: 30000 corp: 90/50Mb lim: 1048576 exec/s: 30 rss: 900Mb
#4100	DONE   cov: 11128 ft: 31000 corp: 95/60Mb lim: 1048576 exec/s: 30 rss: 900Mb
Done 4100 runs in 120 second(s)
#95	INITED cov: 10780 ft: 29000 corp: 60/40Mb exec/s: 0 rss: 800Mb
#8000	DONE   cov: 11300 ft: 32000 corp: 99/70Mb lim: 1048576 exec/s: 30 rss: 900Mb
Done 8000 runs in 120 second(s)
#99	INITED cov: 11299 ft: 31900 corp: 70/50Mb exec/s: 0 rss: 800Mb
#9000	DONE   cov: 11350 ft: 32100 corp: 99/70Mb lim: 1048576 exec/s: 30 rss: 900Mb
Done 9000 runs in 120 second(s)
LOG

reach "one slice" "0 0" <<'LOG'
#2	INITED cov: 9000 ft: 20000 corp: 3/1200Kb exec/s: 0 rss: 300Mb
#4100	DONE   cov: 11128 ft: 31000 corp: 95/60Mb lim: 1048576 exec/s: 30 rss: 900Mb
Done 4100 runs in 120 second(s)
LOG

fi

if [ "$part" != log ]; then
# The cap: eleven inputs near each of three seeds (of 1, 5 and 9 MB, as the saved-game target's
# new, mid-season and season-over games stand to each other), under a cap of 30 MB. Capped as
# one, largest first, nothing grown from the two larger seeds would stay. The files are sparse:
# only their sizes are read.
source "$root/scripts/fuzz_corpus.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus" "$work/seeds"
mb=$((1024 * 1024))
truncate -s $((1 * mb)) "$work/seeds/new"
truncate -s $((5 * mb)) "$work/seeds/mid"
truncate -s $((9 * mb)) "$work/seeds/over"
for i in $(seq 11); do
  truncate -s $((1 * mb - 20000 + i * 1000)) "$work/corpus/new$i"
  truncate -s $((5 * mb - 60000 + i * 10000)) "$work/corpus/mid$i"
  truncate -s $((9 * mb - 60000 + i * 10000)) "$work/corpus/over$i"
done
KORVANEL_FUZZ_CORPUS_MB=30 cap_corpus "$work/corpus" "$work/seeds"
total=$(find "$work/corpus" -type f -printf '%s\n' | awk '{ t += $1 } END { print t + 0 }')
[ "$total" -le $((30 * mb)) ] || { echo "FAIL cap: $total bytes kept over 30 MB"; failed=1; }
for seed in new mid over; do
  kept=$(find "$work/corpus" -name "$seed*" | wc -l)
  [ "$kept" -gt 0 ] || { echo "FAIL cap: nothing grown from the seed '$seed' kept"; failed=1; }
  # Each share keeps its smallest inputs.
  [ -f "$work/corpus/${seed}1" ] || { echo "FAIL cap: '$seed' lost its smallest input"; failed=1; }
done
[ -f "$work/corpus/over11" ] && { echo "FAIL cap: the largest input kept"; failed=1; }
# Under the cap nothing goes.
rm -f "$work/corpus/"*
truncate -s $mb "$work/corpus/one"
KORVANEL_FUZZ_CORPUS_MB=30 cap_corpus "$work/corpus" "$work/seeds"
[ -f "$work/corpus/one" ] || { echo "FAIL cap: an input under the cap went"; failed=1; }
fi

[ "$failed" -eq 0 ] && echo "fuzz_log: all cases pass"
exit "$failed"
