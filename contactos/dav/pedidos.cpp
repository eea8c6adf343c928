// SPDX-License-Identifier: GPL-3.0-or-later
// Redirects are followed here, one request at a time through the transport,
// so that each new address is checked as the first one was.
#include "contactos/dav/pedidos.h"

tRespuesta Propfind(const std::string& url, int profundidad, const std::string& cuerpo, std::string* final)
{
    std::string actual = url;
    tRespuesta r;
    for (int salto = 0; salto <= 5; salto++) {
        *final = actual;
        r = Pedir("PROPFIND", actual,
                  {profundidad == 0 ? "Depth: 0" : "Depth: 1", "Content-Type: application/xml; charset=utf-8"}, cuerpo);
        bool redirige = r.codigo == 301 || r.codigo == 302 || r.codigo == 303 || r.codigo == 307 || r.codigo == 308;
        if (r.fallo != FALLO_NINGUNO || !redirige)
            return r;
        if (r.ubicacion.empty())
            break;
        actual = r.ubicacion;
    }
    r.fallo = FALLO_RESPUESTA;
    r.detalle = "demasiadas redirecciones";
    return r;
}

tRespuesta Reportar(const std::string& url, const std::string& cuerpo)
{
    return Pedir("REPORT", url, {"Depth: 1", "Content-Type: application/xml; charset=utf-8"}, cuerpo);
}

tFallo LeerRecursos(tRespuesta* r, std::vector<tRecurso>* recursos)
{
    recursos->clear();
    LeerRecursos(r, [recursos](tRecurso& t) { recursos->push_back(std::move(t)); });
    if (r->fallo != FALLO_NINGUNO)
        recursos->clear();
    return r->fallo;
}

tFallo LeerRecursos(tRespuesta* r, const std::function<void(tRecurso&)>& tomar)
{
    if (r->fallo == FALLO_NINGUNO && (r->codigo != 207 || !LeerMultiestado(r->cuerpo.data(), r->cuerpo.size(), tomar)))
        r->fallo = FALLO_RESPUESTA;
    // What was read is in the resources now.
    std::string().swap(r->cuerpo);
    return r->fallo;
}
