#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: once in the
# normal build, once under AddressSanitizer and UBSan; then the real program
# on an X server and through the disk audio driver; then every fuzz target for
# a bounded time in a clang build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
jobs=$(nproc)
"$root/tools/build.sh" "$root/build"
"$root/tools/build.sh" "$root/build-asan" -DTARNOVEX_SANITIZE=ON
export TARNOVEX_HEADLESS=1
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
(cd "$root/build" && ctest --output-on-failure -j"$jobs") || status=1
(cd "$root/build-asan" && ctest --output-on-failure -j"$jobs") || status=1
"$root/tools/xvfb-runs.sh" "$root/build" || status=1
"$root/tools/sound-runs.sh" "$root/build" || status=1
"$root/tools/fuzz.sh" || status=1
exit $status
