#!/usr/bin/env bash
# The instructions one full repaint of each window costs, counted by callgrind over
# bench/window_repaints: steady where times are not, so two builds compare window by window.
#
#   bash bench/repaint_instructions.sh count PROGRAM [FILTER] > after.txt
#       runs PROGRAM (build/bench/window_repaints of a RelWithDebInfo or Release build) under
#       callgrind, only the timed repaints instrumented, and writes one line a window: its
#       benchmark's name and its instructions a repaint. FILTER narrows the windows as
#       --benchmark_filter does.
#   bash bench/repaint_instructions.sh compare BEFORE.txt [MIDDLE.txt ...] AFTER.txt
#       a table of the windows of the last file: the count in each file and the last one's
#       difference from the first, in per cent; windows a file lacks show "-".
set -euo pipefail

count() {
    local program=$1 filter=${2:-.}
    [[ -x $program ]] || { echo "no $program: build the window_repaints target" >&2; exit 1; }
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT INT TERM
    KORVANEL_BENCH_QUICK=1 valgrind --tool=callgrind --instr-atstart=no \
        --callgrind-out-file="$out/cg.%p" "$program" --benchmark_filter="$filter" \
        >"$out/log" 2>&1 || { cat "$out/log" >&2; exit 1; }
    # Each window's child dumps its timed repaints under "<name> repaints=<n>".
    for f in "$out"/cg.*; do
        awk '/^desc: Trigger: Client Request: / { name = $5; sub(/^repaints=/, "", $6); n = $6 }
             /^(summary|totals): / { total = $2 }
             END { if (name != "" && n > 0) printf "%s %d\n", name, total / n }' "$f"
    done | sort
}

compare() {
    awk '
        FNR == 1 { file++ }
        { value[file, $1] = $2; if (!($1 in seen)) { seen[$1] = 1; order[++names] = $1 } }
        END {
            for (i = 1; i <= names; i++) {
                name = order[i]
                if (!((file, name) in value)) continue
                line = name
                for (f = 1; f <= file; f++) line = line " " ((f, name) in value ? value[f, name] : "-")
                if ((1, name) in value && value[1, name] > 0)
                    line = line sprintf(" %+.1f%%", 100 * (value[file, name] / value[1, name] - 1))
                else
                    line = line " -"
                print line
            }
        }' "$@" | column -t
}

case ${1:-} in
    count) shift; count "$@" ;;
    compare) shift; compare "$@" ;;
    *) sed -n '2,12p' "$0" >&2; exit 2 ;;
esac
