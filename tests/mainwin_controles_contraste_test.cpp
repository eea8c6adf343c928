// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the texts, measured in pictures of the main window, the
// About box and the edit dialog in a light and in a dark palette: every
// caption and value reads at a contrast of at least 4.5:1 to its background,
// and where the design's own colours read (the light palette) they are the
// ones shown.
#include "mainwin_prueba.h"

#include <iomanip>

namespace {

struct Paleta {
    const char* nombre;
    ULONG fondo;   // the window colour the palette is made from
    bool clara;
};

class Contraste : public PruebaVentana, public ::testing::WithParamInterface<Paleta> {
protected:
    void SetUp() override
    {
        PmAutoUsarPaleta(GetParam().fondo);
        Iniciar(1280, 1024);
    }
};

struct Texto {
    HWND hwnd;
    std::string que;
};

void ComprobarLegibles(const std::vector<Texto>& textos)
{
    for (const Texto& t : textos) {
        PmAutoTinta tinta = PmAutoMedirTexto(t.hwnd);
        EXPECT_GE(tinta.contraste, 4.5) << t.que << ": text " << std::hex << std::setw(6) << std::setfill('0')
                                        << tinta.texto << " on " << std::setw(6) << tinta.fondo;
    }
}

std::vector<Texto> Items(HWND dlg, std::initializer_list<ULONG> ids)
{
    std::vector<Texto> r;
    for (ULONG id : ids)
        r.push_back({WinWindowFromID(dlg, id), "item " + std::to_string(id)});
    return r;
}

TEST_P(Contraste, TheMainWindowsCaptionsAndValues)
{
    Llenar({{"Beto", "Paz", 9, 7, 1981}});
    Abrir();
    ComprobarLegibles({{hwndTextoNombreS, "Nombres:"},
                       {hwndTextoApellidoS, "Apellidos:"},
                       {hwndTextoFechaS, "Nacimiento:"},
                       {hwndResumenS, "Actual/Total"},
                       {hwndEdadS, "Edad:"},
                       {hwndTextoNombre, "given names"},
                       {hwndTextoApellido, "surnames"},
                       {hwndTextoFecha, "date"},
                       {hwndResumen, "position"},
                       {hwndEdad, "age"}});
    if (GetParam().clara) {
        EXPECT_EQ(PmAutoMedirTexto(hwndTextoFecha).texto, static_cast<ULONG>(lColorMarron));
        EXPECT_EQ(PmAutoMedirTexto(hwndTextoFechaS).texto, static_cast<ULONG>(lColorNegro));
    }
}

TEST_P(Contraste, TheAboutBoxAndTheEditDialog)
{
    Llenar({{"Beto", "Paz", 9, 7, 1981}});
    Abrir();
    Comando(IDM_PRODUCTO);
    PmAutoCuandoAbra([](HWND dlg) {
        ComprobarLegibles(Items(dlg, {IDC_ACERCA_NOMBRE, IDC_ACERCA_VERSION, IDC_ACERCA_AUTOR_S, IDC_ACERCA_AUTOR}));
        if (GetParam().clara) {
            EXPECT_EQ(PmAutoMedirTexto(WinWindowFromID(dlg, IDC_ACERCA_NOMBRE)).texto, 0x960000u);
        }
        PmAutoPresionar(dlg, IDC_ACERCA_ACEPTAR);
    });
    PmAutoEnReposo([](HWND) { Comando(IDB_EDITAR); });
    PmAutoCuandoAbra([](HWND dlg) {
        ComprobarLegibles(Items(dlg, {IDC_EDIT_NOMBRES_S, IDC_EDIT_APELLIDOS_S, IDC_EDIT_FECHA_S, IDC_EDIT_DIA_S,
                                      IDC_EDIT_MES_S, IDC_EDIT_ANIO_S}));
        PmAutoPresionar(dlg, IDC_EDIT_CANCELAR);
    });
    Correr();
}

INSTANTIATE_TEST_SUITE_P(Paletas, Contraste,
                         ::testing::Values(Paleta{"clara", 0xEFEFEF, true}, Paleta{"oscura", 0x353535, false}),
                         [](const ::testing::TestParamInfo<Paleta>& i) { return std::string(i.param.nombre); });

}   // namespace
