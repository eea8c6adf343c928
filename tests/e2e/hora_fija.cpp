// Preloaded into the program by the end-to-end tests where libfaketime cannot
// be (it deadlocks against AddressSanitizer's start-up): time() answers the
// moment given in ZEVIZOVOZI_HORA (seconds since the epoch) plus the time
// run since the program started. Only the program's date comes from time();
// everything else keeps the real clock.
#include <cstdlib>
#include <ctime>

extern "C" std::time_t time(std::time_t* t)
{
    static const char* hora = std::getenv("ZEVIZOVOZI_HORA");
    static timespec inicio{};
    if (inicio.tv_sec == 0)
        clock_gettime(CLOCK_MONOTONIC, &inicio);
    timespec ahora{};
    clock_gettime(CLOCK_MONOTONIC, &ahora);
    std::time_t r = hora != nullptr ? static_cast<std::time_t>(std::atoll(hora)) + (ahora.tv_sec - inicio.tv_sec)
                                    : static_cast<std::time_t>(-1);
    if (hora == nullptr) {
        timespec real{};
        clock_gettime(CLOCK_REALTIME, &real);
        r = real.tv_sec;
    }
    if (t != nullptr)
        *t = r;
    return r;
}
