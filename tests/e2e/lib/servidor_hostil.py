#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A hostile CalDAV/CardDAV server on two free loopback ports, the second one
# standing for another server. Its calendar is /cal/, its address book
# /libreta/; what it puts in its answers is the case's. It writes "PORT OTHER"
# to PUERTOS (a file) and logs every request it gets to REGISTRO, one line
# each: port, method, path, whether it had an Authorization header, the
# If-Match header ("-" for none) and whether any header was named X-Inj.
#
#   servidor_hostil.py PUERTOS REGISTRO CASE [UID]
#
# Cases: fuera:HREF (the calendar lists HREF with an event of ours),
# ajena (an event of the table, UID, listed at /otro-calendario/ajeno.ics),
# absoluta (an event of ours at an absolute URL of the other server), etag
# (an event of ours whose ETag holds CR LF and a header), puerto (the
# calendar redirects to the same path of the other port), tandas (an address
# book of endless members, each multiget answered with 9 MB of cards), grande
# (an address book of a hundred members, answered in one multiget of 31 MB), goteo
# (an answer a byte at a time), dtd (the calendar's events in a multistatus
# with an internal DTD), gzip (the calendar's events as a gzip bomb). Every calendar also lists /cal/bueno.ics,
# an event of ours that is no record's, which the tool may delete.
import http.server
import socketserver
import sys
import threading
import time
import zlib

puertos_a, registro, caso = sys.argv[1], sys.argv[2], sys.argv[3]
uid_tabla = sys.argv[4] if len(sys.argv) > 4 else ""
cerrojo = threading.Lock()
otro = [0]

CAL = ("<d:resourcetype><d:collection/><c:calendar/></d:resourcetype><c:supported-calendar-component-set>"
       "<c:comp name='VEVENT'/></c:supported-calendar-component-set>")
LIB = "<d:resourcetype><d:collection/><r:addressbook/></d:resourcetype>"


def evento(uid, resumen="Cumpleaños de Nadie"):
    return ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//hostil//ES\r\nBEGIN:VEVENT\r\nUID:%s\r\n"
            "DTSTAMP:20240101T000000Z\r\nDTSTART;VALUE=DATE:20310301\r\nSUMMARY:%s\r\nEND:VEVENT\r\n"
            "END:VCALENDAR\r\n" % (uid, resumen))


def respuesta(href, prop, etag='"e1"'):
    return ("<d:response><d:href>%s</d:href><d:propstat><d:prop><d:getetag>%s</d:getetag>%s</d:prop>"
            "<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>" % (href, etag, prop))


def multiestado(cuerpo, dtd=""):
    return ("<?xml version='1.0' encoding='utf-8'?>%s<d:multistatus xmlns:d='DAV:' "
            "xmlns:c='urn:ietf:params:xml:ns:caldav' xmlns:r='urn:ietf:params:xml:ns:carddav'>%s"
            "</d:multistatus>" % (dtd, cuerpo)).encode()


def datos(texto):
    return "<c:calendar-data>%s</c:calendar-data>" % texto.replace("&", "&amp;").replace("<", "&lt;")


def calendario(puerto):
    # The events of the calendar: bueno.ics always, and the case's own.
    r = respuesta("/cal/bueno.ics", datos(evento("bueno@zevizovozi")))
    if caso.startswith("fuera:"):
        r += respuesta(caso[6:], datos(evento("fuera@zevizovozi")))
    elif caso == "ajena":
        r += respuesta("/otro-calendario/ajeno.ics", datos(evento(uid_tabla, "Cambiado")))
    elif caso == "absoluta":
        r += respuesta("http://127.0.0.1:%d/cal/x.ics" % otro[0], datos(evento("lejos@zevizovozi")))
    elif caso == "etag":
        r += respuesta("/cal/inyectada.ics", datos(evento("inyectada@zevizovozi")), '"e1"&#13;&#10;X-Inj: hola')
    return r


