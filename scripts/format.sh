#!/usr/bin/env bash
# Checks that every tracked C++ file is formatted as .clang-format says (clang-format --dry-run -Werror).
# With --fix it formats them in place instead.
source "$(dirname "$0")/common.sh"

install_missing clang-format
cd "$ROOT"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
else
    echo "==> clang-format $(clang-format --version | grep -o '[0-9][0-9.]*' | head -1): ${#files[@]} files"
    clang-format --dry-run -Werror "${files[@]}"
fi
