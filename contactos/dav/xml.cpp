// SPDX-License-Identifier: GPL-3.0-or-later
// libxml2 reads the document as a stream, with the network and entity
// substitution off, building the tree of one response at a time, so that
// an answer of many responses never stands whole in memory; the walk below
// reads only the elements it knows, so anything else a server adds is
// passed over.
#include "contactos/dav/xml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlreader.h>

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Elements are matched by namespace URI and never by prefix, since each server picks its own
// prefixes: "d:href" and "D:href" are the same element when both prefixes stand for "DAV:".
const char NsDav[] = "DAV:";
const char NsCalDav[] = "urn:ietf:params:xml:ns:caldav";
const char NsCardDav[] = "urn:ietf:params:xml:ns:carddav";

// The type is tested first because libxml2's other node kinds do not all have these fields; an
// element without a namespace has a null ns and never matches.
bool Es(const xmlNode* n, const char* ns, const char* nombre)
{
    return n->type == XML_ELEMENT_NODE && n->ns != nullptr && n->ns->href != nullptr
           && std::strcmp(reinterpret_cast<const char*>(n->ns->href), ns) == 0
           && std::strcmp(reinterpret_cast<const char*>(n->name), nombre) == 0;
}

// Looks at direct children only, so an element of the same name deeper down is not found; nullptr
// when there is none.
const xmlNode* Hijo(const xmlNode* n, const char* ns, const char* nombre)
{
    for (const xmlNode* h = n->children; h != nullptr; h = h->next)
        if (Es(h, ns, nombre))
            return h;
    return nullptr;
}

// The text of an element and its descendants, whitespace at both ends gone
// unless `entero` (calendar data keeps its own line ends).
std::string Texto(const xmlNode* n, bool entero = false)
{
    // libxml2 returns a newly allocated copy, or null, so it is copied into a std::string and
    // freed before any return.
    xmlChar* c = xmlNodeGetContent(n);
    std::string r = c != nullptr ? reinterpret_cast<const char*>(c) : "";
    xmlFree(c);
    if (entero)
        return r;
    std::size_t desde = r.find_first_not_of(" \t\r\n");
    // Text that is all whitespace has to leave here, as the subtraction below needs a first and a
    // last character.
    if (desde == std::string::npos)
        return "";
    return r.substr(desde, r.find_last_not_of(" \t\r\n") - desde + 1);
}

std::string PrimerHref(const xmlNode* n)
{
    const xmlNode* h = Hijo(n, NsDav, "href");
    return h != nullptr ? Texto(h) : "";
}

// "HTTP/1.1 404 Not Found" gives 404; anything else 0.
int Estado(const xmlNode* n)
{
    std::string s = Texto(n);
    // In "HTTP/1.1 404" the blank is at 8 and the size is 12, just enough for three digits;
    // "HTTP/1.1 40" is one short and gives 0.
    std::size_t blanco = s.find(' ');
    if (blanco == std::string::npos || s.size() < blanco + 4)
        return 0;
    int r = 0;
    for (std::size_t i = blanco + 1; i < blanco + 4; i++) {
        if (s[i] < '0' || s[i] > '9')
            return 0;
        r = r * 10 + (s[i] - '0');
    }
    return r;
}

// Adds to *r without clearing it, so a response whose properties are spread over several
// successful propstat elements ends up with all of them.
void LeerPropiedades(const xmlNode* prop, tRecurso* r)
{
    for (const xmlNode* p = prop->children; p != nullptr; p = p->next) {
        if (Es(p, NsDav, "resourcetype")) {
            r->coleccion = Hijo(p, NsDav, "collection") != nullptr;
            r->calendario = Hijo(p, NsCalDav, "calendar") != nullptr;
            r->libreta = Hijo(p, NsCardDav, "addressbook") != nullptr;
        } else if (Es(p, NsCalDav, "supported-calendar-component-set")) {
            // Cleared only when the server sends the property, then set again by a VEVENT among
            // its components. Without the property, eventos keeps the value tRecurso starts with.
            r->eventos = false;
            for (const xmlNode* c = p->children; c != nullptr; c = c->next) {
                xmlChar* nombre = Es(c, NsCalDav, "comp") ? xmlGetNoNsProp(c, BAD_CAST "name") : nullptr;
                if (nombre != nullptr && std::strcmp(reinterpret_cast<const char*>(nombre), "VEVENT") == 0)
                    r->eventos = true;
                xmlFree(nombre);
            }
        } else if (Es(p, NsDav, "getetag")) {
            r->etag = Texto(p);
        } else if (Es(p, NsDav, "displayname")) {
            r->nombre = Texto(p);
        } else if (Es(p, NsDav, "current-user-principal")) {
            r->principal = PrimerHref(p);
        } else if (Es(p, NsCalDav, "calendar-home-set")) {
            r->inicioCalendarios = PrimerHref(p);
        } else if (Es(p, NsCardDav, "addressbook-home-set")) {
            r->inicioLibretas = PrimerHref(p);
        } else if (Es(p, NsCalDav, "calendar-data") || Es(p, NsCardDav, "address-data")) {
            // Kept whole, because trimming would take away the line end that closes the last line
            // of the card or event.
            r->datos = Texto(p, true);
        }
    }
}

