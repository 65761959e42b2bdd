#!/usr/bin/env bash
# Fails when a tracked C++ file is not formatted as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files '*.cpp' '*.hpp' '*.h' 2>/dev/null || find src tests bench fuzz -name '*.[ch]pp')
if [ -z "$files" ]; then
  exit 0
fi
# shellcheck disable=SC2086
clang-format --dry-run -Werror $files
