#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command (ctest in build-sanear/, or a fuzz target) with the
# sanitizers' settings: the first fault or leak stops the program with a
# stack trace; leaks of the libraries in lsan.supp are not reported.
set -euo pipefail
aqui=$(cd "$(dirname "$0")" && pwd)
# intercept_tls_get_addr=0: clang 14's interceptor of __tls_get_addr can take
# a dynamic TLS block for an old glibc's header and crash the leak check's
# tracer at exit; Qt's libraries have dynamic TLS since the program loads
# its window layer's module.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0
export LSAN_OPTIONS=suppressions=$aqui/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec "$@"
