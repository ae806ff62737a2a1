#!/usr/bin/env bash
# Checks the tuning, in a few minutes: the first role must clear every story and holiday level on its own hearts when it
# looks ahead, and a player who only chases stars must get further in the first level than in the last.
set -euo pipefail
playtest=$(dirname "$(readlink -f "$0")")/../build/starstep-playtest

clears() { # LEVEL SEED
    local state
    state=$(printf 'level %s\ndodge boss.hp == 0 20000\nstate\n' "$1" | "$playtest" --seed "$2") || return 1
    echo "level $1, seed $2: cleared with $(grep -o '"hits":[0-9]*' <<<"$state" | cut -d: -f2) hits"
}

chased_stars() { # LEVEL: the stars eaten before the first death, over ten seeds
    for seed in {1..10}; do
        printf 'level %s\nchase hero.life <= 0\nstate\n' "$1" | "$playtest" --seed "$seed"
    done | grep -o '"score":[0-9]*' | awk -F: '{ sum += $2 } END { print sum }'
}

export playtest
export -f clears
for level in 0 1 2 3 4 11 12; do
    printf "$level %s\n" 1 2 3
done | xargs -P "$(nproc)" -L 1 bash -c 'clears "$@"' _ | sort -V

first=$(chased_stars 0)
last=$(chased_stars 4)
echo "stars without dodging, over ten games: $first in level 0, $last in level 4"
((first > last))
