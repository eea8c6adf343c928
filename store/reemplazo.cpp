// SPDX-License-Identifier: GPL-3.0-or-later
// A whole file written beside its old self (beside the link's target when it
// is a link), flushed, then renamed over it.
#include "store/reemplazo.h"

#include "platform/os/os.h"

bool GuardarReemplazando(const char* Archivo, const void* datos, std::size_t n)
{
    OsArchivo* Arch = OsAbrirReemplazo(Archivo);
    bool bien = Arch != nullptr && OsEscribir(Arch, datos, n);
    return OsCerrarReemplazo(Arch, bien) && bien;
}
