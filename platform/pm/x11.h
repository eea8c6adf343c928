// A small client of the X server of $DISPLAY, for the few questions the
// fingerprint of Qt's measures asks (huella.cpp) before Qt runs, so that a
// run that shows nothing loads no X library: the local socket, the
// MIT-MAGIC-COOKIE-1 cookie of the authority file, the screens of the
// connection setup, and requests whose replies are read in order. Every
// length the server or a file gives is checked: garbage ends the
// conversation, never the program.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct PmPantallaX {   // a screen of the connection setup
    uint32_t raiz = 0;
    uint16_t ancho = 0, alto = 0, anchoMm = 0, altoMm = 0;
    uint8_t profundidad = 0;
};

struct PmConexionX {
    int fd = -1;
    int pantalla = 0;   // the screen $DISPLAY names
    std::vector<PmPantallaX> pantallas;
    uint16_t secuencia = 0;                                 // of the last request queued
    std::string salida;                                     // requests not sent yet
    std::string entrada;                                    // bytes read and not yet taken
    std::vector<std::pair<uint16_t, std::string>> aparte;   // replies read while looking for another one
};

// ":0", "unix:0.1": the display and screen numbers of a local display;
// false for another host's or a malformed name.
bool PmXNombreLocal(const char* display, int* numero, int* pantalla);
// The cookie for display numero of host in the authority file's bytes;
// false when none is there.
bool PmXCookie(const std::string& archivo, const std::string& host, int numero, std::string* cookie);
// The screens of a successful connection setup's reply (after its first 8 bytes).
bool PmXLeerArranque(const std::string& datos, std::vector<PmPantallaX>* pantallas);

// Connected and set up; false when the display is not local, cannot be
// reached or refuses the connection.
bool PmXConectar(PmConexionX* c);
void PmXCerrar(PmConexionX* c);
// Queues a request (its bytes, length field included); its sequence number.
uint16_t PmXPedir(PmConexionX* c, const std::string& pedido);
// The reply to the request numbered secuencia, whole, in whatever order the
// replies are asked for; false when the server answered with an error or the
// connection failed.
bool PmXRespuesta(PmConexionX* c, uint16_t secuencia, std::string* respuesta);

// The requests the fingerprint sends.
std::string PmXPedidoExtension(const std::string& nombre);   // QueryExtension
std::string PmXPedidoAtomo(const std::string& nombre);       // InternAtom
std::string PmXPedidoPropiedad(uint32_t ventana, uint32_t propiedad, uint32_t tipo, uint32_t largo);
std::string PmXPedidoDueno(uint32_t seleccion);                    // GetSelectionOwner
std::string PmXPedidoMonitores(uint8_t mayor, uint32_t ventana);   // RandR's GetMonitors
// A field of a reply in the host's byte order (the one the client asked
// for); 0 past its end.
uint32_t PmXLeer32(const std::string& r, std::size_t en);
uint16_t PmXLeer16(const std::string& r, std::size_t en);
uint8_t PmXLeer8(const std::string& r, std::size_t en);