tRecurso LeerRespuesta(const xmlNode* respuesta)
{
    tRecurso r;
    for (const xmlNode* h = respuesta->children; h != nullptr; h = h->next) {
        // The first href that is not empty names the resource; later ones are passed over.
        if (Es(h, NsDav, "href") && r.href.empty()) {
            r.href = Texto(h);
        } else if (Es(h, NsDav, "status")) {
            r.estado = Estado(h);
        } else if (Es(h, NsDav, "propstat")) {
            const xmlNode* estado = Hijo(h, NsDav, "status");
            const xmlNode* prop = Hijo(h, NsDav, "prop");
            // A missing or unreadable status counts as 0 and fails the range test, so properties
            // the server reports under 404, for instance, never reach the resource. This status is
            // not copied to r.estado, which comes from the response's own status element.
            int e = estado != nullptr ? Estado(estado) : 0;
            if (prop != nullptr && e >= 200 && e <= 299)
                LeerPropiedades(prop, &r);
        }
    }
    return r;
}

}   // namespace

// Returns true only if the document is well formed to its end and its root is a DAV: multistatus.
// That is known last, so tomar may already have received resources when the result is false.
bool LeerMultiestado(const char* datos, std::size_t n, const std::function<void(tRecurso&)>& tomar)
{
    // xmlReaderForMemory takes its length as an int, and a larger size would be changed by the
    // cast.
    if (n > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return false;
    xmlTextReader* lector = xmlReaderForMemory(datos, static_cast<int>(n), nullptr, nullptr,
                                               XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (lector == nullptr)
        return false;
    // depth 0: the root; 1: its children, the responses.
    bool bien = true, raiz = false;
    int paso = xmlTextReaderRead(lector);
    while (paso == 1 && bien) {
        int tipo = xmlTextReaderNodeType(lector), profundidad = xmlTextReaderDepth(lector);
        // An answer with a document type declaration is refused outright, so no entity it declares
        // comes into play.
        if (tipo == XML_READER_TYPE_DOCUMENT_TYPE) {
            bien = false;
        } else if (tipo == XML_READER_TYPE_ELEMENT && profundidad == 0) {
            const xmlChar* ns = xmlTextReaderConstNamespaceUri(lector);
            const xmlChar* nombre = xmlTextReaderConstLocalName(lector);
            // The root is checked before any response is read, so another kind of XML document
            // fails without a call to tomar.
            raiz = ns != nullptr && nombre != nullptr && std::strcmp(reinterpret_cast<const char*>(ns), NsDav) == 0
                   && std::strcmp(reinterpret_cast<const char*>(nombre), "multistatus") == 0;
            bien = raiz;
            if (bien && xmlTextReaderIsEmptyElement(lector) == 0) {
                paso = xmlTextReaderRead(lector);
                continue;
            }
        } else if (tipo == XML_READER_TYPE_ELEMENT && profundidad == 1) {
            // Builds the subtree of this child alone. The reader owns it and it lasts only until
            // the reader moves on, so LeerRespuesta copies what it needs into strings.
            const xmlNode* h = xmlTextReaderExpand(lector);
            bien = h != nullptr;
            if (bien && Es(h, NsDav, "response")) {
                tRecurso r = LeerRespuesta(h);
                if (!r.href.empty())
                    tomar(r);
            }
            // The response's subtree goes once the reader is past it.
            paso = xmlTextReaderNext(lector);
            // xmlTextReaderNext already stands on the next node; falling through to the read below
            // would skip it.
            continue;
        }
        paso = xmlTextReaderRead(lector);
    }
    // The reader gives 0 at the end of the document and a negative value on a parse error, so an
    // answer cut short fails here even if its first responses were good.
    bien = bien && paso == 0 && raiz;
    xmlFreeTextReader(lector);
    return bien;
}

bool LeerMultiestado(const char* datos, std::size_t n, std::vector<tRecurso>* recursos)
{
    recursos->clear();
    // The callback may move from the resource, as it is a local of the loop that is not used after
    // the call. The list is emptied on failure, so a caller sees all the resources or none.
    bool bien = LeerMultiestado(datos, n, [recursos](tRecurso& r) { recursos->push_back(std::move(r)); });
    if (!bien)
        recursos->clear();
    return bien;
}
