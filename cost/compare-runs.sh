#!/usr/bin/env bash
# compare-runs.sh VALGRIND GNU_TIME DEMO BASELINE
# Prints what one run of each program costs and the ratios, and fails when the demo costs more than
# the baseline in instructions, or more than half as much again in peak memory.
set -euo pipefail
valgrind=$1 time=$2 demo=$3 baseline=$4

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
baselineInstructions=$(instructions "$baseline")
demoPeak=$(peak "$demo")
baselinePeak=$(peak "$baseline")
for figure in demoInstructions baselineInstructions demoPeak baselinePeak; do
    number "$figure" "${!figure}"
done

printf '%-16s %14s %14s\n' '' instructions 'peak KiB' \
    rectangle-demo "$demoInstructions" "$demoPeak" \
    'C baseline' "$baselineInstructions" "$baselinePeak"
awk -v di="$demoInstructions" -v bi="$baselineInstructions" -v dp="$demoPeak" -v bp="$baselinePeak" '
BEGIN {
    printf "%-16s %13.2fx %13.2fx   (bounds: 1.00x and 1.50x)\n", "ratio", di / bi, dp / bp
    if (di > bi || dp > 1.5 * bp) {
        print "rectangle-demo costs more than its bounds allow"
        exit 1
    }
}'
