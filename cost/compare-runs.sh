#!/usr/bin/env bash
# compare-runs.sh VALGRIND GNU_TIME DEMO FLOOR BASELINE PACKED
# Prints what one run of each program costs and the ratios, and fails when the demo costs more
# instructions than 1.01 times the C++ floor, or than the C baseline where PACKED is yes, or more
# than half as much peak memory again as the C baseline.
set -euo pipefail
valgrind=$1 time=$2 demo=$3 floor=$4 baseline=$5 packed=$6

# Instructions, as callgrind counts them: the same for the same program and environment, however
# busy the machine.
instructions() {
    "$valgrind" --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\)$/\1/p' || true
}

# Peak resident memory in KiB. It varies from run to run by a few pages: the least of five.
peak() {
    local least='' kib
    for _ in 1 2 3 4 5; do
        kib=$("$time" -f %M "$1" 2>&1 >/dev/null)
        if [ -z "$least" ] || [ "$kib" -lt "$least" ]; then least=$kib; fi
    done
    echo "$least"
}

number() {
    [[ $2 =~ ^[0-9]+$ ]] || { echo "compare-runs.sh: could not measure the $1" >&2; exit 1; }
}

demoInstructions=$(instructions "$demo")
floorInstructions=$(instructions "$floor")
baselineInstructions=$(instructions "$baseline")
demoPeak=$(peak "$demo")
floorPeak=$(peak "$floor")
baselinePeak=$(peak "$baseline")
for figure in demoInstructions floorInstructions baselineInstructions demoPeak floorPeak \
    baselinePeak; do
    number "$figure" "${!figure}"
done

printf '%-22s %14s %14s\n' '' instructions 'peak KiB' \
    rectangle-demo "$demoInstructions" "$demoPeak" \
    'C++ floor' "$floorInstructions" "$floorPeak" \
    'C baseline' "$baselineInstructions" "$baselinePeak"
awk -v di="$demoInstructions" -v fi="$floorInstructions" -v bi="$baselineInstructions" \
    -v dp="$demoPeak" -v bp="$baselinePeak" -v packed="$packed" '
BEGIN {
    failed = 0
    printf "%-22s %13.3fx %15s   (bound: 1.01x)\n", "ratio to the C++ floor", di / fi, ""
    if (di > 1.01 * fi) {
        print "rectangle-demo costs more instructions than the C++ floor allows"
        failed = 1
    }
    if (packed == "yes") {
        printf "%-22s %13.3fx %13.2fx   (bounds: 1.00x and 1.50x)\n", "ratio to the C baseline",
            di / bi, dp / bp
        if (di > bi) {
            print "rectangle-demo costs more instructions than the C baseline"
            failed = 1
        }
    } else {
        printf "%-22s %13.3fx %13.2fx   (bound: 1.50x of the memory only)\n",
            "ratio to the C baseline", di / bi, dp / bp
        print "The instructions are held to the C++ floor only: without packed relocations (glibc" \
            " before 2.36) a static PIE relocates itself one entry at a time as it starts, which" \
            " costs more than the whole of the C baseline, whatever the program does."
    }
    if (dp > 1.5 * bp) {
        print "rectangle-demo needs more than 1.5 times the peak memory of the C baseline"
        failed = 1
    }
    exit failed
}'
