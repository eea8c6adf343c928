// SPDX-License-Identifier: GPL-3.0-or-later
// A file system in memory behind the table of host calls; see memoria.h.
// Names are made absolute from the current directory and taken apart at "/",
// "." and ".." as the host does; a file is shared by its name and by the open
// files on it, so one deleted or renamed over stays readable while open.
#include "fuzz/memoria.h"

#include "platform/os/os_interno.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/file.h>
#include <vector>

namespace {

// Keeps one map from absolute names to nodes and another from descriptors to open files, and puts
// functions working on them into the rows of OsLlamadas. Calls that take a name go through
// Absoluta and Buscar, calls that take a descriptor through DeDescriptor, and failures leave
// through Error with errno set. UsarDiscoEnMemoria has to run first: it creates the root, without
// which no parent directory is ever found. The maps are global, so their contents last from one
// input to the next until VaciarDiscoEnMemoria drops the files.
struct Nodo {
    bool directorio;
    ino_t numero;
    std::string datos;
};

// Two opens of the same file share its bytes through nodo, but each has its own flags and offset.
struct Abierto {
    std::shared_ptr<Nodo> nodo;
    int banderas;
    std::size_t posicion;
};

// Keys must have the form Absoluta gives. The tree exists only in these keys: a directory's node
// does not list what it holds.
std::map<std::string, std::shared_ptr<Nodo>> Nombres;
std::map<int, Abierto> Abiertos;
// Keyed by node number, not by name, so a lock follows its file through a rename.
std::map<ino_t, int> Bloqueos;   // a file's lock and the open file that holds it
std::string Actual = "/";
ino_t UltimoNumero = 0;
const int PrimerDescriptor = 1 << 20;   // far from the host's own
// Only ever counts up, even across VaciarDiscoEnMemoria, so a closed descriptor gives EBADF
// instead of reaching a file opened later.
int UltimoDescriptor = PrimerDescriptor;

std::shared_ptr<Nodo> NuevoNodo(bool directorio)
{
    return std::make_shared<Nodo>(Nodo{directorio, ++UltimoNumero, ""});
}

// The absolute name, "/" between its parts and none at its end.
std::string Absoluta(const char* ruta)
{
    // With "/" as the current directory this gives "//x"; the empty part between the slashes is
    // dropped below.
    std::string completa = ruta[0] == '/' ? ruta : Actual + "/" + ruta;
    std::vector<std::string> partes;
    std::size_t desde = 0;
    // Takes "/a/../b/" apart into "", "a", "..", "b" and "", which leaves "/b".
    while (desde <= completa.size()) {
        std::size_t fin = completa.find('/', desde);
        if (fin == std::string::npos)
            fin = completa.size();
        std::string parte = completa.substr(desde, fin - desde);
        if (parte == "..") {
            // At the root, ".." stays at the root.
            if (!partes.empty())
                partes.pop_back();
        } else if (!parte.empty() && parte != ".") {
            partes.push_back(parte);
        }
        desde = fin + 1;
    }
    std::string r;
    for (const std::string& p : partes)
        r += "/" + p;
    return r.empty() ? "/" : r;
}

std::string Padre(const std::string& absoluta)
{
    // Expects a name from Absoluta, which always has a slash: "/a/b" gives "/a", while "/a" and
    // "/" both give "/".
    std::size_t barra = absoluta.rfind('/');
    return barra == 0 ? "/" : absoluta.substr(0, barra);
}

std::shared_ptr<Nodo> Buscar(const std::string& absoluta)
{
    auto i = Nombres.find(absoluta);
    return i == Nombres.end() ? nullptr : i->second;
}

bool EsDirectorio(const std::string& absoluta)
{
    std::shared_ptr<Nodo> n = Buscar(absoluta);
    return n != nullptr && n->directorio;
}

template <typename R>
R Error(int e)
{
    errno = e;
    return static_cast<R>(-1);
}

// The pointer leads into the map: opening other files leaves it valid, erasing the entry does not.
Abierto* DeDescriptor(int fd)
{
    auto i = Abiertos.find(fd);
    return i == Abiertos.end() ? nullptr : &i->second;
}

void Llenar(const Nodo& n, struct stat* st)
{
    // Fields not set below, such as the times, are zero and so equal in every run.
    std::memset(st, 0, sizeof *st);
    st->st_dev = 1;
    st->st_ino = n.numero;
    st->st_mode = n.directorio ? S_IFDIR | 0755 : S_IFREG | 0644;
    st->st_nlink = 1;
    st->st_uid = OsLlamadas.usuarioActual();   // every file is the user's own
    st->st_size = static_cast<off_t>(n.datos.size());
}

int Abrir(const char* ruta, int banderas, mode_t)
{
    std::string a = Absoluta(ruta);
    std::shared_ptr<Nodo> n = Buscar(a);
    bool escribe = (banderas & O_ACCMODE) != O_RDONLY;
    if (n == nullptr) {
        if (!(banderas & O_CREAT))
            return Error<int>(ENOENT);
        // A file is created only in a directory that exists; missing ones are not made on the way.
        if (!EsDirectorio(Padre(a)))
            return Error<int>(ENOENT);
        n = NuevoNodo(false);
        Nombres[a] = n;
    } else if ((banderas & O_CREAT) && (banderas & O_EXCL)) {
        return Error<int>(EEXIST);
    }
    if ((banderas & O_DIRECTORY) && !n->directorio)
        return Error<int>(ENOTDIR);
    if (n->directorio && escribe)
        return Error<int>(EISDIR);
    // The bytes are shared, so other opens of this file see it emptied while their offsets stay
    // where they were.
    if ((banderas & O_TRUNC) && escribe)
        n->datos.clear();
    Abiertos[++UltimoDescriptor] = Abierto{n, banderas, 0};
    return UltimoDescriptor;
}

int Controlar(int fd, int orden, int valor)
{
    Abierto* a = DeDescriptor(fd);
    if (a == nullptr)
        return Error<int>(EBADF);
    if (orden == F_GETFL)
        return a->banderas;
    if (orden == F_SETFL) {
        // The access mode given at opening is kept; only the other flags can change.
        a->banderas = (a->banderas & O_ACCMODE) | (valor & ~O_ACCMODE);
        return 0;
    }
    return Error<int>(EINVAL);
}

ssize_t Leer(int fd, void* buf, size_t n)
{
    Abierto* a = DeDescriptor(fd);
    if (a == nullptr || (a->banderas & O_ACCMODE) == O_WRONLY)
        return Error<ssize_t>(EBADF);
    if (a->nodo->directorio)
        return Error<ssize_t>(EISDIR);
    const std::string& d = a->nodo->datos;
    // With 10 bytes, offset 8 and n of 5, 2 are taken. An offset past the end, possible after a
    // truncation through another open, counts as 0 left, so the unsigned subtraction cannot wrap.
    std::size_t hay = a->posicion < d.size() ? d.size() - a->posicion : 0, tomados = n < hay ? n : hay;
    std::memcpy(buf, d.data() + a->posicion, tomados);
    a->posicion += tomados;
    return static_cast<ssize_t>(tomados);
}

ssize_t Escribir(int fd, const void* buf, size_t n)
{
    Abierto* a = DeDescriptor(fd);
    if (a == nullptr || (a->banderas & O_ACCMODE) == O_RDONLY)
        return Error<ssize_t>(EBADF);
    std::string& d = a->nodo->datos;
    // Only grows the file: 5 bytes written at offset 8 of 10 make it 13 long, while a write inside
    // it keeps the tail. A gap before the offset is filled with zero bytes.
    if (d.size() < a->posicion + n)
        d.resize(a->posicion + n);
    std::memcpy(d.data() + a->posicion, buf, n);
    a->posicion += n;
    return static_cast<ssize_t>(n);
}

int Sincronizar(int fd)
{
    return DeDescriptor(fd) == nullptr ? Error<int>(EBADF) : 0;
}

int Cerrar(int fd)
{
    Abierto* a = DeDescriptor(fd);
    if (a == nullptr)
        return Error<int>(EBADF);
    // Closing frees the lock only if this descriptor holds it. This comes before the erase below,
    // after which a would dangle.
    auto b = Bloqueos.find(a->nodo->numero);
    if (b != Bloqueos.end() && b->second == fd)
        Bloqueos.erase(b);
    Abiertos.erase(fd);
    return 0;
}

int Bloquear(int fd, int operacion)
{
    Abierto* a = DeDescriptor(fd);
    if (a == nullptr)
        return Error<int>(EBADF);
    ino_t numero = a->nodo->numero;
    auto b = Bloqueos.find(numero);
    if (operacion & LOCK_UN) {
        if (b != Bloqueos.end() && b->second == fd)
            Bloqueos.erase(b);
        return 0;
    }
    // A lock held through another descriptor is refused at once, never waited for, and shared
    // requests are treated like exclusive ones. The holder may lock again.
    if (b != Bloqueos.end() && b->second != fd)
        return Error<int>(EWOULDBLOCK);
    Bloqueos[numero] = fd;
    return 0;
}

int Estado(int fd, struct stat* st)
{
    Abierto* a = DeDescriptor(fd);
    if (a == nullptr)
        return Error<int>(EBADF);
    Llenar(*a->nodo, st);
    return 0;
}

int EstadoRuta(const char* ruta, struct stat* st)
{
    std::shared_ptr<Nodo> n = Buscar(Absoluta(ruta));
    if (n == nullptr)
        return Error<int>(ENOENT);
    Llenar(*n, st);
    return 0;
}

ssize_t LeerEnlace(const char* ruta, char*, size_t)
{
    // EINVAL is the host's answer for a name that exists but is not a link.
    return Error<ssize_t>(Buscar(Absoluta(ruta)) == nullptr ? ENOENT : EINVAL);
}

int Permiso(const char* ruta, int)
{
    return Buscar(Absoluta(ruta)) == nullptr ? Error<int>(ENOENT) : 0;
}

int CambiarModo(const char* ruta, mode_t)
{
    // The mode is not stored; Llenar reports fixed permissions.
    return Permiso(ruta, 0);
}

int Borrar(const char* ruta)
{
    std::string a = Absoluta(ruta);
    std::shared_ptr<Nodo> n = Buscar(a);
    if (n == nullptr)
        return Error<int>(ENOENT);
    if (n->directorio)
        return Error<int>(EISDIR);
    Nombres.erase(a);
    return 0;
}

int Renombrar(const char* viejo, const char* nuevo)
{
    std::string v = Absoluta(viejo), n = Absoluta(nuevo);
    std::shared_ptr<Nodo> nodo = Buscar(v), destino = Buscar(n);
    if (nodo == nullptr || !EsDirectorio(Padre(n)))
        return Error<int>(ENOENT);
    if (destino != nullptr && destino->directorio)
        return Error<int>(EISDIR);
    if (nodo->directorio)
        return Error<int>(EXDEV);   // not needed by the program
    // Erasing comes before storing: when both names are the same, the other order would lose the
    // file.
    Nombres.erase(v);
    Nombres[n] = nodo;
    return 0;
}

int CambiarDirectorio(const char* ruta)
{
    std::string a = Absoluta(ruta);
    if (!EsDirectorio(a))
        return Error<int>(Buscar(a) == nullptr ? ENOENT : ENOTDIR);
    Actual = a;
    return 0;
}

char* DirectorioActual(char* buf, size_t tam)
{
    // Equality also fails, because the closing NUL needs one byte more.
    if (Actual.size() >= tam) {
        errno = ERANGE;
        return nullptr;
    }
    std::memcpy(buf, Actual.c_str(), Actual.size() + 1);
    return buf;
}

int CrearDirectorio(const char* ruta, mode_t)
{
    std::string a = Absoluta(ruta);
    if (Buscar(a) != nullptr)
        return Error<int>(EEXIST);
    if (!EsDirectorio(Padre(a)))
        return Error<int>(ENOENT);
    Nombres[a] = NuevoNodo(true);
    return 0;
}

}   // namespace

