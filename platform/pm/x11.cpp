// The X protocol as far as the fingerprint needs it; see x11.h. The client
// speaks in its host's byte order, so replies are read natively.
#include "platform/pm/x11.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

const int ESPERA_MS = 5000;                     // a server that does not answer in this long is given up
const std::size_t MAYOR_RESPUESTA = 1u << 22;   // and so is a reply or a file larger than this

// Appends the two bytes as they lie in memory, with no swapping: PmXConectar tells the server
// which byte order that is.
void Poner16(std::string* s, uint16_t v)
{
    s->append(reinterpret_cast<const char*>(&v), 2);
}

void Poner32(std::string* s, uint32_t v)
{
    s->append(reinterpret_cast<const char*>(&v), 4);
}

// Pads with zeros to a multiple of four, counted from the start of the string, so s must begin
// where the request begins. The outer % 4 keeps an aligned string as it is: 6 bytes gain 2, 8
// bytes gain none.
void Rellenar(std::string* s)
{
    s->append((4 - s->size() % 4) % 4, '\0');
}

// A request's first four bytes: opcode, data byte, length in words (filled in by Cerrar).
std::string Pedido(uint8_t codigo, uint8_t dato)
{
    std::string s;
    s.push_back(static_cast<char>(codigo));
    s.push_back(static_cast<char>(dato));
    Poner16(&s, 0);
    return s;
}

// Padding comes before the count, since the length field covers it. s must begin with the four
// bytes of Pedido, whose last two are overwritten here: a five-letter name in ConNombre makes 4 +
// 4 + 5 = 13 bytes, padded to 16, so 4 words.
std::string Cerrar(std::string s)
{
    Rellenar(&s);
    uint16_t palabras = static_cast<uint16_t>(s.size() / 4);
    std::memcpy(&s[2], &palabras, 2);
    return s;
}

std::string ConNombre(uint8_t codigo, uint8_t dato, const std::string& nombre)
{
    std::string s = Pedido(codigo, dato);
    // The name's own length goes in without its padding, so that the server can tell the two
    // apart.
    Poner16(&s, static_cast<uint16_t>(nombre.size()));
    Poner16(&s, 0);
    s += nombre;
    return Cerrar(s);
}

// A big-endian length-prefixed field of the authority file; false past its end.
bool Campo(const std::string& a, std::size_t* en, std::string* campo)
{
    // On success *en stands on the next field. On failure it may already have passed the length,
    // so the caller has to stop there.
    if (*en + 2 > a.size())
        return false;
    std::size_t n = static_cast<std::size_t>(static_cast<unsigned char>(a[*en]) << 8
                                             | static_cast<unsigned char>(a[*en + 1]));
    *en += 2;
    if (*en + n > a.size())
        return false;
    campo->assign(a, *en, n);
    *en += n;
    return true;
}

bool LeerArchivo(const std::string& ruta, std::string* datos)
{
    int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0 && datos->size() < MAYOR_RESPUESTA)
        datos->append(buf, static_cast<std::size_t>(n));
    ::close(fd);
    // Only a read that met the end of the file leaves n at 0. A read error leaves it negative and
    // the size limit leaves it positive, so a file read in part is reported as a failure.
    return n == 0;
}

