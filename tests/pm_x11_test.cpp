// The small X client of the fingerprint: display names, the authority
// file, the connection setup's screens, and replies read in any order from
// a server played over a socket pair; garbage from a file or the server
// ends the conversation without reading past what was given.
#include "platform/pm/x11.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace {

TEST(X11, NombresDePantalla)
{
    struct Caso {
        const char* display;
        bool local;
        int numero, pantalla;
    };
    const Caso casos[] = {
        {":0", true, 0, 0},       {":1.2", true, 1, 2},    {"unix:10", true, 10, 0},
        {"unix:3.1", true, 3, 1}, {"otra:0", false, 0, 0}, {"localhost:10.0", false, 0, 0},
        {"", false, 0, 0},        {":", false, 0, 0},      {":a", false, 0, 0},
        {":1.", false, 0, 0},     {":1.2x", false, 0, 0},  {":99999999", false, 0, 0},
        {":1.999", false, 0, 0},
    };
    for (const Caso& c : casos) {
        int numero = -1, pantalla = -1;
        EXPECT_EQ(PmXNombreLocal(c.display, &numero, &pantalla), c.local) << c.display;
        if (c.local) {
            EXPECT_EQ(numero, c.numero) << c.display;
            EXPECT_EQ(pantalla, c.pantalla) << c.display;
        }
    }
    int n, p;
    EXPECT_FALSE(PmXNombreLocal(nullptr, &n, &p));
}

// An authority file entry: family, address, number, name, data.
std::string Entrada(unsigned familia, const std::string& direccion, const std::string& numero,
                    const std::string& nombre, const std::string& datos)
{
    std::string s;
    auto campo = [&](const std::string& c) {
        s.push_back(static_cast<char>(c.size() >> 8));
        s.push_back(static_cast<char>(c.size() & 0xFF));
        s += c;
    };
    s.push_back(static_cast<char>(familia >> 8));
    s.push_back(static_cast<char>(familia & 0xFF));
    campo(direccion);
    campo(numero);
    campo(nombre);
    campo(datos);
    return s;
}

TEST(X11, CookieDelArchivoDeAutoridad)
{
    const std::string mit = "MIT-MAGIC-COOKIE-1";
    std::string archivo = Entrada(256, "otra", "5", mit, "no") + Entrada(256, "vm", "4", mit, "tampoco")
                          + Entrada(256, "vm", "5", "XDM-AUTHORIZATION-1", "otro tipo")
                          + Entrada(256, "vm", "5", mit, "esta");
    std::string cookie;
    ASSERT_TRUE(PmXCookie(archivo, "vm", 5, &cookie));
    EXPECT_EQ(cookie, "esta");
    EXPECT_FALSE(PmXCookie(archivo, "vm", 6, &cookie));
    ASSERT_TRUE(PmXCookie(Entrada(65535, "", "", mit, "cualquiera"), "vm", 7, &cookie));
    EXPECT_EQ(cookie, "cualquiera");
    // Cut anywhere, the file gives no cookie and is not read past its end.
    std::string sola = Entrada(256, "vm", "5", mit, "esta");
    for (std::size_t n = 0; n < sola.size(); n++)
        EXPECT_FALSE(PmXCookie(sola.substr(0, n), "vm", 5, &cookie)) << n;
}

// A setup with two screens, the second of 1024 x 768, each with one depth of one visual.
std::string Arranque()
{
    std::string d(32, '\0');
    uint16_t vendedor = 5;
    std::memcpy(&d[16], &vendedor, 2);
    d[20] = 2;   // screens
    d[21] = 1;   // formats
    d += "Xorg";
    d += std::string(4, '\0');   // vendor, padded
    d += std::string(8, '\0');   // the format
    for (uint16_t ancho : {800, 1024}) {
        std::string p(40, '\0');
        uint32_t raiz = ancho;
        uint16_t alto = ancho == 1024 ? 768 : 600;
        std::memcpy(&p[0], &raiz, 4);
        std::memcpy(&p[20], &ancho, 2);
        std::memcpy(&p[22], &alto, 2);
        p[38] = 24;
        p[39] = 1;   // depths
        d += p;
        std::string profundidad(8, '\0');
        uint16_t visuales = 1;
        std::memcpy(&profundidad[2], &visuales, 2);
        d += profundidad + std::string(24, '\0');
    }
    return d;
}