class Atender(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def enviar(self, codigo, cuerpo=b"", cabeceras=()):
        self.send_response(codigo)
        for k, v in cabeceras:
            self.send_header(k, v)
        self.send_header("Content-Length", str(len(cuerpo)))
        self.end_headers()
        self.wfile.write(cuerpo)

    def atender(self):
        puerto = self.server.server_address[1]
        n = int(self.headers.get("Content-Length", "0"))
        pedido = self.rfile.read(n) if n else b""
        with cerrojo, open(registro, "a") as f:
            f.write("%d %s %s %d %s %d\n" % (puerto, self.command, self.path, "Authorization" in self.headers,
                                              self.headers.get("If-Match", "-").replace(" ", "_"),
                                              any(k.lower() == "x-inj" for k in self.headers.keys())))
        if self.command in ("PUT", "DELETE"):
            return self.enviar(204)
        if caso == "puerto" and puerto != otro[0]:
            return self.enviar(301, cabeceras=[("Location", "http://127.0.0.1:%d%s" % (otro[0], self.path))])
        if caso == "goteo":
            self.send_response(207)
            self.send_header("Content-Length", "100000")
            self.end_headers()
            for _ in range(100000):
                self.wfile.write(b" ")
                self.wfile.flush()
                time.sleep(0.2)
            return
        if caso == "dtd" and self.command == "REPORT":
            dtd = "<!DOCTYPE d:multistatus [<!ENTITY a 'aaaaaaaaaa'><!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;'>]>"
            return self.enviar(207, multiestado(respuesta("/cal/x.ics", "<d:displayname>&b;</d:displayname>"), dtd))
        if caso == "gzip" and self.command == "REPORT":
            return self.enviar(207, bomba, [("Content-Encoding", "gzip"), ("Content-Type", "application/xml")])
        if self.path.startswith("/libreta/"):
            return self.libreta(pedido)
        if self.command == "PROPFIND":
            return self.enviar(207, multiestado(respuesta("/cal/", CAL)))
        return self.enviar(207, multiestado(calendario(puerto)))

    def libreta(self, pedido):
        if self.command == "PROPFIND" and self.headers.get("Depth") == "0":
            return self.enviar(207, multiestado(respuesta("/libreta/", LIB)))
        if self.command == "PROPFIND":
            n = 100 if caso == "grande" else 100000
            miembros = "".join(respuesta("/libreta/t%06d.vcf" % i, "") for i in range(n))
            return self.enviar(207, multiestado(respuesta("/libreta/", LIB) + miembros))
        # Every card asked for, each with 90 KB of notes (310 KB when grande).
        nota = "x" * (310000 if caso == "grande" else 90000)
        tarjetas = ""
        for href in pedido.decode().split("<d:href>")[1:]:
            href = href.split("<")[0]
            tarjetas += respuesta(href, "<r:address-data>BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ana\r\nN:Sur;Ana;;;\r\n"
                                        "BDAY:1960-03-05\r\nNOTE:%s\r\nEND:VCARD\r\n</r:address-data>" % nota)
        return self.enviar(207, multiestado(tarjetas))

    do_PROPFIND = do_REPORT = do_PUT = do_DELETE = do_GET = atender


# 256 MiB of multistatus in a few hundred kilobytes.
bomba = b""
if caso == "gzip":
    z = zlib.compressobj(9, zlib.DEFLATED, 31)
    bomba = z.compress(multiestado("")[:-len("</d:multistatus>")])
    for _ in range(256):
        bomba += z.compress(b" " * (1024 * 1024))
    bomba += z.flush()


class Servidor(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


primero = Servidor(("127.0.0.1", 0), Atender)
segundo = Servidor(("127.0.0.1", 0), Atender)
otro[0] = segundo.server_address[1]
threading.Thread(target=segundo.serve_forever, daemon=True).start()
with open(puertos_a + ".tmp", "w") as f:
    f.write("%d %d\n" % (primero.server_address[1], otro[0]))
import os
os.rename(puertos_a + ".tmp", puertos_a)
primero.serve_forever()
