// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the programs by the end-to-end tests of a sanitizer build,
// where libfaketime cannot be (it deadlocks against AddressSanitizer's
// start-up), and into a program started by a launcher that ends before it
// (libfaketime's shared memory goes with the process that made it). It takes
// libfaketime's FAKETIME="@YYYY-MM-DD HH:MM:SS" and fixes time() alone: that
// local moment plus the time run since the first call. Only the programs'
// date comes from time(); every other clock is real.
#include <cstdlib>
#include <ctime>

extern "C" std::time_t time(std::time_t* t)
{
    static std::time_t base = [] {
        const char* fecha = std::getenv("FAKETIME");
        std::tm local{};
        if (fecha == nullptr || fecha[0] != '@' || strptime(fecha + 1, "%Y-%m-%d %H:%M:%S", &local) == nullptr)
            return static_cast<std::time_t>(-1);
        local.tm_isdst = -1;
        return std::mktime(&local);
    }();
    static timespec inicio = [] {
        timespec ahora{};
        clock_gettime(CLOCK_MONOTONIC, &ahora);
        return ahora;
    }();
    timespec ahora{};
    std::time_t r = 0;
    if (base == static_cast<std::time_t>(-1)) {
        clock_gettime(CLOCK_REALTIME, &ahora);
        r = ahora.tv_sec;
    } else {
        clock_gettime(CLOCK_MONOTONIC, &ahora);
        r = base + (ahora.tv_sec - inicio.tv_sec);
    }
    if (t != nullptr)
        *t = r;
    return r;
}
