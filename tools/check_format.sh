#!/usr/bin/env bash
# Checks that every tracked C++ source and header is laid out as .clang-format says,
# and fails on any that is not.
#
#   tools/check_format.sh
#
# Each file that differs is named with the command that lays it out; a table laid out
# by hand sits between "// clang-format off" and "// clang-format on" and is left alone.
# CLANG_FORMAT names the formatter (default clang-format).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
formatter=${CLANG_FORMAT:-clang-format}
command -v "$formatter" >/dev/null || { echo "no $formatter on the PATH" >&2; exit 1; }

differing=()
while IFS= read -r -d '' file; do
    if ! "$formatter" --dry-run -Werror "$file" >/dev/null 2>&1; then
        differing+=("$file")
    fi
done < <(git ls-files -z -- '*.cpp' '*.hpp')

if [ "${#differing[@]}" -gt 0 ]; then
    echo "${#differing[@]} file(s) not laid out as .clang-format says:" >&2
    for file in "${differing[@]}"; do
        echo "  $file    (fix: $formatter -i $file)" >&2
    done
    exit 1
fi
echo "every C++ file is laid out as .clang-format says"
