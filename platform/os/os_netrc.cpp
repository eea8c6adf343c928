// SPDX-License-Identifier: GPL-3.0-or-later
// Where ~/.netrc is and whether its mode keeps its passwords to its owner.
#include "platform/os/os_interno.h"

#include <cstring>

tNetrc OsNetrc(char* buf, std::size_t tam)
{
    buf[0] = '\0';
    std::string casa = OsCasa();
    if (casa.empty() || casa.size() + 7 > tam)
        return NETRC_NO_HAY;
    std::string ruta = casa + ".netrc";
    std::memcpy(buf, ruta.c_str(), ruta.size() + 1);
    struct stat st;
    if (OsLlamadas.estadoRuta(ruta.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return NETRC_NO_HAY;
    if (st.st_uid != OsLlamadas.usuarioActual())
        return NETRC_AJENO;
    return (st.st_mode & 077) != 0 ? NETRC_ABIERTO : NETRC_PRIVADO;
}
