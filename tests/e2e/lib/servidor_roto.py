#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A server on a free loopback port for the failures of a CalDAV/CardDAV
# client, or a proxy in front of a real one. It writes its port to PUERTO_A
# (a file) and serves until killed.
#
#   servidor_roto.py PUERTO_A basura          bytes that are not HTTP
#   servidor_roto.py PUERTO_A xml             207 with a body that is not XML
#   servidor_roto.py PUERTO_A mudo            takes the connection, never answers
#   servidor_roto.py PUERTO_A enorme          an endless multistatus
#   servidor_roto.py PUERTO_A proxy DESTINO REGISTRO [CORTE [OTRO]]
#       forwards to http://127.0.0.1:DESTINO, logging "METHOD path" lines to
#       REGISTRO; with CORTE=N, after N writes (PUT, DELETE) every connection is
#       dropped; with CORTE=otro, before forwarding a conditional write it
#       changes the resource itself first, as another client would; with
#       CORTE=lleno, every PUT is answered 507 Insufficient Storage; with
#       CORTE=portada, the root is a web page and /.well-known/caldav and
#       carddav redirect to OTRO, as a server behind a web site does; with
#       CORTE=parar-antes=N or parar-tras=N, the Nth request is held without
#       an answer, before it is forwarded or after, and a file "parado" beside
#       REGISTRO says so, for the client to be killed there.
# With PUERTO_FIJO in the environment it listens on that port.
import http.client
import socket
import socketserver
import sys
import threading
import time

puerto_a, modo = sys.argv[1], sys.argv[2]
args = sys.argv[3:]
escrituras = 0
peticiones = 0
cerrojo = threading.Lock()


def leer_peticion(f):
    linea = f.readline(65536)
    if not linea:
        return None
    cabeceras = {}
    orden = []
    while True:
        l = f.readline(65536)
        if l in (b"\r\n", b"\n", b""):
            break
        nombre, _, valor = l.decode("latin-1").partition(":")
        cabeceras[nombre.strip().lower()] = valor.strip()
        orden.append((nombre.strip(), valor.strip()))
    n = int(cabeceras.get("content-length", "0"))
    cuerpo = f.read(n) if n else b""
    metodo, ruta, _ = linea.decode("latin-1").split(" ", 2)
    return metodo, ruta, orden, cabeceras, cuerpo


class Atender(socketserver.StreamRequestHandler):
    def handle(self):
        global escrituras
        if modo == "basura":
            self.rfile.readline()
            self.wfile.write(b"\x00\xffSSH-2.0-nada\r\n\x01\x02garbage\r\n\r\n")
            return
        if modo == "mudo":
            time.sleep(3600)
            return
        while True:
            p = leer_peticion(self.rfile)
            if p is None:
                return
            metodo, ruta, orden, cabeceras, cuerpo = p
            if modo == "xml":
                r = b"<multistatus xmlns='DAV:'><response><href>/</unclosed"
                self.wfile.write(b"HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\n"
                                 b"Content-Length: %d\r\n\r\n" % len(r) + r)
                continue
            if modo == "enorme":
                self.wfile.write(b"HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\n\r\n"
                                 b"<multistatus xmlns='DAV:'>")
                trozo = b"<response><href>/a/</href></response>" * 1000
                while True:
                    self.wfile.write(trozo)
            self.reenviar(metodo, ruta, orden, cabeceras, cuerpo)

    def parar(self, registro):
        import os
        open(os.path.join(os.path.dirname(registro), "parado"), "w").close()
        time.sleep(3600)

    def reenviar(self, metodo, ruta, orden, cabeceras, cuerpo):
        global escrituras, peticiones
        destino, registro = int(args[0]), args[1]
        corte = args[2] if len(args) > 2 else ""
        escribe = metodo in ("PUT", "DELETE")
        with cerrojo:
            with open(registro, "a") as r:
                r.write("%s %s\n" % (metodo, ruta))
            if escribe:
                escrituras += 1
            peticiones += 1
            esta = peticiones
            if corte.isdigit() and escribe and escrituras > int(corte):
                self.connection.shutdown(socket.SHUT_RDWR)
                return
        if corte == "parar-antes=%d" % esta:
            self.parar(registro)
        if corte == "portada" and ruta in ("/", "/.well-known/caldav", "/.well-known/carddav"):
            if ruta == "/":
                pagina = b"<html><body>Bienvenido</body></html>"
                self.wfile.write(b"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: %d\r\n\r\n"
                                 % len(pagina) + pagina)
            else:
                self.wfile.write(b"HTTP/1.1 301 Moved Permanently\r\nLocation: %s\r\nContent-Length: 0\r\n\r\n"
                                 % args[3].encode())
            self.wfile.flush()
            return
        if corte == "lleno" and metodo == "PUT":
            self.wfile.write(b"HTTP/1.1 507 Insufficient Storage\r\nContent-Length: 0\r\n\r\n")
            self.wfile.flush()
            return
        c = http.client.HTTPConnection("127.0.0.1", destino, timeout=30)
        if corte == "otro" and escribe and "if-match" in cabeceras:
            otros = {k: v for k, v in orden if k.lower() in ("authorization", "content-type")}
            c.request("GET", ruta, headers=otros)
            viejo = c.getresponse().read()
            nuevo = viejo.replace(b"SUMMARY:", b"SUMMARY:Cambiado por otro: ")
            c.request("PUT", ruta, body=nuevo, headers=otros)
            c.getresponse().read()
        c.request(metodo, ruta, body=cuerpo, headers=dict(orden))
        r = c.getresponse()
        datos = r.read()
        if corte == "parar-tras=%d" % esta:
            self.parar(registro)
        self.wfile.write(b"HTTP/1.1 %d %s\r\n" % (r.status, r.reason.encode("latin-1")))
        for k, v in r.getheaders():
            if k.lower() not in ("content-length", "transfer-encoding", "connection"):
                self.wfile.write(("%s: %s\r\n" % (k, v)).encode("latin-1"))
        self.wfile.write(b"Content-Length: %d\r\n\r\n" % len(datos) + datos)
        self.wfile.flush()


class Servidor(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


import os
s = Servidor(("127.0.0.1", int(os.environ.get("PUERTO_FIJO", "0"))), Atender)
with open(puerto_a + ".tmp", "w") as f:
    f.write(str(s.server_address[1]))
os.rename(puerto_a + ".tmp", puerto_a)
s.serve_forever()
