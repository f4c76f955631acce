#!/bin/bash
# The benchmark table: every job under callgrind beside its floor, the least code doing
# the same work, measured in the same run. Instruction counts are the same on every run
# (start-up within a few tenths of a percent), so the figures need no quiet machine.
# Builds Release in build/bench (or $BUILD), then prints job, instructions, floor, ratio.
# Needs valgrind; start-up and idle memory also need xvfb-run (tools/install-deps.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build/bench}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j 4 --target bench_csvimport bench_files bench_checkwin bench_backtest bench_database \
    startup_program startup_floor >/dev/null
bin=$build/bench
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Instruction reads of one Qt Test benchmark function ("function" or "function:data row").
reads() {
    local out
    out=$("$bin/$1" -callgrind "$2" 2>&1) || { echo "$1 $2 failed:" >&2; echo "$out" >&2; exit 1; }
    awk '/instruction reads per iteration/ { gsub(",", "", $1); print $1; exit }' <<<"$out"
}

row() { # job, count, floor, unit
    awk -v job="$1" -v n="$2" -v f="$3" -v unit="${4:-}" \
        'BEGIN { printf "%-52s %14s %14s %7.2fx  %s\n", job, n, f, n / f, unit }'
}

# A whole run of a start-up program: it ends itself once its windows are painted.
# The window system under Xvfb when there is one, as the program starts for a user.
startup() {
    if command -v xvfb-run >/dev/null; then
        QT_QPA_PLATFORM=xcb xvfb-run -a "$@"
    else
        "$@"
    fi
}

# Instructions from exec to the painted window. The platform may fork a helper that
# execs at once; the program's own count is the largest.
startupReads() {
    rm -f "$tmp"/log.*
    startup valgrind --tool=callgrind --callgrind-out-file=/dev/null --log-file="$tmp/log.%p" "$bin/$1" >/dev/null
    cat "$tmp"/log.* | awk '/Collected :/ { gsub(",", "", $NF); if ($NF > max) max = $NF } END { print max }'
}

# Resident memory once the window is painted, the middle of three runs, in KiB.
residentKiB() {
    for _ in 1 2 3; do startup "$bin/$1" | awk '/^resident:/ { print $2 }'; done | sort -n | sed -n 2p
}

printf "%-52s %14s %14s %8s\n" job instructions floor ratio
row "CSV import, 10 000 rows (month-name dates)" \
    "$(reads bench_csvimport "import:month names")" "$(reads bench_csvimport "splitFloor:month names")"
row "both statistics, 2002 records, sorted" \
    "$(reads bench_files statistics)" "$(reads bench_files statisticsFloor)"
row "writing 2002 records" \
    "$(reads bench_files write)" "$(reads bench_files writeFloor)"
row "Check Winners, 2002 ten-pick records" \
    "$(reads bench_checkwin search)" "$(reads bench_checkwin searchFloor)"
row "Check Winners, 2002 records of 5/50 + 2/12" \
    "$(reads bench_checkwin searchTwoDrums)" "$(reads bench_checkwin searchTwoDrumsFloor)"
row "backtest, 2000 draws x 10 forms x 4 methods" \
    "$(reads bench_backtest carried)" "$(reads bench_backtest uniformDrawsFloor)"
row "start-up to the main menu" \
    "$(startupReads startup_program)" "$(startupReads startup_floor)"
row "idle memory at the main menu (KiB resident)" \
    "$(residentKiB startup_program)" "$(residentKiB startup_floor)"
row "opening the database window, 2000 records" \
    "$(reads bench_database openWindow)" "$(reads bench_database openWindowFloor)"
