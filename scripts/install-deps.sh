#!/usr/bin/env bash
# Installs the Debian 12 packages Vardex needs to build, test, package and run, when any is missing.
# With --run only those needed to build and start the program (scripts/run.sh): every package
# below except the tools of checking and packaging listed in `checks_only`.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev libcli11-dev
  clang libclang-rt-14-dev clang-format python3
  hamradio-files
  libhamlib-dev libhamlib-utils
  xvfb xauth imagemagick xdotool x11-utils fonts-dejavu-core fonts-liberation2
  scdoc dpkg-dev lintian desktop-file-utils appstream librsvg2-bin
)

checks_only=(
  clang libclang-rt-14-dev clang-format
  xvfb xauth imagemagick xdotool x11-utils fonts-liberation2
  scdoc dpkg-dev lintian desktop-file-utils appstream librsvg2-bin
)
if [ "${1:-}" = "--run" ]; then
  wanted=()
  for p in "${packages[@]}"; do
    case " ${checks_only[*]} " in
      *" $p "*) ;;
      *) wanted+=("$p") ;;
    esac
  done
  packages=("${wanted[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
