#!/usr/bin/env bash
# Installs the Debian 12 packages Vardex needs to build, test, package and run, when any is missing.
# With --run only those needed to build and start the program (scripts/run.sh): every package
# below except the tools of checking and packaging listed in `checks_only`.
# With --windows only those of the Windows cross build (scripts/windows-deps.sh): the mingw-w64
# compilers, Wine to run what they build, NSIS, the host's Qt tools that the cross-built Qt uses,
# what unpacks and builds Debian's source packages of the Windows dependencies, and what
# scripts/windows.sh needs besides (the build machine's vardex-cli, the icon, the zip).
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
windows=(
  g++-mingw-w64-x86-64-posix wine wine64 nsis
  cmake ninja-build make pkg-config perl python3 tcl dpkg-dev xz-utils
  qt6-base-dev qt6-base-dev-tools googletest
  build-essential libcli11-dev hamradio-files librsvg2-bin imagemagick zip unzip
)
if [ "${1:-}" = "--windows" ]; then
  packages=("${windows[@]}")
elif [ "${1:-}" = "--run" ]; then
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
$SUDO apt-get -o DPkg::Lock::Timeout=600 update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
