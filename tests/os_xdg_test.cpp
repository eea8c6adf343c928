// Where the data lives when the program's directory is not the user's to
// write (an install under /usr): the XDG data directory, made with mode 0700;
// and the login reminder's autostart entry, its Exec line quoted for any
// program path, written, found, switched off by the desktop, deleted.
#include "platform/os/os_interno.h"
#include "tests/apoyo_datos.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

std::string Leer(const fs::path& p)
{
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A case in a scratch directory with HOME and the XDG variables of its own,
// put back as they were afterwards.
class EntornoXdg : public EnDirectorioVacio {
protected:
    struct Guardada {
        const char* nombre;
        bool habia;
        std::string valor;
    };
    std::vector<Guardada> guardadas;
    void SetUp() override
    {
        EnDirectorioVacio::SetUp();
        for (const char* v : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
            const char* actual = std::getenv(v);
            guardadas.push_back({v, actual != nullptr, actual != nullptr ? actual : ""});
            unsetenv(v);
        }
        fs::create_directory(raiz / "casa");
        setenv("HOME", (raiz / "casa").c_str(), 1);
    }
    void TearDown() override
    {
        for (const Guardada& g : guardadas)
            g.habia ? setenv(g.nombre, g.valor.c_str(), 1) : unsetenv(g.nombre);
        EnDirectorioVacio::TearDown();
    }
    // The choice in a buffer of tam bytes, or "(falla: " and what it left there.
    static std::string Elegir(const std::string& dirPrograma, std::size_t tam = 256)
    {
        char buf[256] = "x";
        return OsElegirDirectorioDatos(dirPrograma, buf, tam) ? std::string(buf) : "(falla: " + std::string(buf) + ")";
    }
    static unsigned Modo(const fs::path& p)
    {
        struct stat st { };
        return stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
};

TEST_F(EntornoXdg, UnProgramaBajoUsrGuardaEnElDirectorioDeDatosDelUsuario)
{
    EXPECT_EQ(FormaUnidad(raiz) + "\\", Elegir(raiz));   // a per-user or portable install
    EXPECT_FALSE(fs::exists(raiz / "casa" / ".local"));

    // Nothing is ever written under /usr, not even by root.
    const fs::path porOmision = raiz / "casa" / ".local" / "share" / "zevizovozi";
    for (const char* sistema : {"/usr/lib/zevizovozi", "/usr/local/lib/zevizovozi", "/usr"})
        EXPECT_EQ(FormaUnidad(porOmision) + "\\", Elegir(sistema)) << sistema;
    for (const fs::path& hecho : {raiz / "casa" / ".local", raiz / "casa" / ".local" / "share", porOmision})
        EXPECT_EQ(0700u, Modo(hecho)) << hecho;

    setenv("XDG_DATA_HOME", (raiz / "datos" / "mios").c_str(), 1);
    EXPECT_EQ(FormaUnidad(raiz / "datos" / "mios" / "zevizovozi") + "\\", Elegir("/usr/lib/zevizovozi"));
    EXPECT_TRUE(fs::is_directory(raiz / "datos" / "mios" / "zevizovozi"));

    setenv("XDG_DATA_HOME", "relativo/datos", 1);   // ignored, as the base directory rules say
    EXPECT_EQ(FormaUnidad(porOmision) + "\\", Elegir("/usr/lib/zevizovozi"));
    EXPECT_FALSE(fs::exists(raiz / "relativo"));
}

TEST_F(EntornoXdg, UnDirectorioDeDatosQueNoSePuedeUsarSeRehusa)
{
    std::ofstream(raiz / "archivo") << "x";
    setenv("XDG_DATA_HOME", (raiz / "archivo").c_str(), 1);   // a file where a directory should be
    EXPECT_EQ("(falla: )", Elegir("/usr/lib/zevizovozi"));

    fs::create_directory(raiz / "日本");   // no code page 850 form
    setenv("XDG_DATA_HOME", (raiz / "日本").c_str(), 1);
    EXPECT_EQ("(falla: )", Elegir("/usr/lib/zevizovozi"));

    setenv("XDG_DATA_HOME", (raiz / std::string(200, 'd')).c_str(), 1);
    EXPECT_EQ("(falla: )", Elegir("/usr/lib/zevizovozi", 128));   // longer than the buffer
}

struct CasoExec {
    const char* ruta;
    const char* exec;   // nullptr: it cannot be written in an entry
};

TEST(OsArgumentoExec, CitaYEscapaComoPideLaClaveExec)
{
    const CasoExec casos[] = {
        {"/usr/lib/zevizovozi/Festin", "/usr/lib/zevizovozi/Festin"},
        {"/home/ana/Mis programas/Festin", "\"/home/ana/Mis programas/Festin\""},
        {"/opt/100%/Festin", "/opt/100%%/Festin"},
        {"/home/ana/Año/Festin", "/home/ana/Año/Festin"},
        // Inside the quotes ", `, $ and \ take a backslash, then every \ of the
        // value is doubled as in any string value.
        {"/opt/a\"b/Festin", "\"/opt/a\\\\\"b/Festin\""},
        {"/opt/$HOME/`x`/Festin", "\"/opt/\\\\$HOME/\\\\`x\\\\`/Festin\""},
        {"/opt/a\\b/Festin", "\"/opt/a\\\\\\\\b/Festin\""},
        {"/opt/it's/Festin", "\"/opt/it's/Festin\""},
        {"/opt/a\nb/Festin", nullptr},
        {"/opt/\xff/Festin", nullptr},
    };
    for (const CasoExec& c : casos) {
        std::string exec = "(sin cambiar)";
        EXPECT_EQ(c.exec != nullptr, OsArgumentoExec(c.ruta, &exec)) << c.ruta;
        if (c.exec != nullptr) {
            EXPECT_EQ(c.exec, exec) << c.ruta;
        }
    }
}

TEST_F(EntornoXdg, ElRecordatorioSeEscribeSeApagaYSeBorra)
{
    const fs::path entrada = raiz / "casa" / ".config" / "autostart" / (ZEVIZOVOZI_ID "-recordatorio.desktop");
    char ruta[512];
    ASSERT_TRUE(OsRutaAutoarranque(ruta, sizeof ruta));
    EXPECT_EQ(entrada.string(), ruta);
    EXPECT_FALSE(OsAutoarranqueActivo());
    EXPECT_TRUE(OsBorrarAutoarranque());   // nothing to delete is no failure

    ASSERT_TRUE(OsEscribirAutoarranque("Recordatorio de cumpleaños", "Los próximos 7 días", "/P:7"));
    const std::string programa = fs::canonical("/proc/self/exe").string();
    std::string esperada = "[Desktop Entry]\nType=Application\nName=Recordatorio de cumpleaños\n"
                           "Comment=Los próximos 7 días\n";
    esperada += "Exec=" + programa + " /P:7\nTryExec=" + programa + "\n";
    esperada += "Icon=" ZEVIZOVOZI_ID "\nTerminal=false\n";
    EXPECT_EQ(esperada, Leer(entrada));
    EXPECT_EQ(0700u, Modo(entrada.parent_path()));
    EXPECT_FALSE(fs::exists(entrada.string() + ".nuevo"));
    EXPECT_TRUE(OsAutoarranqueActivo());

    std::ofstream(entrada, std::ios::app) << "Hidden = true\n";   // switched off from the desktop
    EXPECT_FALSE(OsAutoarranqueActivo());

    EXPECT_TRUE(OsBorrarAutoarranque());
    EXPECT_FALSE(fs::exists(entrada));
    EXPECT_FALSE(OsAutoarranqueActivo());

    setenv("XDG_CONFIG_HOME", (raiz / "otra").c_str(), 1);
    ASSERT_TRUE(OsEscribirAutoarranque("n", "c", "/P:7"));
    EXPECT_TRUE(fs::exists(raiz / "otra" / "autostart" / (ZEVIZOVOZI_ID "-recordatorio.desktop")));
}

TEST_F(EntornoXdg, UnRecordatorioQueNoSePuedeEscribirLoDice)
{
    std::ofstream(raiz / "archivo") << "x";
    setenv("XDG_CONFIG_HOME", (raiz / "archivo").c_str(), 1);
    errno = 0;
    EXPECT_FALSE(OsEscribirAutoarranque("n", "c", "/P:7"));
    EXPECT_EQ(ENOTDIR, errno);

    setenv("XDG_CONFIG_HOME", (raiz / "config").c_str(), 1);
    EXPECT_FALSE(OsEscribirAutoarranque("n", "una\nlínea de más", "/P:7"));   // no such value in an entry
    EXPECT_EQ(EINVAL, errno);
    EXPECT_FALSE(fs::exists(raiz / "config"));

    // A full disk while it is being written leaves the entry that was there.
    ASSERT_TRUE(OsEscribirAutoarranque("antes", "c", "/P:7"));
    const fs::path entrada = raiz / "config" / "autostart" / (ZEVIZOVOZI_ID "-recordatorio.desktop");
    const std::string antes = Leer(entrada);
    auto escribir = OsLlamadas.escribir;
    OsLlamadas.escribir = [](int, const void*, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    bool escrito = OsEscribirAutoarranque("después", "c", "/P:7");
    int error = errno;
    OsLlamadas.escribir = escribir;
    EXPECT_FALSE(escrito);
    EXPECT_EQ(ENOSPC, error);
    EXPECT_EQ(antes, Leer(entrada));
    EXPECT_FALSE(fs::exists(entrada.string() + ".nuevo"));
}

}   // namespace
