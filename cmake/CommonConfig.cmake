# One place for the language level, the warnings and Qt's strictness defines.
add_library(vardex_common INTERFACE)
target_compile_features(vardex_common INTERFACE cxx_std_20)
target_compile_options(vardex_common INTERFACE
  -Wall -Wextra -pedantic -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual
  -Wshadow -Wconversion -Wno-sign-conversion
  # GCC 12 reports false -Wrestrict overlaps and -Wstringop-overflow bounds inside std::string
  # at -O3 (GCC bugs 105329, 105651); the sanitizer build checks the real bounds at run time.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-stringop-overflow>
  $<$<BOOL:${VARDEX_WERROR}>:-Werror>)
# The version has one source, project(VERSION ...) in the top CMakeLists.txt.
target_compile_definitions(vardex_common INTERFACE
  VARDEX_VERSION="${PROJECT_VERSION}"
  QT_NO_CAST_FROM_ASCII QT_NO_CONTEXTLESS_CONNECT QT_NO_KEYWORDS)
set(CMAKE_CXX_EXTENSIONS OFF)
