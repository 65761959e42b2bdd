#!/usr/bin/env bash
# Builds Vardex's Windows (x86-64, mingw-w64) dependencies from Debian's own source packages and
# checks them under Wine:
#   qtbase   Qt's Core, Gui, Widgets, Network and Test with the windows, offscreen and minimal
#            platform plugins, cross-built with the host's Qt tools of the same version
#   hamlib   with its own configure for the mingw host
#   sqlite   the amalgamation, made from the source tree, as a static library
#   gtest    GoogleTest and GoogleMock from /usr/src/googletest
# into ${XDG_CACHE_HOME:-$HOME/.cache}/vardex/win64/<key>/prefix, where <key> is a hash of the
# source versions, the compilers' and the host tools' versions and the build options below; a
# build whose key has not changed is reused. The link win64/latest names the last good prefix,
# which cmake/toolchain-mingw64.cmake uses. Each dependency's build time is printed.
# Last, a smoke program (packaging/windows/smoke) is cross-built against the prefix and run under
# Wine with the offscreen platform; the run fails unless its tests ran and passed.
#   --print-prefix   print the prefix of the current key and stop
set -euo pipefail
shopt -s inherit_errexit
repo=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
triple=x86_64-w64-mingw32
toolchain="$repo/cmake/toolchain-mingw64.cmake"
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/vardex/win64"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

# Qt: only what Vardex uses. Bundled zlib, pcre2, harfbuzz, freetype, libpng and
# double-conversion (there are no Windows builds of the system's). INPUT_opengl=no, because
# FEATURE_opengl=OFF alone leaves dynamic OpenGL on; direct2d stays (qwindows links against it)
# but not direct2d1_1 (the direct2d platform plugin); Debian's source has no wintab for
# tabletevent, and a Debian patch would build androiddeployqt when cross-compiling.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DINPUT_opengl=no -DFEATURE_opengl=OFF
  -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_openssl=OFF -DFEATURE_ssl=OFF
  -DFEATURE_schannel=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_pkg_config=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_freetype=ON -DFEATURE_direct2d1_1=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_androiddeployqt=OFF
  -DFEATURE_tuiotouch=OFF -DFEATURE_networklistmanager=OFF -DFEATURE_textodfwriter=OFF
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
)
hamlib_options=(
  --host=$triple --without-libusb --without-readline --without-indi --disable-html-matrix
  --without-cxx-binding --without-xml-support
  CC=$triple-gcc-posix CXX=$triple-g++-posix
)
# SQLite with the compile-time options of Debian's build that change how it behaves (not the
# extensions Vardex does not use: full-text search, R-trees, sessions, loadable extensions).
sqlite_cflags=(
  -O2 -DSQLITE_THREADSAFE=1 -DSQLITE_SECURE_DELETE -DSQLITE_ENABLE_COLUMN_METADATA
  -DSQLITE_ENABLE_UNLOCK_NOTIFY -DSQLITE_ENABLE_DBSTAT_VTAB -DSQLITE_ALLOW_ROWID_IN_VIEW
  -DSQLITE_LIKE_DOESNT_MATCH_BLOBS -DSQLITE_USE_URI=1 -DSQLITE_MAX_SCHEMA_RETRY=25
  -DSQLITE_MAX_VARIABLE_NUMBER=250000
)
gtest_options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON)

bash "$repo/scripts/install-deps.sh" --windows >&2

# The source entries of the machine's own Debian archive: each of its `deb` entries for this
# release again as `deb-src`, in a file of their own.
ensure_deb_src() {
  if apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base'; then
    return
  fi
  local codename suites=() f tmp
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  tmp=$(mktemp)
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    # deb822 stanzas: those whose Types has deb and whose Suites are this release's.
    awk -v rel="$codename" '
      function flush() {
        if (n && deb && ours) { for (i = 1; i <= n; i++) print lines[i]; print "" }
        n = 0; deb = 0; ours = 0
      }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      {
        if (tolower($1) == "types:") {
          for (i = 2; i <= NF; i++) if ($i == "deb") deb = 1
          lines[++n] = "Types: deb-src"; next
        }
        if (tolower($1) == "suites:")
          for (i = 2; i <= NF; i++) if ($i ~ ("^" rel "(-[a-z]+)?$")) ours = 1
        lines[++n] = $0
      }
      END { flush() }' "$f" >>"$tmp"
  done
  if [ -s "$tmp" ]; then
    $SUDO install -m 644 "$tmp" /etc/apt/sources.list.d/vardex-deb-src.sources
  else
    # One-line entries (sources.list).
    grep -hE "^deb[[:space:]].*[[:space:]]$codename(-[a-z]+)?[[:space:]]" \
      /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
      sed 's/^deb[[:space:]]/deb-src /' >"$tmp" || true
    if [ ! -s "$tmp" ]; then
      rm -f "$tmp"
      echo "no Debian $codename entry in the apt configuration to take the sources from" >&2
      exit 1
    fi
    $SUDO install -m 644 "$tmp" /etc/apt/sources.list.d/vardex-deb-src.list
  fi
  rm -f "$tmp"
  $SUDO apt-get -o DPkg::Lock::Timeout=600 update >&2
}
ensure_deb_src

# The version `apt-get source` would fetch.
source_version() {
  apt-get source --print-uris "$1" 2>/dev/null |
    sed -n "s/.* $1_\([^ ]*\)\.dsc .*/\1/p" | head -n 1
}
installed_version() {
  dpkg-query -W -f='${Version}' "$1"
}

