// SPDX-License-Identifier: GPL-3.0-or-later
// --help and --version print on standard output; --recordatorio switches the
// reminder of the next days (a notification every morning and at login) on
// (=si) or off (=no), or says what of it is installed and running.
// Mistakes go to standard error with status 2. The program's own switches
// (/F:, /D, ...) are not arguments of this kind.
#include "shell/opciones.h"

#include "comun/licencia.h"
#include "platform/os/os.h"
#include "shell/arranque.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

// Kept as a string literal, not a number, so the preprocessor can join it to the arguments, the
// help text and the messages. They all follow a change made here.
#define DIAS_RECORDATORIO "7"
// One string for the two writers of installed entries, OsEscribirTemporizador and
// OsEscribirAutoarranque. RecordatorioDeSesion passes the same two arguments as separate argv
// items, so a change of switches here has to be repeated there.
#define ARGUMENTOS_RECORDATORIO "--aviso /P:" DIAS_RECORDATORIO

// Printed with fputs, not as a format, so a percent sign added here would need no doubling.
static const char Ayuda[] = "Uso: festin [/F:NombArch.Ext] [/V:x] [/P:xx] [/D] [/S] [/M] [/?]\n"
                            "     festin --texto | --aviso [/F:NombArch.Ext] [/V:x] [/P:xx] [/D] [/S] [/M]\n"
                            "     festin --recordatorio[=si|=no|=sesion]\n"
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
                            "  /?, /h, /H       esta ayuda en una ventana\n"
                            "Tras /D, /S, /M, /P o la ayuda el programa termina, salvo que un /F:\n"
                            "posterior pida la ventana principal.\n"
                            "\n"
                            "  --texto            escribe los informes pedidos en la salida estándar (UTF-8):\n"
                            "                     el título y las líneas de cada uno, sin ventanas ni pantalla;\n"
                            "                     uno que no lista a nadie no escribe nada (con /V:S, su título)\n"
                            "  --aviso            cada informe que lista a alguien es una notificación del\n"
                            "                     escritorio, cuya acción «Ver» abre su ventana; las mismas\n"
                            "                     líneas se avisan una sola vez al día. Sin servicio de\n"
                            "                     notificaciones se abre la ventana del informe\n"
                            "  --recordatorio=si  cada mañana (un temporizador de systemd del usuario) y al\n"
                            "                     iniciar la sesión: festin --aviso /P:" DIAS_RECORDATORIO "\n"
                            "  --recordatorio=no  quita ese recordatorio\n"
                            "  --recordatorio=sesion  lo que corre al iniciar la sesión la entrada del\n"
                            "                     paquete: festin --aviso /P:" DIAS_RECORDATORIO " si está activado\n"
                            "  --recordatorio     dice qué está instalado y activo\n"
                            "  --help             muestra esta ayuda\n"
                            "  --version          muestra la versión\n"
                            "\n"
                            "Festin.AGD y su copia temporal Festin.TMP están en el directorio del programa\n"
                            "si se puede escribir en él; si no (una instalación en /usr), en\n"
                            "$XDG_DATA_HOME/zevizovozi, por omisión ~/.local/share/zevizovozi.\n"
                            "Estado de salida de --texto y --aviso: 0, o 1 si no se pudo leer el archivo de\n"
                            "datos o un interruptor dio un error.\n"
                            "Más detalles: man festin. Los contactos y los calendarios: festin-contactos --help\n";

// A string shorter than the prefix is no match and is not read past its end: with "-" against
// "--", strncmp stops at the terminator of the first.
static bool Empieza(const char* s, const char* prefijo)
{
    return std::strncmp(s, prefijo, std::strlen(prefijo)) == 0;
}

// Goes to stdout after a success and to stderr after a failure, so the caller chooses the stream.
// A path that cannot be had is left out without a word.
static void DecirRutas(FILE* f)
{
    char ruta[4096];
    if (OsRutaAutoarranque(ruta, sizeof ruta))
        std::fprintf(f, "  (%s)\n", ruta);
    if (OsRutaTemporizador(ruta, sizeof ruta))
        std::fprintf(f, "  (%s)\n", ruta);
}

// Told after a successful activation: the entries are written but there is nothing to start the
// timer with, which does not change the exit status of 0.
static void DecirSinSystemd()
{
    std::printf("No hay un systemd de usuario en marcha: hasta que lo haya, el recordatorio llega solo al\n"
                "iniciar la sesión.\n");
}

// Reads errno, so nothing that could change it may run between the failed call and this one. The
// argument is the infinitive that completes the sentence ("activar", "quitar"), and the result is
// the exit status, for callers to return directly.
static int FalloRecordatorio(const char* que)
{
    std::fprintf(stderr, "festin: no se pudo %s el recordatorio: %s\n", que, std::strerror(errno));
    DecirRutas(stderr);
    return 1;
}

