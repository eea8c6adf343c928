// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own costs beside their floors, measured in one run with the
// repetitions of all of them interleaved at random: each report query on a
// full table (452 records), with the report window hidden (as it is filled
// before it is shown) and shown as ~Anterior and ~Siguiente fill it, its
// title and lines changing every time; the load, the save and the temporary
// copy of the data file. The floors: a plain loop writing the same lines with
// snprintf; the same lines into a bare QListWidget, emptied and filled anew;
// read() of the same bytes; write, fsync, rename and the directory's fsync of
// them, as the program saves. The scratch directory goes at the end.
// After Google Benchmark's own table, the medians and their ratios.
//   consultas [Google Benchmark's options]   (offscreen unless QT_QPA_PLATFORM says otherwise)
#include "comun/avisos.h"
#include "comun/cadenas.h"
#include "comun/globales.h"
#include "platform/cp850.h"
#include "platform/pm/pm.h"
#include "reports/consulta.h"
#include "resources/recursos.h"
#include "shell/ventana.h"
#include "store/ficha.h"
#include "store/nombres.h"
#include "store/temporal.h"

#include <QApplication>
#include <QListWidget>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Today is Tuesday 5 March 1996.
const dosdate_t Hoy = {5, 3, 1996, 2};

std::string Carpeta;   // the scratch directory that holds the data file

// 452 records, their birthdays spread over the year, in table order.
void LlenarTablaCompleta()
{
    static const int dias[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    Regs = MAXFICHAS - 1;
    for (int i = 0; i < MAXFICHAS; i++) {
        int delAnio = i * 366 / MAXFICHAS, mes = 0;
        while (delAnio >= dias[mes])
            delAnio -= dias[mes++];
        tFicha& f = Ficha[i];
        std::snprintf(f.Nom, sizeof f.Nom, "Nombre%03d Segundo", i);
        std::snprintf(f.Ape, sizeof f.Ape, "Apellido%03d Otro", i);
        f.FDia = static_cast<signed char>(delAnio + 1);
        f.FMes = static_cast<signed char>(mes + 1);
        f.FAnio = 1930 + (i * 7) % 66;
    }
    std::sort(Ficha, Ficha + MAXFICHAS, [](const tFicha& a, const tFicha& b) {
        return a.FMes != b.FMes ? a.FMes < b.FMes : a.FDia != b.FDia ? a.FDia < b.FDia : a.FAnio < b.FAnio;
    });
    FichaActual = 0;
}

struct Consulta {
    const char* nombre;
    int tipo, dia, mes, anio, prox;
};
const Consulta Consultas[] = {
    {"dia", IDM_FESTIN_DIA, 5, 3, 1996, 0},      {"semana", IDM_FESTIN_SEMANA, 3, 3, 1996, 0},
    {"mes", IDM_FESTIN_MES, 1, 3, 1996, 0},      {"prox1", IDM_FESTIN_PROX, 5, 3, 1996, 1},
    {"prox30", IDM_FESTIN_PROX, 5, 3, 1996, 30}, {"prox180", IDM_FESTIN_PROX, 5, 3, 1996, 180},
};

int Consultar(const Consulta& c)
{
    FestinParam = c.tipo;
    DiaFestinDlg = static_cast<signed char>(c.dia);
    MesFestinDlg = static_cast<signed char>(c.mes);
    AnioFestinDlg = c.anio;
    return ConsultarFestin(c.prox);
}

// The lines the query put into the list, as Qt shows them.
QStringList LineasDe(const Consulta& c)
{
    HWND lista = WinWindowFromID(hwndFestinDlg, IDC_FESTIN_LISTA);
    Consultar(c);
    QStringList r;
    char linea[LARGO_LINEA];
    for (LONG i = 0, n = LONGFROMMR(WinSendMsg(lista, LM_QUERYITEMCOUNT, MPVOID, MPVOID)); i < n; i++) {
        WinSendMsg(lista, LM_QUERYITEMTEXT, MPFROM2SHORT(i, sizeof linea), MPFROMP(linea));
        QString l;
        for (const char* c = linea; *c != '\0'; c++)
            l.append(QChar(static_cast<char16_t>(Cp850AUnicode(static_cast<unsigned char>(*c)))));
        r.append(l);
    }
    return r;
}

HWND Reporte(bool mostrado)
{
    static HWND oculto = 0, visible = 0;
    HWND& h = mostrado ? visible : oculto;
    if (h == 0) {
        h = WinLoadDlg(HWND_DESKTOP, hwndClient, FestinDlgProc, NULLHANDLE, IDD_FESTIN, nullptr);
        if (mostrado)
            WinSetWindowPos(h, HWND_TOP, 0, 0, 0, 0, SWP_SHOW);
    }
    return h;
}

void BM_ConsultaOculta(benchmark::State& estado, Consulta c)
{
    hwndFestinDlg = Reporte(false);
    for (auto _ : estado)
        benchmark::DoNotOptimize(Consultar(c));
}

// The shown query as ~Anterior and ~Siguiente run it: every other time a
// year earlier, so the title and every line's age change, as they do there.
// (The same query again would give the list its own texts back, which no
// floor that fills a list anew can be compared with.)
void BM_ConsultaCambiante(benchmark::State& estado, Consulta c)
{
    hwndFestinDlg = Reporte(true);
    Consulta antes = c;
    antes.anio--;
    bool otra = false;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(Consultar(otra ? antes : c));
        otra = !otra;
    }
}

