#!/usr/bin/env bash
# The executions and seconds scripts/fuzz.sh reports from a target's log, on small logs made
# here: slices that ran their time, a last slice cut short by a finding, and a sanitizer's report
# printed after libFuzzer's "Done" (fuzz_markup's), which must not add that slice's runs again.
#   bash tests/tools/fuzz_log_test.sh
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
failed=0
expect() {  # name, expected "<executions> <seconds>", the log on standard input
  local got
  got=$(awk -f "$root/scripts/fuzz_log.awk")
  if [ "$got" != "$2" ]; then
    echo "FAIL $1: got '$got', expected '$2'"
    failed=1
  fi
}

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

[ "$failed" -eq 0 ] && echo "fuzz_log: all cases pass"
exit "$failed"
