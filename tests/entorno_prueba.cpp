// Runs before every other static initialiser of a test program, so that the
// window layer, which may start Qt while the program's globals are being
// initialised, comes up on the offscreen platform, also when the test list
// is read at build time.
#include <cstdlib>

namespace {
struct EntornoPrueba {
    EntornoPrueba() { setenv("QT_QPA_PLATFORM", "offscreen", 0); }
};
EntornoPrueba entorno __attribute__((init_priority(101)));
}
