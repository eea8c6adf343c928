#!/usr/bin/env bash
# Runs a command (ctest in build-sanear/, or a fuzz target) with the
# sanitizers' settings: the first fault or leak stops the program with a
# stack trace; leaks of the libraries in lsan.supp are not reported.
set -euo pipefail
aqui=$(cd "$(dirname "$0")" && pwd)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$aqui/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec "$@"
