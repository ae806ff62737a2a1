#!/usr/bin/env bash
# Installs what is missing, builds everything, checks the formatting and runs the tests.
#   ./test.sh [--sanitize] [arguments for ctest, such as -R Renderer]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

preset=default
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize
    shift
    export UBSAN_OPTIONS=print_stacktrace=1
fi

tools/build.sh "$preset"
find src tools tests \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -P "$(nproc)" -n 40 clang-format --dry-run --Werror
ctest --preset "$preset" -j "$(nproc)" --no-tests=error "$@"
