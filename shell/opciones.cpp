// --help and --version print on standard output; --recordatorio switches the
// next-days report at login on (=si) or off (=no), or says whether it is on.
// Mistakes go to standard error with status 2. The program's own switches
// (/F:, /D, ...) are not arguments of this kind.
#include "shell/opciones.h"

#include "comun/licencia.h"
#include "platform/os/os.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#define DIAS_RECORDATORIO "7"

static const char Ayuda[] = "Uso: festin [/F:NombArch.Ext] [/V:x] [/P:xx] [/D] [/S] [/M] [/?]\n"
                            "     festin --recordatorio[=si|=no]\n"
                            "     festin --help | --version\n"
                            "\n"
                            "Registro de cumpleaños. Sin argumentos abre la ventana principal sobre el\n"
                            "archivo de datos Festin.AGD.\n"
                            "\n"
                            "Interruptores del programa, aplicados en el orden dado (también con «-»):\n"
                            "  /F:NombArch.Ext  abre la ventana principal sobre ese archivo; «/» separa\n"
                            "                   directorios: /F:/home/ana/cumples.agd\n"
                            "  /V:S             los informes siguientes aparecen aunque no listen a nadie\n"
                            "  /V:N             un informe que no lista a nadie no aparece (por omisión)\n"
                            "  /D               cumpleaños del día\n"
                            "  /S               cumpleaños de la semana\n"
                            "  /M               cumpleaños del mes\n"
                            "  /P:xx            cumpleaños de los próximos xx días (de 1 a 180)\n"
                            "  /?               esta ayuda en una ventana\n"
                            "Tras /D, /S, /M, /P o /? el programa termina, salvo que un /F: posterior\n"
                            "pida la ventana principal.\n"
                            "\n"
                            "  --recordatorio=si  al iniciar la sesión, muestra los cumpleaños de los\n"
                            "                     próximos " DIAS_RECORDATORIO " días (solo si hay alguno)\n"
                            "  --recordatorio=no  quita ese recordatorio\n"
                            "  --recordatorio     dice si está activado\n"
                            "  --help             muestra esta ayuda\n"
                            "  --version          muestra la versión\n"
                            "\n"
                            "Festin.AGD y su copia temporal Festin.TMP están en el directorio del programa\n"
                            "si se puede escribir en él; si no (una instalación en /usr), en\n"
                            "$XDG_DATA_HOME/zevizovozi, por omisión ~/.local/share/zevizovozi.\n"
                            "Más detalles: man festin\n";

static bool Empieza(const char* s, const char* prefijo)
{
    return std::strncmp(s, prefijo, std::strlen(prefijo)) == 0;
}

static void DecirRuta(FILE* f)
{
    char ruta[4096];
    if (OsRutaAutoarranque(ruta, sizeof ruta))
        std::fprintf(f, "  (%s)\n", ruta);
}

static int Recordatorio(const char* valor)
{
    if (valor == nullptr) {
        bool activo = OsAutoarranqueActivo();
        std::printf(activo ? "El recordatorio está activado: al iniciar la sesión se muestran los cumpleaños\n"
                             "de los próximos " DIAS_RECORDATORIO " días, si hay alguno.\n"
                           : "El recordatorio está desactivado. Para activarlo: festin --recordatorio=si\n");
        if (activo)
            DecirRuta(stdout);
        return 0;
    }
    if (std::strcmp(valor, "si") == 0 || std::strcmp(valor, "sí") == 0) {
        if (!OsEscribirAutoarranque("Recordatorio de cumpleaños",
                                    "Muestra los cumpleaños de los próximos " DIAS_RECORDATORIO " días, si hay alguno",
                                    "/P:" DIAS_RECORDATORIO)) {
            std::fprintf(stderr, "festin: no se pudo activar el recordatorio: %s\n", std::strerror(errno));
            DecirRuta(stderr);
            return 1;
        }
        std::printf("Recordatorio activado: al iniciar la sesión se mostrarán los cumpleaños de los\n"
                    "próximos " DIAS_RECORDATORIO " días, si hay alguno.\n");
        DecirRuta(stdout);
        return 0;
    }
    if (std::strcmp(valor, "no") == 0) {
        if (!OsBorrarAutoarranque()) {
            std::fprintf(stderr, "festin: no se pudo quitar el recordatorio: %s\n", std::strerror(errno));
            DecirRuta(stderr);
            return 1;
        }
        std::printf("Recordatorio desactivado.\n");
        return 0;
    }
    std::fprintf(stderr, "festin: --recordatorio admite «=si» o «=no», no «=%s»\n", valor);
    return 2;
}

bool AtenderOpciones(int argc, char* argv[], int* estado)
{
    bool hay = false, ayuda = false, version = false, otros = false;
    const char* recordatorio = nullptr;   // the value after "=", if any
    for (int i = 1; i < argc; i++) {
        const char* a = argv[i];
        if (!Empieza(a, "--")) {
            otros = true;
            continue;
        }
        hay = true;
        if (std::strcmp(a, "--help") == 0) {
            ayuda = true;
        } else if (std::strcmp(a, "--version") == 0) {
            version = true;
        } else if (std::strcmp(a, "--recordatorio") == 0 || Empieza(a, "--recordatorio=")) {
            recordatorio = a[14] == '=' ? a + 15 : nullptr;
        } else {
            std::fprintf(stderr, "festin: opción desconocida: %s\nPruebe «festin --help».\n", a);
            *estado = 2;
            return true;
        }
    }
    if (!hay)
        return false;
    if (ayuda) {
        std::fputs(Ayuda, stdout);
        *estado = 0;
    } else if (version) {
        std::fputs("festin (Zevizovozi) " ZEVIZOVOZI_VERSION "\n", stdout);
        std::fputs(LineasLicencia, stdout);
        *estado = 0;
    } else if (otros) {
        std::fprintf(stderr, "festin: --recordatorio no se combina con otros argumentos\n");
        *estado = 2;
    } else {
        *estado = Recordatorio(recordatorio);
    }
    return true;
}
