#!/usr/bin/env bash
# Installs the Debian packages the build, the fonts and the window tests need.
# Does nothing when everything is already there.
set -euo pipefail

PACKAGES=(
  g++ cmake make pkg-config
  libsdl2-dev libcairo2-dev libpango1.0-dev libfontconfig-dev libpng-dev libgtest-dev
  fonts-ipafont-gothic fonts-liberation fonts-dejavu-core
  xvfb xdotool x11-utils imagemagick libx11-dev python3
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq </dev/null
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
