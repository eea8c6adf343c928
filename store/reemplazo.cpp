// A whole file written beside its old self, flushed, then renamed over it.
#include "store/reemplazo.h"

#include "comun/cadenas.h"
#include "platform/os/os.h"

// The new contents are written under the file's name with this added.
static const char SufijoNuevo[] = ".nuevo";

bool GuardarReemplazando(const char* Archivo, const void* datos, std::size_t n)
{
    char Nuevo[1024];
    if (!CopiarTexto(Nuevo, sizeof Nuevo, Archivo) || !AgregarTexto(Nuevo, sizeof Nuevo, SufijoNuevo))
        return false;
    OsArchivo* Arch = OsAbrirEscritura(Nuevo);
    if (Arch == nullptr)
        return false;
    bool bien = OsEscribir(Arch, datos, n);
    bien = OsCerrar(Arch) && bien;
    bien = bien && OsRenombrar(Nuevo, Archivo);
    if (!bien)
        OsBorrar(Nuevo);
    return bien;
}
