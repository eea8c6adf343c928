// SPDX-License-Identifier: GPL-3.0-or-later
// festin-contactos importar FILE --prueba of a vCard file of many cards
// (100,000 unless a second argument says otherwise, each of the shape phones
// export), beside the floor of the same command doing nothing
// (festin-contactos --version): its time and its peak memory, each run the
// child of the small launcher (lanzador.c) so that its peak is its own.
// Interleaved runs, medians. The import reads the file in one pass, so its
// peak above the floor should be no more than the file's size: it ends 1
// when it is more.
//   importacion build/festin-contactos [cards] [runs]
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Medida {
    double segundos = 0;
    long picoKb = 0;
    bool bien = false;
};

// One run of argv through the launcher, its output to /dev/null.
Medida Correr(const std::string& lanzador, std::vector<std::string> argv)
{
    Medida m;
    int tubo[2];
    if (pipe(tubo) != 0)
        return m;
    pid_t pid = fork();
    if (pid == 0) {
        int nulo = open("/dev/null", O_WRONLY);
        dup2(nulo, 1);
        dup2(nulo, 2);
        dup2(tubo[1], 3);
        std::vector<char*> a{const_cast<char*>(lanzador.c_str())};
        for (std::string& s : argv)
            a.push_back(s.data());
        a.push_back(nullptr);
        execv(a[0], a.data());
        _exit(127);
    }
    close(tubo[1]);
    std::string dicho;
    char buf[256];
    for (ssize_t n; (n = read(tubo[0], buf, sizeof buf)) > 0;)
        dicho.append(buf, static_cast<std::size_t>(n));
    close(tubo[0]);
    waitpid(pid, nullptr, 0);
    long long inicio = 0, fin = 0;
    int hijo = 0, estado = 0;
    if (std::sscanf(dicho.c_str(), "pid %d %lld\nfin %d %lld %ld", &hijo, &inicio, &estado, &fin, &m.picoKb) == 5) {
        m.segundos = static_cast<double>(fin - inicio) / 1e9;
        m.bien = WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
    }
    return m;
}

template <typename T>
T Mediana(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}   // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s festin-contactos [tarjetas] [veces]\n", argv[0]);
        return 2;
    }
    std::string comando = argv[1];
    int tarjetas = argc > 2 ? std::atoi(argv[2]) : 100000, veces = argc > 3 ? std::atoi(argv[3]) : 5;
    std::string yo = argv[0], lanzador = yo.substr(0, yo.rfind('/') + 1) + "lanzador";

    char plantilla[] = "/tmp/zevizovozi-importacion-XXXXXX";
    if (mkdtemp(plantilla) == nullptr)
        return 1;
    std::string dir = plantilla, vcf = dir + "/agenda.vcf", datos = dir + "/Festin.AGD";
    long largo = 0;
    {
        std::FILE* f = std::fopen(vcf.c_str(), "wb");
        if (f == nullptr)
            return 1;
        for (int i = 0; i < tarjetas; i++)
            largo += std::fprintf(f,
                                  "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Nombre%06d Apellido\r\nN:Apellido;Nombre%06d;;;\r\n"
                                  "BDAY:19%02d-%02d-%02d\r\nEND:VCARD\r\n",
                                  i, i, 30 + i % 70, 1 + i % 12, 1 + i % 28);
        std::fclose(f);
    }

    std::vector<double> tSuelo, tImportar;
    std::vector<long> pSuelo, pImportar;
    bool bien = true;
    for (int v = 0; v < veces; v++) {
        Medida s = Correr(lanzador, {comando, "--version"});
        Medida i = Correr(lanzador, {comando, "importar", vcf, "--datos", datos, "--prueba"});
        bien = bien && s.bien && i.bien;
        tSuelo.push_back(s.segundos);
        pSuelo.push_back(s.picoKb);
        tImportar.push_back(i.segundos);
        pImportar.push_back(i.picoKb);
    }
    unlink(vcf.c_str());
    rmdir(dir.c_str());
    if (!bien) {
        std::fprintf(stderr, "a run failed: no figures\n");
        return 1;
    }

    double kbArchivo = static_cast<double>(largo) / 1024;
    long suelo = Mediana(pSuelo), pico = Mediana(pImportar);
    std::printf("file: %d cards, %.1f MiB\n", tarjetas, kbArchivo / 1024);
    std::printf("%-28s %10s %12s\n", "", "time (s)", "peak (MiB)");
    std::printf("%-28s %10.3f %12.1f\n", "floor: --version", Mediana(tSuelo), suelo / 1024.0);
    std::printf("%-28s %10.3f %12.1f\n", "importar FILE --prueba", Mediana(tImportar), pico / 1024.0);
    std::printf("import peak above the floor: %.1f MiB, %.2fx the file's size (at most 1.00x)\n",
                (pico - suelo) / 1024.0, (pico - suelo) / kbArchivo);
    return pico - suelo <= kbArchivo ? 0 : 1;
}
