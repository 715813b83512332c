#!/usr/bin/env bash
# Writes the screen references of every key script (or of the scripts named)
# again from the current build.  Use it when a change of screens is intended,
# and commit the references with the change: tests/screens/NAME.screens is
# text, so its diff shows each changed operation under its screen's header
# (git diff -U0 tests/screens | grep '^@@' lists the changed screens).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
if [ $# -eq 0 ]; then
  set -- tests/keys/*.keys
fi
exec python3 tests/screens/check_screens.py build/bin/lesson-shots --write "$@"