// The same lines, written by a loop that knows nothing of the layer.
void BM_SueloLineas(benchmark::State& estado, Consulta c)
{
    hwndFestinDlg = Reporte(false);
    QStringList lineas = LineasDe(c);
    std::vector<int> largos;
    for (const QString& l : lineas)
        largos.push_back(static_cast<int>(l.size()));
    std::vector<std::string> hechas(largos.size());
    for (auto _ : estado) {
        for (std::size_t i = 0; i < largos.size(); i++) {
            const tFicha& f = Ficha[i % MAXFICHAS];
            char linea[LARGO_LINEA];
            int n = std::snprintf(linea, sizeof linea, "%.32s %.32s festin %d años el Lunes %02d/%02d/%d", f.Nom, f.Ape,
                                  static_cast<int>(Hoy.year - f.FAnio), f.FDia, f.FMes, 1996);
            hechas[i].assign(linea, static_cast<std::size_t>(std::min(n, largos[i])));
        }
        benchmark::DoNotOptimize(hechas.data());
    }
}

// The same lines into a bare QListWidget, emptied first, with updates off.
void BM_SueloLista(benchmark::State& estado, Consulta c)
{
    hwndFestinDlg = Reporte(false);
    QStringList lineas = LineasDe(c);
    static QListWidget* lista = nullptr;
    if (lista == nullptr) {
        lista = new QListWidget;
        lista->resize(500, 100);
        lista->show();
    }
    for (auto _ : estado) {
        lista->setUpdatesEnabled(false);
        lista->clear();
        for (const QString& l : lineas)
            lista->addItem(l);
        lista->setUpdatesEnabled(true);
    }
}

// The program's own ways with the data file.
void BM_Cargar(benchmark::State& estado)
{
    bool demasiadas = false;
    for (auto _ : estado)
        benchmark::DoNotOptimize(LeerArchivoDatos(&demasiadas));
}

void BM_Guardar(benchmark::State& estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(EscribirArchivoDatos());
}

void BM_Temporal(benchmark::State& estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(GuardarTemp());
}

// What the host itself takes for the same bytes.
void BM_SueloLeer(benchmark::State& estado)
{
    std::string ruta = Carpeta + "/Festin.AGD";
    static char bytes[sizeof Ficha + 1];
    for (auto _ : estado) {
        int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
        benchmark::DoNotOptimize(::read(fd, bytes, sizeof bytes));
        ::close(fd);
    }
}

