#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Other options go to ctest: ./test.sh -R Quest.
# With --sanitize first, the tests run under the address, leak and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize
    shift
fi

tools/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
