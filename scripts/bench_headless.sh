#!/usr/bin/env bash
# Headless figures, no window: what a held full stop leaves at a main menu
# (operations the retained screen keeps, pixels left after ".{Backspace}"),
# and how fast and in how much memory a lesson that draws for ever without
# asking for a key is stopped.
#   scripts/bench_headless.sh [BIN_DIR]      (default build/bin)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/bin}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for keys in . '.{Backspace}' 5; do
  "$bin/bench-headless" retained frandle "$keys" 3000
done

# Screen 001 is the menu before the ".", 003 the screen after the Backspace.
printf '.{Backspace}\n' >"$work/keys"
"$bin/lesson-shots" frandle "$work/keys" "$work/shots" >/dev/null
echo "pixels differing after \".{Backspace}\" from the screen before: $(compare -metric AE "$work/shots/001.png" "$work/shots/003.png" null: 2>&1 || true)"

"$bin/bench-headless" runaway