bool Enviar(int fd, const std::string& s)
{
    for (std::size_t hecho = 0; hecho < s.size();) {
        // send may take only part of the bytes, so the loop goes on from hecho. MSG_NOSIGNAL turns
        // a connection closed by the server into an error here instead of a SIGPIPE that would end
        // the process.
        ssize_t n = ::send(fd, s.data() + hecho, s.size() - hecho, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        hecho += static_cast<std::size_t>(n);
    }
    return true;
}

// At least n bytes in c->entrada.
bool Recibir(PmConexionX* c, std::size_t n)
{
    // Bytes beyond n may arrive in the same read; they stay in c->entrada for the next call. The
    // time limit holds for each wait, not for the whole of the n bytes.
    while (c->entrada.size() < n) {
        pollfd p{c->fd, POLLIN, 0};
        int listo = ::poll(&p, 1, ESPERA_MS);
        if (listo < 0 && errno == EINTR)
            continue;
        if (listo <= 0)
            return false;
        char buf[4096];
        ssize_t leidos = ::recv(c->fd, buf, sizeof buf, 0);
        if (leidos < 0 && errno == EINTR)
            continue;
        if (leidos <= 0)
            return false;
        c->entrada.append(buf, static_cast<std::size_t>(leidos));
    }
    return true;
}

// The server's local socket: the abstract name first, as libxcb tries it, then the file.
int Enchufar(int numero)
{
    char ruta[64];
    std::snprintf(ruta, sizeof ruta, "/tmp/.X11-unix/X%d", numero);
    for (bool abstracto : {true, false}) {
        sockaddr_un dir{};
        dir.sun_family = AF_UNIX;
        std::size_t largo = std::strlen(ruta);
        // An abstract name starts with a zero byte, which dir{} has already put there, so the path
        // is copied from the second byte on. Such a name is as long as the address length says,
        // hence the exact tam: for display 0 the 17 characters of the path and that one byte.
        std::memcpy(dir.sun_path + (abstracto ? 1 : 0), ruta, largo);
        socklen_t tam = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + largo + (abstracto ? 1 : 0));
        int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return -1;
        if (::connect(fd, reinterpret_cast<sockaddr*>(&dir), tam) == 0)
            return fd;
        ::close(fd);
    }
    return -1;
}

std::string ArchivoDeAutoridad()
{
    const char* x = std::getenv("XAUTHORITY");
    if (x != nullptr && x[0] != '\0')
        return x;
    const char* casa = std::getenv("HOME");
    return casa != nullptr && casa[0] != '\0' ? std::string(casa) + "/.Xauthority" : "";
}

}   // namespace

bool PmXNombreLocal(const char* display, int* numero, int* pantalla)
{
    if (display == nullptr)
        return false;
    const char* dos = std::strrchr(display, ':');
    if (dos == nullptr)
        return false;
    std::string host(display, static_cast<std::size_t>(dos - display));
    // A host name before the colon means a display reached over the network, which the local
    // socket cannot serve.
    if (!host.empty() && host != "unix")
        return false;
    const char* p = dos + 1;
    long n = 0, s = 0;
    if (*p < '0' || *p > '9')
        return false;
    // The limit is tested after each digit, so n never exceeds 65535 * 10 + 9 and a long row of
    // digits cannot overflow it. The results are written only once the whole name has been
    // accepted.
    for (; *p >= '0' && *p <= '9'; p++)
        if ((n = n * 10 + (*p - '0')) > 65535)
            return false;
    if (*p == '.') {
        if (*++p < '0' || *p > '9')
            return false;
        for (; *p >= '0' && *p <= '9'; p++)
            if ((s = s * 10 + (*p - '0')) > 255)
                return false;
    }
    if (*p != '\0')
        return false;
    *numero = static_cast<int>(n);
    *pantalla = static_cast<int>(s);
    return true;
}

bool PmXCookie(const std::string& archivo, const std::string& host, int numero, std::string* cookie)
{
    const std::string numeroTexto = std::to_string(numero);
    // Each entry is a family number and four fields. All four are read even when the family does
    // not match, since that is the only way to find where the next entry begins.
    for (std::size_t en = 0; en + 2 <= archivo.size();) {
        unsigned familia = static_cast<unsigned>(static_cast<unsigned char>(archivo[en]) << 8
                                                 | static_cast<unsigned char>(archivo[en + 1]));
        en += 2;
        std::string direccion, num, nombre, datos;
        if (!Campo(archivo, &en, &direccion) || !Campo(archivo, &en, &num) || !Campo(archivo, &en, &nombre)
            || !Campo(archivo, &en, &datos))
            return false;
        // FamilyLocal (256) names the host; FamilyWild (65535) any.
        bool suyo = familia == 65535 || (familia == 256 && direccion == host);
        // An entry with an empty display number serves every display. The first entry that fits
        // wins, so the order of the file matters.
        if (suyo && (num.empty() || num == numeroTexto) && nombre == "MIT-MAGIC-COOKIE-1") {
            *cookie = datos;
            return true;
        }
    }
    return false;
}

