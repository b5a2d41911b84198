#!/usr/bin/env bash
# Installs what is missing, builds, lays out the sample episode and starts the game.
# Arguments are passed to the game (for example /mapedit or /textview).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
"$root/tools/build.sh" "$root/build"
exec "$root/build/tarnovex" "$@"
