// SPDX-License-Identifier: GPL-3.0-or-later
// The data file compared with the temporary copy by what their names lead to.
#include "store/mismoarchivo.h"

#include "comun/avisos.h"
#include "platform/cp850.h"
#include "store/ficha.h"
#include "store/temporal.h"

bool DatosSonLaCopia()
{
    OsIdentidad datos, copia;
    return IdentidadArchivoDatos(&datos) && IdentidadCopia(&copia) && OsMismaIdentidad(&datos, &copia);
}

void AvisarDatosEnLaCopia()
{
    Avisar(hwndFrame, "Festin.TMP es la copia de seguridad de las modificaciones, en el directorio del "
                      "programa: no puede ser también el archivo de datos."_850);
}
