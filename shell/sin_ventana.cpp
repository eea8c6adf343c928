// SPDX-License-Identifier: GPL-3.0-or-later
// What the terminal's and the notification's runs share: the mode asked for,
// the set-up that routes the reports and the message boxes away from the
// screen, the check of the data file and the exit status.
#include "shell/sin_ventana.h"

#include "platform/cp850.h"

#include <cstdio>
#include <cstring>

static bool DatosIlegibles;   // a report found its data file unreadable

const char* ModoSinVentana(int argc, char* argv[])
{
    for (int i = 1; i < argc; i++)
        if (std::strcmp(argv[i], "--texto") == 0 || std::strcmp(argv[i], "--aviso") == 0)
            return argv[i];
    return nullptr;
}

void EmpezarSinVentana(const char* modo)
{
    DatosIlegibles = false;
    bool texto = std::strcmp(modo, "--texto") == 0;
    if (texto)
        EmpezarTexto();
    EntregarFestin = texto ? ImprimirFestin : AvisarFestin;
}

int EstadoSinVentana()
{
    return DatosIlegibles || PmErroresEnTerminal() > 0 ? 1 : 0;
}

std::string Utf8DeCp850(const char* cp850)
{
    std::string utf8;
    for (const char* p = cp850; *p != '\0'; p++)
        AgregarUtf8(&utf8, Cp850AUnicode(static_cast<unsigned char>(*p)));
    return utf8;
}

bool ComprobarDatosLeidos()
{
    if (DatosLeidos)
        return true;
    if (!DatosIlegibles) {
        std::string ruta = Utf8DeCp850(Path) + "\\" + Utf8DeCp850(NombArch) + Utf8DeCp850(Extension);
        for (char& c : ruta)
            if (c == '\\')
                c = '/';
        std::fprintf(stderr, "festin: no se pudo leer el archivo de datos %s\n", ruta.c_str());
    }
    DatosIlegibles = true;
    return false;
}