declare -A src_version
for pkg in qt6-base hamlib sqlite3; do
  src_version[$pkg]=$(source_version "$pkg")
  if [ -z "${src_version[$pkg]}" ]; then
    echo "no source package $pkg" >&2
    exit 1
  fi
done

key=$(
  {
    for pkg in qt6-base hamlib sqlite3; do echo "$pkg ${src_version[$pkg]}"; done
    for pkg in googletest g++-mingw-w64-x86-64-posix qt6-base-dev-tools; do
      echo "$pkg $(installed_version "$pkg")"
    done
    echo "qt ${qt_options[*]}"
    echo "hamlib ${hamlib_options[*]}"
    echo "sqlite ${sqlite_cflags[*]}"
    echo "gtest ${gtest_options[*]}"
    sha256sum <"$toolchain"
  } | sha256sum | cut -c1-16
)
dir="$cache_root/$key"
prefix="$dir/prefix"
work="$dir/work"
if [ "${1:-}" = "--print-prefix" ]; then
  echo "$prefix"
  exit 0
fi

# Runs a build step with its output in $work/LOG; on failure shows the log's end.
# shellcheck source=scripts/logged.sh
source "$repo/scripts/logged.sh"
logged() {
  local log="$work/$1"
  shift
  run_logged "$log" "$@"
}

# Each build ends with a stamp; a run after a failure goes on from the dependency that failed.
build() {
  local name=$1
  if [ -f "$dir/stamps/$name" ]; then
    echo "-- $name: cached"
    return
  fi
  echo "== $name"
  mkdir -p "$work"
  TIMEFORMAT="-- $name: %0R s, %0U s user + %0S s system CPU"
  time "build_$name"
  mkdir -p "$dir/stamps"
  touch "$dir/stamps/$name"
}

# Unpacks a source package (Debian's patches applied) into $work once; prints its folder.
fetch_source() {
  local pkg=$1 upstream=${src_version[$1]}
  upstream=${upstream#*:}
  upstream=${upstream%-*}
  local folder="$work/$pkg-$upstream"
  if [ ! -d "$folder" ]; then
    mkdir -p "$work/download"
    (cd "$work/download" && logged "$pkg-source.log" apt-get source "$pkg" &&
      mv "$pkg-$upstream" "$folder")
    rm -rf "$work/download"
  fi
  echo "$folder"
}

build_qtbase() {
  local src
  src=$(fetch_source qt6-base)
  rm -rf "$work/build-qtbase"
  logged qtbase-configure.log cmake -S "$src" -B "$work/build-qtbase" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DVARDEX_WIN64_PREFIX="$prefix" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${qt_options[@]}"
  logged qtbase-build.log cmake --build "$work/build-qtbase" -j "$jobs"
  logged qtbase-install.log cmake --install "$work/build-qtbase" --strip
}

build_hamlib() {
  local src
  src=$(fetch_source hamlib)
  # The source carries a config.h made on Linux, which an out-of-tree build would include.
  rm -f "$src/include/hamlib/config.h"
  # Debian's patches leave Makefile.am newer than Makefile.in; without automake here, make
  # must take the generated files as they are.
  find "$src" -name aclocal.m4 -exec touch {} +
  find "$src" -name configure -exec touch {} +
  find "$src" \( -name Makefile.in -o -name config.h.in \) -exec touch {} +
  local auto=(ACLOCAL=true AUTOCONF=true AUTOMAKE=true AUTOHEADER=true)
  rm -rf "$work/build-hamlib"
  mkdir -p "$work/build-hamlib"
  (
    cd "$work/build-hamlib"
    logged hamlib-configure.log "$src/configure" --prefix="$prefix" "${hamlib_options[@]}" \
      "${auto[@]}"
    logged hamlib-build.log make -j "$jobs" "${auto[@]}"
    logged hamlib-install.log make install-strip "${auto[@]}"
  )
}

build_sqlite() {
  local src
  src=$(fetch_source sqlite3)
  rm -rf "$work/build-sqlite"
  mkdir -p "$work/build-sqlite"
  (
    cd "$work/build-sqlite"
    # The amalgamation is made by the source tree's Tcl scripts, on the host.
    logged sqlite-configure.log "$src/configure" --disable-tcl
    logged sqlite-amalgamation.log make sqlite3.c sqlite3.h
    $triple-gcc-posix "${sqlite_cflags[@]}" -c sqlite3.c -o sqlite3.o
    $triple-ar rcs libsqlite3.a sqlite3.o
    install -D -m 644 libsqlite3.a "$prefix/lib/libsqlite3.a"
    install -D -m 644 sqlite3.h "$prefix/include/sqlite3.h"
    install -D -m 644 "$src/src/sqlite3ext.h" "$prefix/include/sqlite3ext.h"
  )
}

build_gtest() {
  rm -rf "$work/build-gtest"
  logged gtest-configure.log cmake -S /usr/src/googletest -B "$work/build-gtest" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DVARDEX_WIN64_PREFIX="$prefix" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${gtest_options[@]}"
  logged gtest-build.log cmake --build "$work/build-gtest" -j "$jobs"
  logged gtest-install.log cmake --install "$work/build-gtest"
}

start=$(date +%s)
mkdir -p "$dir"
for name in qtbase hamlib sqlite gtest; do
  build "$name"
done
# The sources and build trees are not needed once everything is installed.
rm -rf "$work"
ln -sfn "$key/prefix" "$cache_root/latest"
echo "-- dependencies: $(($(date +%s) - start)) s, $(du -sh "$prefix" | cut -f1) in $prefix"

bash "$repo/packaging/windows/smoke/run.sh" "$prefix"
echo "$prefix"