void UsarDiscoEnMemoria(const std::string& directorio)
{
    if (Buscar("/") == nullptr)
        Nombres["/"] = NuevoNodo(true);
    std::string hecho;
    // directorio must be absolute and have no slash at its end, since hecho is used as a key just
    // as it is built: "/a/b" makes "/a", then "/a/b".
    for (std::size_t desde = 1; desde <= directorio.size();) {
        std::size_t fin = directorio.find('/', desde);
        if (fin == std::string::npos)
            fin = directorio.size();
        hecho += "/" + directorio.substr(desde, fin - desde);
        if (Buscar(hecho) == nullptr)
            Nombres[hecho] = NuevoNodo(true);
        desde = fin + 1;
    }
    Actual = Absoluta(directorio.c_str());
    // Rows not assigned here keep their earlier function, among them usuarioActual, which Llenar
    // calls.
    OsLlamadas.abrir = Abrir;
    OsLlamadas.controlar = Controlar;
    OsLlamadas.leer = Leer;
    OsLlamadas.escribir = Escribir;
    OsLlamadas.sincronizar = Sincronizar;
    OsLlamadas.cerrar = Cerrar;
    OsLlamadas.bloquear = Bloquear;
    OsLlamadas.estado = Estado;
    OsLlamadas.estadoRuta = EstadoRuta;
    OsLlamadas.estadoEnlace = EstadoRuta;   // there are no links
    OsLlamadas.leerEnlace = LeerEnlace;
    OsLlamadas.permiso = Permiso;
    OsLlamadas.cambiarModo = CambiarModo;
    OsLlamadas.borrar = Borrar;
    OsLlamadas.renombrar = Renombrar;
    OsLlamadas.cambiarDirectorio = CambiarDirectorio;
    OsLlamadas.directorioActual = DirectorioActual;
    OsLlamadas.crearDirectorio = CrearDirectorio;
}

void VaciarDiscoEnMemoria()
{
    // Directories stay so that Actual still names one and the next input can create files there at
    // once.
    for (auto i = Nombres.begin(); i != Nombres.end();)
        i = i->second->directorio ? std::next(i) : Nombres.erase(i);
    Abiertos.clear();
    Bloqueos.clear();
}
