// SPDX-License-Identifier: GPL-3.0-or-later
// The data file's loader on any bytes, then the four queries over what it
// loaded and a save round trip. The record count follows the file's length,
// the table holds the file's bytes, the queries leave the table and the
// cursor as they found them and list as many lines as they say, every step
// of a report lands on a date of the calendar, and saving writes back exactly
// the records loaded.
#include "fuzz/fuzz.h"

#include "comun/globales.h"
#include "fuzz/sin_pantalla.h"
#include "reports/consulta.h"
#include "resources/recursos.h"
#include "store/ficha.h"

#include <algorithm>
#include <cstring>

static void Consultar(Lector* l)
{
    static const int Tipos[4] = {IDM_FESTIN_DIA, IDM_FESTIN_SEMANA, IDM_FESTIN_MES, IDM_FESTIN_PROX};
    const std::string antes = BytesTabla();
    const int regs = Regs, actual = FichaActual;
    for (int tipo : Tipos) {
        FestinParam = tipo;
        MesFestinDlg = static_cast<signed char>(l->Entre(1, 12));
        AnioFestinDlg = l->Entre(1, 9999);
        DiaFestinDlg = static_cast<signed char>(1 + l->Byte() % 28);
        int prox = l->Entre(1, 180);
        for (int paso = 0; paso < 3; paso++) {
            int lineas = ConsultarFestin(prox);
            Comprobar(lineas >= 0 && lineas <= Regs + 1, "a query lists at most every record");
            // Counted in the window table: the list's widget need not exist.
            HWND lista = WinWindowFromID(hwndFestinDlg, IDC_FESTIN_LISTA);
            Comprobar(LONGFROMMR(WinSendMsg(lista, LM_QUERYITEMCOUNT, MPVOID, MPVOID)) == lineas,
                      "a query lists as many lines as it counts");
            Comprobar(Regs == regs && FichaActual == actual && BytesTabla() == antes,
                      "a query leaves the table and its cursor");
            if (tipo == IDM_FESTIN_SEMANA || tipo == IDM_FESTIN_PROX)
                Comprobar(FechaValida(DiaFinal, MesFinal, AnioFinal), "the last day of a range is a date");
            MoverFechaFestin(l->Byte() % 2 == 0);
            Comprobar(FechaValida(DiaFestinDlg, MesFestinDlg, AnioFestinDlg), "a report step lands on a date");
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    Corrida corrida;
    hwndFestinDlg = WinLoadDlg(HWND_DESKTOP, hwndClient, FestinDlgProc, NULLHANDLE, IDD_FESTIN, nullptr);
    EscribirArchivo("Festin.AGD", datos, n);
    AbrirArchivo();
    const std::size_t fichas = std::min<std::size_t>(n / sizeof(tFicha), MAXFICHAS);
    Comprobar(Regs + 1 == static_cast<int>(fichas), "the record count follows the file's length");
    Comprobar(FichaActual == 0, "a loaded file shows its first record");
    Comprobar(BytesTabla() == std::string(reinterpret_cast<const char*>(datos), fichas * sizeof(tFicha)),
              "the table holds the file's records");
    Comprobar(Inesperadas().size() == (n / sizeof(tFicha) > MAXFICHAS ? 1u : 0u),
              "a file of more records than the table is told, once, and only then");

    // The bytes of the file also choose the queries' dates.
    Lector l{datos, n};
    Consultar(&l);

    const std::string cargado = BytesTabla();
    Comprobar(GuardarDefinitivo(), "the loaded table is saved");
    Comprobar(LeerArchivo("Festin.AGD") == cargado, "the saved file holds the records loaded");
    AbrirArchivo();
    Comprobar(BytesTabla() == cargado, "the saved file loads as the same table");
    return 0;
}