TEST(X11, PantallasDelArranque)
{
    std::vector<PmPantallaX> pantallas;
    std::string d = Arranque();
    ASSERT_TRUE(PmXLeerArranque(d, &pantallas));
    ASSERT_EQ(pantallas.size(), 2u);
    EXPECT_EQ(pantallas[1].raiz, 1024u);
    EXPECT_EQ(pantallas[1].ancho, 1024);
    EXPECT_EQ(pantallas[1].alto, 768);
    EXPECT_EQ(pantallas[1].profundidad, 24);
    for (std::size_t n = 0; n < d.size(); n++)
        EXPECT_FALSE(PmXLeerArranque(d.substr(0, n), &pantallas)) << n;
}

// A reply (type 1) or error (type 0) of the given sequence, with extra words after its 32 bytes.
std::string Paquete(uint8_t tipo, uint16_t secuencia, uint32_t palabras, uint32_t valor)
{
    std::string s(32, '\0');
    s[0] = static_cast<char>(tipo);
    std::memcpy(&s[2], &secuencia, 2);
    if (tipo == 1)
        std::memcpy(&s[4], &palabras, 4);
    std::memcpy(&s[8], &valor, 4);
    return s + std::string(4 * palabras, 'x');
}

class ServidorFingido : public ::testing::Test {
protected:
    int extremos[2] = {-1, -1};
    PmConexionX c;
    void SetUp() override
    {
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, extremos), 0);
        c.fd = extremos[0];
    }
    void TearDown() override
    {
        PmXCerrar(&c);
        close(extremos[1]);
    }
    void Contestar(const std::string& s)
    {
        ASSERT_EQ(write(extremos[1], s.data(), s.size()), static_cast<ssize_t>(s.size()));
    }
};

TEST_F(ServidorFingido, RespuestasEnCualquierOrden)
{
    uint16_t a = PmXPedir(&c, PmXPedidoAtomo("UNO"));
    uint16_t b = PmXPedir(&c, PmXPedidoExtension("RANDR"));
    uint16_t e = PmXPedir(&c, PmXPedidoDueno(7));
    ASSERT_EQ(a, 1);
    // An event among them, which no request asked for.
    Contestar(Paquete(1, 1, 0, 111) + std::string(1, '\x1c') + std::string(31, '\0') + Paquete(1, 2, 3, 222)
              + Paquete(0, 3, 0, 0));
    std::string r;
    ASSERT_TRUE(PmXRespuesta(&c, b, &r));
    EXPECT_EQ(PmXLeer32(r, 8), 222u);
    EXPECT_EQ(r.size(), 32u + 12u);
    ASSERT_TRUE(PmXRespuesta(&c, a, &r));
    EXPECT_EQ(PmXLeer32(r, 8), 111u);
    EXPECT_FALSE(PmXRespuesta(&c, e, &r));   // the server answered with an error
    EXPECT_GE(c.fd, 0);                      // and goes on
    // What was asked reached the server, each request's length in words.
    char pedido[64];
    ssize_t n = read(extremos[1], pedido, sizeof pedido);
    ASSERT_EQ(n, 12 + 16 + 8);   // "UNO" and "RANDR" padded to words
    uint16_t palabras;
    std::memcpy(&palabras, pedido + 2, 2);
    EXPECT_EQ(palabras, 3);
}

TEST_F(ServidorFingido, UnServidorQueCallaOMienteTerminaLaConversacion)
{
    uint16_t a = PmXPedir(&c, PmXPedidoAtomo("UNO"));
    std::string enorme = Paquete(1, 1, 0, 0);   // a reply announced far larger than any
    uint32_t palabras = 0xFFFFFFF0u;
    std::memcpy(&enorme[4], &palabras, 4);
    Contestar(enorme);
    std::string r;
    EXPECT_FALSE(PmXRespuesta(&c, a, &r));
    EXPECT_LT(c.fd, 0);
}

TEST_F(ServidorFingido, UnServidorQueSeVa)
{
    uint16_t a = PmXPedir(&c, PmXPedidoAtomo("UNO"));
    Contestar(Paquete(1, 1, 2, 0).substr(0, 36));   // half a reply, then the end
    close(extremos[1]);
    extremos[1] = -1;
    std::string r;
    EXPECT_FALSE(PmXRespuesta(&c, a, &r));
    EXPECT_LT(c.fd, 0);
}

}   // namespace
