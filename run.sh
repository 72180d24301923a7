#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try ./run.sh --help.
set -euo pipefail
root=$(dirname "$0")

"$root/tools/build.sh" release anvilwork
exec "$root/build/anvilwork" "$@"
