# Cross-compiles for 64-bit Windows with Debian's mingw-w64 compilers, the posix-thread variants
# (std::thread, std::mutex and Qt need them). Libraries and packages are looked up only in the
# mingw root and in the prefix of the Windows dependencies that scripts/windows-deps.sh builds:
# VARDEX_WIN64_PREFIX (a CMake or environment variable), or else the script's last build.
# Programs run under Wine through cmake/wine-run.sh (try_run, ctest).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_vardex_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_vardex_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_vardex_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${_vardex_triple}-windres)
# The "-posix" suffix hides the binutils' prefix from CMake's guess; name them.
foreach(_tool ar ranlib nm objcopy objdump strip dlltool)
  string(TOUPPER ${_tool} _var)
  find_program(CMAKE_${_var} ${_vardex_triple}-${_tool} REQUIRED)
endforeach()

if(NOT VARDEX_WIN64_PREFIX)
  if(DEFINED ENV{VARDEX_WIN64_PREFIX})
    set(VARDEX_WIN64_PREFIX "$ENV{VARDEX_WIN64_PREFIX}")
  else()
    if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
      set(_vardex_cache "$ENV{XDG_CACHE_HOME}")
    else()
      set(_vardex_cache "$ENV{HOME}/.cache")
    endif()
    # Resolved once, so that a later build of other dependencies does not move this tree's.
    file(REAL_PATH "${_vardex_cache}/vardex/win64/latest" VARDEX_WIN64_PREFIX)
  endif()
endif()
# try_compile projects read this file again without the caller's variables.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VARDEX_WIN64_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${_vardex_triple} "${VARDEX_WIN64_PREFIX}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config (Hamlib) sees the Windows prefix only, never the host's .pc files.
set(ENV{PKG_CONFIG_LIBDIR} "${VARDEX_WIN64_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# The cross-built Qt uses the host's Qt tools (moc, rcc, uic) of the same version.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# The compiler's runtime DLLs (libstdc++, libgcc_s, winpthread) and the dependencies' DLLs are
# on Wine's search path when a test runs.
execute_process(
  COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
  OUTPUT_VARIABLE _vardex_libstdcxx
  OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(
  COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
  OUTPUT_VARIABLE _vardex_winpthread
  OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(_vardex_libstdcxx "${_vardex_libstdcxx}" DIRECTORY)
get_filename_component(_vardex_winpthread "${_vardex_winpthread}" REALPATH)
get_filename_component(_vardex_winpthread "${_vardex_winpthread}" DIRECTORY)
set(CMAKE_CROSSCOMPILING_EMULATOR
    "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh;--path;${VARDEX_WIN64_PREFIX}/bin;--path;${_vardex_libstdcxx};--path;${_vardex_winpthread}"
)
