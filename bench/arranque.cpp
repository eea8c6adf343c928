// Start-up time of the program: runs "Festin /D" (today's report of the
// default data file, which is not shown when it lists nobody) a number of
// times and prints the mean wall time of one run. Needs a display, or
// QT_QPA_PLATFORM=offscreen.
//   arranque <path to Festin> [runs]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "uso: arranque <Festin> [corridas]\n");
        return 2;
    }
    int corridas = argc > 2 ? std::atoi(argv[2]) : 20;
    if (corridas < 1)
        corridas = 1;
    std::string orden = std::string("'") + argv[1] + "' /D";
    auto inicio = std::chrono::steady_clock::now();
    for (int i = 0; i < corridas; i++)
        if (std::system(orden.c_str()) != 0) {
            std::fprintf(stderr, "la corrida %d falló\n", i + 1);
            return 1;
        }
    std::chrono::duration<double, std::milli> total = std::chrono::steady_clock::now() - inicio;
    std::printf("%d corridas, %.1f ms por arranque\n", corridas, total.count() / corridas);
    return 0;
}