// Written beside ruta, flushed, renamed over it and the rename flushed with
// the directory, as the program saves.
void Escribir(const std::string& ruta, const void* datos, std::size_t n)
{
    std::string nuevo = ruta + ".nuevo";
    int fd = ::open(nuevo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (::write(fd, datos, n) != static_cast<ssize_t>(n))
        std::abort();
    ::fsync(fd);
    ::close(fd);
    ::rename(nuevo.c_str(), ruta.c_str());
    int dir = ::open(Carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(dir);
    ::close(dir);
}

void BM_SueloGuardar(benchmark::State& estado)
{
    for (auto _ : estado)
        Escribir(Carpeta + "/suelo.AGD", Ficha, sizeof Ficha);
}

void BM_SueloTemporal(benchmark::State& estado)
{
    std::vector<char> copia(sizeof NombArch + sizeof Extension + sizeof Ficha);
    for (auto _ : estado)
        Escribir(Carpeta + "/suelo.TMP", copia.data(), copia.size());
}

// Each measure beside its floor: the name of both and what the ratio means.
struct Par {
    std::string medida, suelo;
};

std::vector<Par>& Pares()
{
    static std::vector<Par> p;
    return p;
}

void Registrar()
{
    for (const Consulta& c : Consultas) {
        std::string n = c.nombre;
        benchmark::RegisterBenchmark(("consulta_oculta/" + n).c_str(), BM_ConsultaOculta, c);
        benchmark::RegisterBenchmark(("suelo_lineas/" + n).c_str(), BM_SueloLineas, c);
        benchmark::RegisterBenchmark(("suelo_lista/" + n).c_str(), BM_SueloLista, c);
        benchmark::RegisterBenchmark(("consulta_cambiante/" + n).c_str(), BM_ConsultaCambiante, c);
        Pares().push_back({"consulta_oculta/" + n, "suelo_lineas/" + n});
        Pares().push_back({"consulta_cambiante/" + n, "suelo_lista/" + n});
    }
    benchmark::RegisterBenchmark("cargar", BM_Cargar);
    benchmark::RegisterBenchmark("suelo_leer", BM_SueloLeer);
    benchmark::RegisterBenchmark("guardar", BM_Guardar);
    benchmark::RegisterBenchmark("suelo_guardar", BM_SueloGuardar);
    benchmark::RegisterBenchmark("temporal", BM_Temporal);
    benchmark::RegisterBenchmark("suelo_temporal", BM_SueloTemporal);
    Pares().push_back({"cargar", "suelo_leer"});
    Pares().push_back({"guardar", "suelo_guardar"});
    Pares().push_back({"temporal", "suelo_temporal"});
}

// Google Benchmark's table, and the medians kept for the ratios.
class Informe : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> medianas;   // ns of real time
    void ReportRuns(const std::vector<Run>& corridas) override
    {
        for (const Run& r : corridas)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medianas[r.run_name.str()] = r.GetAdjustedRealTime() * 1e9
                                             / benchmark::GetTimeUnitMultiplier(r.time_unit);
        ConsoleReporter::ReportRuns(corridas);
    }
};

// The program's directory, the data file in it and the window side, as a run
// of the program has them before a report opens.
void Preparar(int argc, char* argv[])
{
    char plantilla[] = "/tmp/zevizovozi-bench-XXXXXX";
    if (mkdtemp(plantilla) == nullptr) {
        std::perror("consultas: mkdtemp");
        std::exit(1);
    }
    Carpeta = plantilla;
    setenv("XDG_CACHE_HOME", Carpeta.c_str(), 1);   // the user's own cache stays as it was
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    new QApplication(argc, argv);
    std::string archivo = "C:" + Carpeta + "/Festin.AGD";
    std::replace(archivo.begin(), archivo.end(), '/', '\\');
    DeterminarDrvPath(archivo.c_str());
    CopiarTexto(DriveTemporal, sizeof DriveTemporal, Drive);
    CopiarTexto(PathTemporal, sizeof PathTemporal, Path);
    Fecha = Hoy;
    LeerTamanoPantalla();
    InicializarVentana();
    LlenarTablaCompleta();
    EscribirArchivoDatos();
}

}   // namespace

int main(int argc, char* argv[])
{
    // Interleaved repetitions, medians only, unless the options say otherwise.
    std::vector<char*> args(argv, argv + argc);
    static char repeticiones[] = "--benchmark_repetitions=10";
    static char tiempo[] = "--benchmark_min_time=0.2";
    static char mezcla[] = "--benchmark_enable_random_interleaving=true";
    static char agregados[] = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, {repeticiones, tiempo, mezcla, agregados});
    int n = static_cast<int>(args.size());
    Preparar(argc, argv);
    benchmark::Initialize(&n, args.data());
    Registrar();
    Informe informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("\n%-26s %12s %-22s %12s %8s\n", "medida", "mediana", "suelo", "mediana", "veces");
    for (const Par& p : Pares()) {
        auto m = informe.medianas.find(p.medida), s = informe.medianas.find(p.suelo);
        if (m == informe.medianas.end() || s == informe.medianas.end() || s->second <= 0)
            continue;
        std::printf("%-26s %9.1f us %-22s %9.1f us %7.2fx\n", p.medida.c_str(), m->second / 1e3, p.suelo.c_str(),
                    s->second / 1e3, m->second / s->second);
    }
    benchmark::Shutdown();
    std::filesystem::remove_all(Carpeta);
    return 0;
}
