// SPDX-License-Identifier: GPL-3.0-or-later
// A whole editing session in the main window, decoded from the input: new and
// edited records typed into the edit dialog (dates valid or not, accepted or
// cancelled), deletions confirmed or not, next and previous, a report opened
// and stepped back and forth, saves. After every step the table is in order,
// every name ends inside its field, the cursor lies in the table, a change
// leaves the temporary copy holding exactly the table, every report step lands
// on a date, and a save writes exactly the table.
#include "fuzz/fuzz.h"

#include "comun/globales.h"
#include "fuzz/sin_pantalla.h"
#include "mainwin/principal.h"
#include "resources/recursos.h"
#include "store/ficha.h"

#include <cstring>
#include <string>

namespace {

// The characters typed: ASCII and some of the code page 850 letters, up to 40
// of them, of which the entry field keeps its 32.
std::string TextoEscrito(Lector* l)
{
    static const char Letras[] = "\xa0\x82\xa1\xa2\xa3\xa4\xa5\x81\x9a\x80";   // á é í ó ú ñ Ñ ü Ü Ç
    std::string cp850;
    int largo = l->Entre(0, 40);
    for (int i = 0; i < largo; i++) {
        std::uint8_t b = l->Byte();
        cp850 += b % 8 == 0 ? Letras[b / 8 % (sizeof Letras - 1)] : static_cast<char>(32 + b % 95);
    }
    return cp850;
}

void Comando(USHORT id)
{
    WinSendMsg(hwndClient, WM_COMMAND, MPFROMSHORT(id), MPVOID);
}

// The copy is the table, with the data file's name.
void CopiaEsLaTabla()
{
    std::string copia = LeerArchivo("Festin.TMP");
    Comprobar(copia.size() == 38 + BytesTabla().size() && copia.compare(38, std::string::npos, BytesTabla()) == 0,
              "after a change the copy holds the table");
}

// The edit dialog for a new record or the shown one.
void Editar(Lector* l, bool nueva)
{
    if (nueva ? Regs + 1 >= MAXFICHAS_NUEVAS : Regs < 0) {
        Comando(nueva ? IDB_NUEVA : IDB_EDITAR);   // nothing to open
        return;
    }
    std::string nom = TextoEscrito(l), ape = TextoEscrito(l);
    int dia = l->Entre(1, 31), mes = l->Entre(1, 12), anio = l->Entre(1900, 2100);
    bool aceptar = l->Byte() % 8 != 0;
    // A date of birth is a date of the calendar and not after today.
    long long clave = anio * 10000LL + mes * 100 + dia, hoy = Fecha.year * 10000LL + Fecha.month * 100 + Fecha.day;
    bool valida = FechaValida(dia, mes, anio) && clave <= hoy;
    const std::string antes = BytesTabla();
    CuandoEspere([&](HWND dlg) {
        Escribir(dlg, IDC_EDIT_NOMBRES, nom);
        Escribir(dlg, IDC_EDIT_APELLIDOS, ape);
        FijarSpin(dlg, IDC_EDIT_DIA, dia);
        FijarSpin(dlg, IDC_EDIT_MES, mes);
        FijarSpin(dlg, IDC_EDIT_ANIO, anio);
        Presionar(dlg, aceptar ? IDC_EDIT_ACEPTAR : IDC_EDIT_CANCELAR);
    });
    if (aceptar && !valida) {
        CuandoCaja([](const std::string&, ULONG) { return MBID_OK; });
        CuandoEspere([](HWND dlg) { Presionar(dlg, IDC_EDIT_CANCELAR); });
    }
    const int regs = Regs;
    Comando(nueva ? IDB_NUEVA : IDB_EDITAR);
    Comprobar(PasosPendientes() == 0, "the edit dialog ran its steps");
    if (!aceptar || !valida) {
        Comprobar(Regs == regs && BytesTabla() == antes, "a cancelled or refused edit changes nothing");
        return;
    }
    Comprobar(Regs == regs + (nueva ? 1 : 0), "a new record adds one, an edit none");
    const tFicha& f = Ficha[FichaActual];
    Comprobar(std::strncmp(f.Nom, nom.c_str(), 32) == 0 && std::strncmp(f.Ape, ape.c_str(), 32) == 0,
              "the record holds the names typed, up to 32 characters");
    Comprobar(f.FDia == dia && f.FMes == mes && f.FAnio == anio, "the record holds the date given");
    Comprobar(Modificado == 1, "a change is unsaved");
    CopiaEsLaTabla();
}

void Borrar(Lector* l)
{
    bool si = l->Byte() % 2 == 0;
    const int regs = Regs;
    if (Regs >= 0)
        CuandoCaja([si](const std::string&, ULONG) { return si ? MBID_YES : MBID_NO; });
    Comando(IDB_BORRAR);
    Comprobar(PasosPendientes() == 0, "deleting asks first");
    Comprobar(Regs == (regs >= 0 && si ? regs - 1 : regs), "a confirmed deletion removes one record");
    if (regs >= 0 && si) {
        Comprobar(Modificado == 1, "a deletion is unsaved");
        CopiaEsLaTabla();
    }
}

// A report from the menu, stepped back and forth, then closed.
void Informe(Lector* l)
{
    static const USHORT Tipos[4] = {IDM_FESTIN_DIA, IDM_FESTIN_SEMANA, IDM_FESTIN_MES, IDM_FESTIN_PROX};
    USHORT tipo = Tipos[l->Byte() % 4];
    int pasos = l->Entre(0, 6), dias = l->Entre(1, 180);
    std::uint8_t sentidos = l->Byte();
    const std::string antes = BytesTabla();
    const int actual = FichaActual;
    if (tipo == IDM_FESTIN_PROX)
        CuandoEspere([dias](HWND dlg) {
            FijarSpin(dlg, IDC_PROX_SPIN, dias);
            Presionar(dlg, IDC_PROX_ACEPTAR);
        });
    // One step a button, each seeing what the press before it did.
    for (int i = 0; i < pasos; i++)
        CuandoEspere([=](HWND dlg) {
            Comprobar(FechaValida(DiaFestinDlg, MesFestinDlg, AnioFestinDlg), "a report step lands on a date");
            Presionar(dlg, sentidos >> (i % 8) & 1 ? IDC_FESTIN_SIGUIENTE : IDC_FESTIN_ANTERIOR);
        });
    CuandoEspere([](HWND dlg) {
        Comprobar(FechaValida(DiaFestinDlg, MesFestinDlg, AnioFestinDlg), "a report step lands on a date");
        Presionar(dlg, DID_OK);
    });
    Comando(tipo);
    Comprobar(PasosPendientes() == 0, "the report ran its steps");
    Comprobar(BytesTabla() == antes && FichaActual == actual, "a report leaves the table and the shown record");
}

void Guardar()
{
    bool habia = Modificado;
    Comando(IDM_GUARDAR);
    Comprobar(Modificado == 0, "a save leaves nothing unsaved");
    if (habia) {
        Comprobar(LeerArchivo("Festin.AGD") == BytesTabla(), "a save writes the table");
        Comprobar(!ExisteArchivo("Festin.TMP"), "a save deletes the copy");
    }
}

void Invariantes()
{
    Comprobar(Regs >= -1 && Regs < MAXFICHAS_NUEVAS, "no more records than the main window creates");
    Comprobar(Regs < 0 || (FichaActual >= 0 && FichaActual <= Regs), "the shown record lies in the table");
    Comprobar(TablaOrdenada(), "the table stays in order");
    for (int i = 0; i <= Regs; i++)
        Comprobar(Terminado(Ficha[i].Nom, sizeof Ficha[i].Nom) && Terminado(Ficha[i].Ape, sizeof Ficha[i].Ape),
                  "every name ends inside its field");
    Comprobar(Inesperadas().empty(), "no window went unanswered");
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    Corrida corrida;
    BorrarArchivo("Festin.AGD");
    BorrarArchivo("Festin.TMP");
    // The main window as the program enters it.
    AbrirArchivo();
    CerrarFestinDlg = 0;
    CrearControles();
    MostrarFicha();
    Lector l{datos, n};
    for (int paso = 0; paso < 40 && !l.Vacio(); paso++) {
        switch (l.Byte() % 7) {
        case 0: Editar(&l, true); break;
        case 1: Editar(&l, false); break;
        case 2: Borrar(&l); break;
        case 3: {
            int actual = FichaActual;
            Comando(IDB_SIGUIENTE);
            Comprobar(FichaActual == (actual < Regs ? actual + 1 : actual), "Siguiente moves one, up to the last");
            break;
        }
        case 4: {
            int actual = FichaActual;
            Comando(IDB_ANTERIOR);
            Comprobar(FichaActual == (actual > 0 ? actual - 1 : actual), "Anterior moves one, down to the first");
            break;
        }
        case 5: Informe(&l); break;
        case 6: Guardar(); break;
        }
        Invariantes();
    }
    return 0;
}
