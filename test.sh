#!/usr/bin/env bash
# ./test.sh   installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh
cd build
ctest --output-on-failure -j "$(nproc)"
# The same tests and a soak of every program in the sanitizer build.
cd ..
scripts/soak.sh
