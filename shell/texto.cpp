// SPDX-License-Identifier: GPL-3.0-or-later
// --texto: each report printed on standard output as its window would show
// it, the title first and then its lines, a blank line between reports; a
// report that lists nobody prints nothing, or its title alone where /V:S
// asks for empty reports to be shown.
#include "shell/sin_ventana.h"

#include "reports/festin.h"

#include <cstdio>

static bool Impreso;   // a report was printed before this one

void EmpezarTexto()
{
    Impreso = false;
}

void ImprimirFestin(const tInformeLeido* informe, int)
{
    if (!ComprobarDatosLeidos() || (informe->Lineas == 0 && CerrarFestinDlg))
        return;
    std::string texto = Impreso ? "\n" : "";
    texto += Utf8DeCp850(informe->Titulo) + "\n";
    for (int i = 0; i < informe->Lineas; i++)
        texto += Utf8DeCp850(informe->Linea[i]) + "\n";
    std::fputs(texto.c_str(), stdout);
    std::fflush(stdout);
    Impreso = true;
}