static int ConsultarRecordatorio()
{
    // Either half alone counts as activated: with the login entry present and no timer, the report
    // says "sí" for the login and "no" for the mornings. Only when both are absent is the reminder
    // called off. The status is 0 in every case, so the answer is in the text alone.
    bool alEntrar = OsAutoarranqueActivo(), diario = OsTemporizadorInstalado();
    if (!alEntrar && !diario) {
        std::printf("El recordatorio está desactivado. Para activarlo: festin --recordatorio=si\n");
        return 0;
    }
    std::printf("El recordatorio está activado: los cumpleaños de los próximos " DIAS_RECORDATORIO
                " días, si hay alguno,\nen una notificación.\n");
    std::printf("  Al iniciar la sesión: %s\n", alEntrar ? "sí" : "no");
    // From the cheapest fact to the dearest: systemctl is asked only when a timer is installed and
    // a user systemd runs. Its is-active command exits with 0 for an active unit, hence the
    // comparison.
    if (!diario)
        std::printf("  Cada mañana: no\n");
    else if (!OsSystemdDeUsuario())
        std::printf("  Cada mañana: instalado, pero no hay un systemd de usuario en marcha\n");
    else
        std::printf("  Cada mañana: %s\n", OsSystemctl("is-active", true) == 0
                                               ? "sí, el temporizador está en marcha"
                                               : "instalado, el temporizador no está en marcha");
    DecirRutas(stdout);
    return 0;
}

// The program's own path, as a terminal can show it: control characters as "?".
static std::string ProgramaLegible()
{
    // Starts empty so that a call that writes nothing still leaves a terminated string to copy.
    char ruta[4096] = "";
    OsRutaPrograma(ruta, sizeof ruta);
    std::string legible = ruta;
    for (char& c : legible)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return legible;
}

// The timer first, whose units are the pickier, so that a path they cannot
// hold leaves nothing half done.
static int ActivarRecordatorio()
{
    if (!OsEscribirTemporizador("Recordatorio de cumpleaños de los próximos " DIAS_RECORDATORIO " días",
                                ARGUMENTOS_RECORDATORIO)) {
        // EILSEQ is the writer's answer for a program path the units cannot hold, which the user
        // can cure by moving the program; other errors get the general message with the system's
        // own text.
        if (errno != EILSEQ)
            return FalloRecordatorio("activar");
        std::fprintf(stderr,
                     "festin: no se puede activar el recordatorio: systemd no admite la ruta del programa,\n"
                     "  %s,\n  porque tiene comillas, una barra invertida, un salto de línea, un tabulador o\n"
                     "  letras que no están en UTF-8. Instale el programa en un directorio sin ellos.\n",
                     ProgramaLegible().c_str());
        return 1;
    }
    if (!OsEscribirAutoarranque("Recordatorio de cumpleaños",
                                "Avisa de los cumpleaños de los próximos " DIAS_RECORDATORIO " días, si hay alguno",
                                ARGUMENTOS_RECORDATORIO)) {
        // Removing the timer may overwrite errno, so the cause of the failed login entry is kept
        // and put back for FalloRecordatorio. The timer has to go because RecordatorioDeSesion
        // takes its presence as the sign that the reminder is on.
        int error = errno;
        OsBorrarTemporizador();
        errno = error;
        return FalloRecordatorio("activar");
    }
    bool systemd = OsSystemdDeUsuario();
    // The reload comes first so that systemd knows the unit just written before it is told to
    // start it; if it fails, the start is not tried. Unlike the failure above, this one leaves
    // both entries installed and returns 1.
    if (systemd && (OsSystemctl("daemon-reload", false) != 0 || OsSystemctl("start", true) != 0)) {
        std::fprintf(stderr, "festin: systemd no pudo poner en marcha el temporizador del recordatorio\n");
        DecirRutas(stderr);
        return 1;
    }
    std::printf("Recordatorio activado: cada mañana y al iniciar la sesión, una notificación con los\n"
                "cumpleaños de los próximos " DIAS_RECORDATORIO " días, si hay alguno.\n");
    if (!systemd)
        DecirSinSystemd();
    DecirRutas(stdout);
    return 0;
}

static int DesactivarRecordatorio()
{
    // Asked once and kept, so the stop before the removal and the reload after it go together. The
    // timer is stopped while its unit still exists, and a failed stop does not prevent the
    // removal.
    bool systemd = OsSystemdDeUsuario();
    if (systemd)
        OsSystemctl("stop", true);
    // Evaluation ends at the first removal that fails, so errno still belongs to it when
    // FalloRecordatorio reads it.
    if (!OsBorrarTemporizador() || !OsBorrarAutoarranque())
        return FalloRecordatorio("quitar");
    // After the removal, so that systemd forgets the units that are gone.
    if (systemd)
        OsSystemctl("daemon-reload", false);
    std::printf("Recordatorio desactivado.\n");
    return 0;
}

