// SPDX-License-Identifier: GPL-3.0-or-later
// The whole run, in order: today's date, the program's own directory as the
// home of the temporary copy, the window side, the default data file, the
// switches, then the main window when they leave AndarIngreso set. A run
// that cannot have its data directory ends with status 1; one whose reports
// go to the terminal or to a notification never enters the main window.
#include "shell/arranque.h"

#include "comun/avisos.h"
#include "mainwin/principal.h"
#include "platform/cp850.h"
#include "shell/sin_ventana.h"
#include "shell/ventana.h"
#include "store/bloqueo.h"
#include "store/ficha.h"
#include "store/nombres.h"
#include "store/temporal.h"

int FestinMain(int argc, char* argv[])
{
    ReiniciarGlobales();
    // The screen size is read when the first window is placed, not here: a
    // report that lists nobody then ends without ever starting the toolkit.
    const char* modo = ModoSinVentana(argc, argv);
    PmCajasEnTerminal(modo != nullptr);
    if (modo != nullptr)
        EmpezarSinVentana(modo);
    OsHoy(&Fecha);
    bool directorioValido = TomarDirectorioPrograma();
    InicializarVentana();
    if (!directorioValido) {
        // The default data file and the temporary copy live there: without
        // it nothing can be loaded or guarded.
        Avisar(hwndFrame, "No se puede usar el directorio de datos del programa: no se pudo crear o no "
                          "se puede entrar en él.\n"
                          "Los datos van en el directorio del programa o, si no se puede escribir en "
                          "él, en $XDG_DATA_HOME/zevizovozi (~/.local/share/zevizovozi)."_850);
        FinalizarVentana();
        return 1;
    }
    AbrirArchivo();

    if (argc <= 1)
        AndarIngreso = 1;
    else
        for (int i = 1; i < argc; i++)
            AplicarArgumento(argv[i]);

    // The main window edits its file alone; a second one on the same file
    // shows it read-only, or nothing. A run without windows never enters it.
    if (modo != nullptr)
        AndarIngreso = 0;
    if (AndarIngreso) {
        RevisarTmp();
        AndarIngreso = EditarArchivoDatos() ? 1 : 0;
    }
    if (AndarIngreso) {
        CerrarFestinDlg = 0;
        MostrarFichaCargada = MostrarFicha;
        CrearControles();
        MostrarFicha();
        CicloDeMensajes();
    }
    SoltarBloqueos();
    FinalizarVentana();
    return modo != nullptr ? EstadoSinVentana() : 0;
}
