#!/usr/bin/env bash
# Builds the Debian package build/package/vardex_<version>_amd64.deb: the release configuration
# (preset "package", no tests or benchmarks) with Debian's hardening flags (dpkg-buildflags),
# made with CPack. Then checks it: lintian (no errors or warnings), and the unpacked programs
# with scripts/check-package.sh. Install it with  apt install ./build/package/vardex_<version>_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake --preset package \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build --preset package
rm -f build/package/vardex_*.deb
(cd build/package && cpack -G DEB >/dev/null)
debs=(build/package/vardex_*_amd64.deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "package.sh: cpack made no package" >&2; exit 1; }

echo "== lintian $deb"
lintian --fail-on error,warning "$deb"
echo "== check-package"
bash scripts/check-package.sh "$deb"
echo "$deb"