// The package's login entry runs this for every user: the reminder's report,
// for a user who turned the reminder on, and nothing for anybody else.
static int RecordatorioDeSesion(char* programa)
{
    // The installed timer doubles as the user's on switch. Silence and status 0 otherwise, since
    // this runs at logins of people who never asked for it.
    if (!OsTemporizadorInstalado())
        return 0;
    // Writable arrays because argv items are char*, which a string literal cannot initialize. The
    // count passed below is 3, leaving out the closing nullptr, as main's own argc does.
    char aviso[] = "--aviso", dias[] = "/P:" DIAS_RECORDATORIO;
    char* argumentos[] = {programa, aviso, dias, nullptr};
    return FestinMain(3, argumentos);
}

static int Recordatorio(const char* valor, char* programa)
{
    // A null value means the option came without "=", which only asks. Values are compared
    // exactly, so "SI" falls through to the error and status 2.
    if (valor == nullptr)
        return ConsultarRecordatorio();
    if (std::strcmp(valor, "sesion") == 0 || std::strcmp(valor, "sesión") == 0)
        return RecordatorioDeSesion(programa);
    if (std::strcmp(valor, "si") == 0 || std::strcmp(valor, "sí") == 0)
        return ActivarRecordatorio();
    if (std::strcmp(valor, "no") == 0)
        return DesactivarRecordatorio();
    std::fprintf(stderr, "festin: --recordatorio admite «=si», «=no» o «=sesion», no «=%s»\n", valor);
    return 2;
}

bool AtenderOpciones(int argc, char* argv[], int* estado)
{
    // The whole line is read before anything is done, so an unknown option stops the run wherever
    // it stands: "--recordatorio=si --foo" activates nothing.
    bool hay = false, ayuda = false, version = false, otros = false, conRecordatorio = false;
    int modos = 0;                        // --texto and --aviso, which the run itself follows
    const char* recordatorio = nullptr;   // the value after "=", if any
    for (int i = 1; i < argc; i++) {
        const char* a = argv[i];
        if (!Empieza(a, "--")) {
            // Anything without the double dash, such as /P:7 or a bare word. It is not judged
            // here, and matters only beside --recordatorio.
            otros = true;
            continue;
        }
        hay = true;
        if (std::strcmp(a, "--help") == 0) {
            ayuda = true;
        } else if (std::strcmp(a, "--version") == 0) {
            version = true;
        } else if (std::strcmp(a, "--texto") == 0 || std::strcmp(a, "--aviso") == 0) {
            // Counted rather than flagged, so that "--aviso --aviso" gives 2 and is refused just
            // like "--texto --aviso".
            modos++;
        } else if (std::strcmp(a, "--recordatorio") == 0 || Empieza(a, "--recordatorio=")) {
            conRecordatorio = true;
            // "--recordatorio" is 14 characters long, so index 14 holds either "=" or the
            // terminator, and the value begins at 15. It points into argv, with no copy. When the
            // option is repeated the last one decides, even a bare one, which resets the value to
            // null.
            recordatorio = a[14] == '=' ? a + 15 : nullptr;
        } else {
            std::fprintf(stderr, "festin: opción desconocida: %s\nPruebe «festin --help».\n", a);
            *estado = 2;
            return true;
        }
    }
    // Without a double-dash argument the status is left untouched and the run goes on to
    // FestinMain.
    if (!hay)
        return false;
    // The order of these branches is the precedence: help, then version, then the reminder.
    // "--version --recordatorio=si" prints the version and installs nothing.
    if (ayuda) {
        std::fputs(Ayuda, stdout);
        *estado = 0;
    } else if (version) {
        std::fputs("festin (Zevizovozi) " ZEVIZOVOZI_VERSION "\n", stdout);
        std::fputs(LineasLicencia, stdout);
        *estado = 0;
    } else if (conRecordatorio && (otros || modos > 0)) {
        std::fprintf(stderr, "festin: --recordatorio no se combina con otros argumentos\n");
        *estado = 2;
    } else if (conRecordatorio) {
        *estado = Recordatorio(recordatorio, argv[0]);
    } else if (modos > 1) {
        std::fprintf(stderr, "festin: --texto y --aviso no se combinan entre sí ni se repiten\n");
        *estado = 2;
    } else {
        return false;   // one of --texto and --aviso: the run goes on with the switches
    }
    return true;
}
