#!/usr/bin/env bash
# Installs what is missing, builds the program and lays out the sample
# episode's Data/ (only those: tools/test.sh builds the tests and benchmarks),
# then starts the game. Arguments are passed to the game (for example
# /mapedit or /textview).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target tarnovex episode_data art
exec "$root/build/tarnovex" "$@"
