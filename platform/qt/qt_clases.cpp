// SPDX-License-Identifier: GPL-3.0-or-later
// Each entry's class, found by its kind. A class's record lives in that
// class's own file; a message box and the file dialog, whose widgets their
// own files build, take their texts as any window of a registered class.
#include "platform/qt/qt.h"

#include <iterator>

extern const PmQtClase PmQtClaseMarco, PmQtClaseCliente, PmQtClaseBoton, PmQtClaseEstatico, PmQtClaseLista,
    PmQtClaseEntrada, PmQtClaseGiratorio;

const PmQtClase& PmQtClaseDe(const Ventana* v)
{
    // In the order of PmTipo.
    static const PmQtClase* const porTipo[] = {&PmQtClaseMarco,     &PmQtClaseCliente, &PmQtClaseBoton,
                                               &PmQtClaseEstatico,  &PmQtClaseLista,   &PmQtClaseEntrada,
                                               &PmQtClaseGiratorio, &PmQtClaseCliente, &PmQtClaseCliente};
    static_assert(std::size(porTipo) == PM_ARCHIVO + 1);
    return *porTipo[v->tipo];
}
