#!/usr/bin/env bash
# Checks the format, that every header compiles on its own, and that clang-tidy finds nothing. It builds nothing.
# Usage: [JOBS=N] tools/lint.sh [FOLDER...]
set -euo pipefail
cd "$(dirname "$0")/.."
(($#)) || set -- src/*/ tests/*/ tools/*/

# The one check that is left looks only at macros, so this costs no more than parsing.
compiles() {
    clang-tidy-19 -p build-lint --quiet --checks='-*,bugprone-macro-parentheses' --extra-arg="-I$PWD/tools" "$@"
}

# clang-tidy spends nearly all its time in the libraries' headers, so it is given many sources as one. Where their
# private names clash, it is given each half.
tidy() {
    local others=("${@:2}") half=$(($# / 2)) status=0
    local as_one=("${others[@]/#/--extra-arg=-include$PWD/}" "$1")
    if (($# == 1)) || compiles "${as_one[@]}" &>/dev/null; then
        clang-tidy-19 -p build-lint --quiet --checks=-bugprone-suspicious-include "${as_one[@]}"
    else
        tidy "${@:1:half}" || status=1
        tidy "${@:half+1}" && return $status
    fi
}
export -f compiles tidy

# Runs the function once for each line of file names.
in_parallel() {
    xargs -r -L1 -P "${JOBS:-$(nproc)}" bash -c "$1 \"\$@\"" _ 2>&1 | sed -u '/ warnings\? generated\.$/d'
}

find "$@" -name '*.h' -o -name '*.cpp' | xargs clang-format-19 --dry-run --Werror
# Without the precompiled header, which would hide a missing include.
cmake --preset release -B build-lint -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON --log-level=WARNING >/dev/null
find "$@" -name '*.h' | in_parallel compiles
for folder; do find "$folder" -name '*.cpp' | sort | xargs -r -n 32; done | in_parallel tidy
echo "Lint found nothing."