bool PmXLeerArranque(const std::string& d, std::vector<PmPantallaX>* pantallas)
{
    // Release, ids, motion buffer (16 bytes); vendor length, maximum
    // request length, screens, formats; then 8 bytes more of the setup.
    if (d.size() < 32)
        return false;
    std::size_t vendedor = PmXLeer16(d, 16);
    std::size_t cantidad = PmXLeer8(d, 20), formatos = PmXLeer8(d, 21);
    // The vendor's name is padded to four bytes and each format takes 8: a vendor of 18 bytes and
    // 7 formats put the first screen at 32 + 20 + 56 = 108.
    std::size_t en = 32 + (vendedor + 3) / 4 * 4 + 8 * formatos;
    pantallas->clear();
    for (std::size_t i = 0; i < cantidad; i++) {
        // The readers give 0 past the end, so without this check a reply cut short would yield
        // screens of zeros.
        if (en + 40 > d.size())
            return false;
        PmPantallaX p;
        p.raiz = PmXLeer32(d, en);
        p.ancho = PmXLeer16(d, en + 20);
        p.alto = PmXLeer16(d, en + 22);
        p.anchoMm = PmXLeer16(d, en + 24);
        p.altoMm = PmXLeer16(d, en + 26);
        p.profundidad = PmXLeer8(d, en + 38);
        std::size_t profundidades = PmXLeer8(d, en + 39);
        en += 40;
        for (std::size_t k = 0; k < profundidades; k++) {
            if (en + 8 > d.size())
                return false;
            // Each depth has 8 bytes of its own and 24 for each visual. This step may land past
            // the end; the next check, or the one at the return, catches it.
            en += 8 + 24 * static_cast<std::size_t>(PmXLeer16(d, en + 2));
        }
        pantallas->push_back(p);
    }
    return en <= d.size();
}

bool PmXConectar(PmConexionX* c)
{
    int numero = 0;
    if (!PmXNombreLocal(std::getenv("DISPLAY"), &numero, &c->pantalla))
        return false;
    std::string autoridad, cookie;
    utsname sistema{};
    // A missing or unreadable authority file is no failure: cookie stays empty and the server is
    // asked without one.
    if (::uname(&sistema) == 0 && LeerArchivo(ArchivoDeAutoridad(), &autoridad))
        PmXCookie(autoridad, sistema.nodename, numero, &cookie);
    if ((c->fd = Enchufar(numero)) < 0)
        return false;

    const uint16_t uno = 1;
    // The first byte in memory of the number 1 shows the host's order. The server answers in the
    // order named here, which is why the PmXLeer functions can copy bytes directly.
    std::string pedido(1, *reinterpret_cast<const char*>(&uno) == 1 ? 'l' : 'B');
    pedido.push_back('\0');
    Poner16(&pedido, 11);   // protocol 11.0
    Poner16(&pedido, 0);
    std::string nombre = cookie.empty() ? "" : "MIT-MAGIC-COOKIE-1";
    // Both lengths are given unpadded, while name and cookie are each padded below: an 18-byte
    // name and a 16-byte cookie make 12 + 20 + 16 = 48 bytes.
    Poner16(&pedido, static_cast<uint16_t>(nombre.size()));
    Poner16(&pedido, static_cast<uint16_t>(cookie.size()));
    Poner16(&pedido, 0);
    pedido += nombre;
    Rellenar(&pedido);
    pedido += cookie;
    Rellenar(&pedido);
    if (!Enviar(c->fd, pedido) || !Recibir(c, 8) || c->entrada[0] != 1) {   // 1: success
        PmXCerrar(c);
        return false;
    }
    // The first 8 bytes hold the outcome and, in words, the length of the rest, so the total is
    // known before the rest is awaited.
    std::size_t largo = 8 + 4 * static_cast<std::size_t>(PmXLeer16(c->entrada, 6));
    if (!Recibir(c, largo) || !PmXLeerArranque(c->entrada.substr(8, largo - 8), &c->pantallas)
        || static_cast<std::size_t>(c->pantalla) >= c->pantallas.size()) {
        PmXCerrar(c);
        return false;
    }
    // What remains must begin at the header of the first packet, where PmXRespuesta starts
    // reading.
    c->entrada.erase(0, largo);
    return true;
}

// Replies already in c->aparte survive and can still be collected; fd at -1 makes any other
// PmXRespuesta fail and a second close do nothing.
void PmXCerrar(PmConexionX* c)
{
    if (c->fd >= 0)
        ::close(c->fd);
    c->fd = -1;
}

