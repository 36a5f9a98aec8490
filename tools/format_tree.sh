#!/usr/bin/env bash
# Formats every C and C++ source of the tree with clang-format and the house style of
# .clang-format: the program, its libraries, the tests, the benchmarks and the fuzz
# targets; files git ignores (the build directories) are left alone, and so are
#  - platform/cp932_table.cpp, which tools/make_cp932_table.py writes (and a test compares
#    with what it would write), and
#  - the forms' control tables (*_controls.cpp, *_layout.cpp, tests/*/sample_form.h),
#    laid out by hand a control to a line, as the form reads.
# `tools/format_tree.sh --check` changes nothing and lists the files that would change.
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=${CLANG_FORMAT:-clang-format}
command -v "$clang_format" > /dev/null || { echo "format_tree.sh: $clang_format is missing (apt-get install clang-format)" >&2; exit 1; }

sources() {
  git ls-files -z --cached --others --exclude-standard -- '*.c' '*.cpp' '*.h' |
    grep -zv -e '^platform/cp932_table\.cpp$' -e '_controls\.cpp$' -e '_layout\.cpp$' \
             -e '^tests/[^/]*/sample_form\.h$'
}

if [ "${1:-}" = --check ]; then
  status=0
  while IFS= read -r -d '' f; do
    "$clang_format" --style=file "$f" | cmp -s - "$f" || { echo "$f"; status=1; }
  done < <(sources)
  exit $status
fi
sources | xargs -0 -n 50 -P "$(nproc)" "$clang_format" --style=file -i