// Nothing is sent until PmXRespuesta has to read, so several requests travel together. The server
// counts requests from 1 in the order received, and the counter keeps step only if each call
// queues exactly one.
uint16_t PmXPedir(PmConexionX* c, const std::string& pedido)
{
    c->salida += pedido;
    return ++c->secuencia;
}

bool PmXRespuesta(PmConexionX* c, uint16_t secuencia, std::string* respuesta)
{
    // A reply is removed as it is handed over, so each number can be asked for once. An error put
    // aside is found here too: its first byte is 0 and the result is false.
    for (auto i = c->aparte.begin(); i != c->aparte.end(); ++i)
        if (i->first == secuencia) {
            *respuesta = std::move(i->second);
            c->aparte.erase(i);
            return PmXLeer8(*respuesta, 0) == 1;
        }
    if (c->fd < 0 || (!c->salida.empty() && !Enviar(c->fd, c->salida))) {
        PmXCerrar(c);
        return false;
    }
    c->salida.clear();
    for (;;) {
        if (!Recibir(c, 32)) {
            PmXCerrar(c);
            return false;
        }
        uint8_t tipo = PmXLeer8(c->entrada, 0);
        // Replies and generic events carry more than their 32 bytes.
        bool largo4 = tipo == 1 || (tipo & 0x7F) == 35;
        std::size_t largo = largo4 ? 32 + 4 * static_cast<std::size_t>(PmXLeer32(c->entrada, 4)) : 32;
        if (largo > MAYOR_RESPUESTA || !Recibir(c, largo)) {
            PmXCerrar(c);
            return false;
        }
        uint16_t suya = PmXLeer16(c->entrada, 2);
        std::string paquete = c->entrada.substr(0, largo);
        c->entrada.erase(0, largo);
        // Events carry the number of the last request the server handled, so they must be dropped
        // before that number is compared with secuencia.
        if (tipo > 1)
            continue;   // an event: nothing here asks for any
        if (suya == secuencia) {
            *respuesta = std::move(paquete);
            return tipo == 1;
        }
        if (c->aparte.size() >= 64) {   // more than the fingerprint ever has in flight
            PmXCerrar(c);
            return false;
        }
        c->aparte.emplace_back(suya, std::move(paquete));
    }
}

std::string PmXPedidoExtension(const std::string& nombre)
{
    return ConNombre(98, 0, nombre);
}

std::string PmXPedidoAtomo(const std::string& nombre)
{
    return ConNombre(16, 0, nombre);
}

std::string PmXPedidoPropiedad(uint32_t ventana, uint32_t propiedad, uint32_t tipo, uint32_t largo)
{
    std::string s = Pedido(20, 0);
    Poner32(&s, ventana);
    Poner32(&s, propiedad);
    Poner32(&s, tipo);
    Poner32(&s, 0);
    // Counted in words of four bytes, so 4 asks for at most 16 bytes of the value, from its start,
    // as the offset above is 0.
    Poner32(&s, largo);
    return Cerrar(s);
}

std::string PmXPedidoDueno(uint32_t seleccion)
{
    std::string s = Pedido(23, 0);
    Poner32(&s, seleccion);
    return Cerrar(s);
}

std::string PmXPedidoMonitores(uint8_t mayor, uint32_t ventana)
{
    // An extension has one opcode for all its requests, assigned by the server, so mayor has to
    // come from the reply to PmXPedidoExtension; the data byte picks the request.
    std::string s = Pedido(mayor, 42);   // RRGetMonitors
    Poner32(&s, ventana);
    s.push_back(1);   // active monitors only, as Qt asks
    return Cerrar(s);
}

// memcpy because en need not be aligned for the type. A 0 may be a real value or a missing one, so
// a caller that must know checks the size itself.
uint32_t PmXLeer32(const std::string& r, std::size_t en)
{
    uint32_t v = 0;
    if (en + 4 <= r.size())
        std::memcpy(&v, r.data() + en, 4);
    return v;
}

uint16_t PmXLeer16(const std::string& r, std::size_t en)
{
    uint16_t v = 0;
    if (en + 2 <= r.size())
        std::memcpy(&v, r.data() + en, 2);
    return v;
}

uint8_t PmXLeer8(const std::string& r, std::size_t en)
{
    return en < r.size() ? static_cast<uint8_t>(r[en]) : 0;
}
