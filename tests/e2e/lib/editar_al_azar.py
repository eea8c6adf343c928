#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Random edits between syncs, for contactos_sincronizar.sh: on two data files
# (add a person, correct a name or a date, remove one) and on the address
# book as a phone edits it over plain HTTP (a new contact with a telephone
# and a photo, a name corrected in its N and FN lines alone, a telephone
# added, a card removed). What a check needs is kept in ESTADO.json.
#
#   editar_al_azar.py RONDA LIBRETA A.agd B.agd ESTADO
#   editar_al_azar.py comprobar LIBRETA A.agd B.agd ESTADO   # the reason in ESTADO.fallo
import http.client
import json
import random
import re
import struct
import sys
import urllib.parse

orden, libreta, archivos, estado = sys.argv[1], sys.argv[2], sys.argv[3:5], sys.argv[5]
url = urllib.parse.urlsplit(libreta)
NOMBRES = ["Ana", "Luis", "Rosa", "Pedro", "Marta", "Lucía", "Tomás", "Inés"]


def pedir(metodo, ruta, cuerpo=None, cabeceras=None):
    c = http.client.HTTPConnection(url.hostname, url.port, timeout=30)
    c.request(metodo, ruta, body=cuerpo, headers=cabeceras or {})
    r = c.getresponse()
    return r.status, r.read().decode("utf-8", "replace")


def tarjetas():
    _, cuerpo = pedir("PROPFIND", url.path, "<propfind xmlns='DAV:'><prop><getetag/></prop></propfind>",
                      {"Depth": "1", "Content-Type": "application/xml"})
    r = {}
    for href in re.findall(r"<(?:\w+:)?href>([^<]*\.vcf)</(?:\w+:)?href>", cuerpo):
        ruta = urllib.parse.urlsplit(href).path
        r[ruta] = pedir("GET", ruta)[1].replace("\r\n", "\n")
    return r


def propias(texto):
    """The lines of a card the register does not write."""
    return [l for l in texto.split("\n") if not re.match(r"^([\w-]+\.)?(N|FN|BDAY)[;:]", l)]


def leer(archivo):
    try:
        datos = open(archivo, "rb").read()
    except FileNotFoundError:
        return []
    return [list(struct.unpack("<33s33sbbi", datos[i:i + 72])) for i in range(0, len(datos) // 72 * 72, 72)]


def nombre(b):
    return b.split(b"\0")[0].decode("cp850")


def escribir(archivo, fichas):
    with open(archivo, "wb") as f:
        for nom, ape, dia, mes, anio in fichas:
            f.write(struct.pack("<33s33sbbi", nombre(nom).encode("cp850"), nombre(ape).encode("cp850"), dia, mes, anio))


def fallar(motivo):
    open(estado + ".fallo", "w").write(motivo)
    sys.exit(1)


if orden == "comprobar":
    e = json.load(open(estado))
    personas = {"%s %s" % (nombre(f[0]), nombre(f[1])) for f in leer(archivos[0])}
    for p in e["agregadas"]:
        if p not in personas:
            fallar("%s was added and is gone" % p)
    ahora = tarjetas()
    for ruta, lineas in e["propias"].items():
        if ruta in ahora and propias(ahora[ruta]) != lineas:
            fallar("the card %s lost lines of its own: %s" % (ruta, propias(ahora[ruta])))
    sys.exit(0)

ronda = int(orden)
azar = random.Random(ronda)
agregadas = []
for k, archivo in enumerate(archivos):
    fichas = leer(archivo)
    altas = 0
    for _ in range(azar.randint(0, 3)):
        que = azar.randrange(4)
        if que == 0 or not fichas:
            altas += 1
            continue
        f = fichas[azar.randrange(len(fichas))]
        if que == 1:
            f[0] = (nombre(f[0]) + azar.choice("aeiou")).encode("cp850")
        elif que == 2:
            f[2] = f[2] % 28 + 1
        else:
            fichas.remove(f)
    for n in range(altas):
        ape = "R%d%d%d" % (ronda, k, n)
        nom = azar.choice(NOMBRES)
        fichas.append([nom.encode("cp850"), ape.encode("cp850"), azar.randint(1, 28), azar.randint(1, 12),
                       azar.randint(1940, 2010)])
        agregadas.append("%s %s" % (nom, ape))
    escribir(archivo, fichas)

antes = tarjetas()
for _ in range(azar.randint(0, 3)):
    que = azar.randrange(4)
    ruta = azar.choice(sorted(antes)) if antes else None
    if que == 0 or ruta is None:
        n = len(antes) + 100 * ronda
        nom, ape = azar.choice(NOMBRES), "T%d%d" % (ronda, n)
        texto = ("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:telefono-%d-%d\r\nFN:%s %s\r\nN:%s;%s;;;\r\n"
                 "TEL;TYPE=CELL:+34 600 %d\r\nBDAY:19%02d-%02d-%02d\r\nPHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQ%d==\r\n"
                 "END:VCARD\r\n") % (ronda, n, nom, ape, ape, nom, n, azar.randint(40, 99), azar.randint(1, 12),
                                     azar.randint(1, 28), n)
        ruta = url.path + "telefono-%d-%d.vcf" % (ronda, n)
        pedir("PUT", ruta, texto.encode(), {"Content-Type": "text/vcard; charset=utf-8"})
        agregadas.append("%s %s" % (nom, ape))
        antes[ruta] = texto.replace("\r\n", "\n")
        continue
    texto = antes[ruta]
    if que == 1 and re.search(r"^N:([^;\n]*);([^;\n]*)", texto, re.M) and re.search(r"^BDAY", texto, re.M):
        ape, nom = re.search(r"^N:([^;\n]*);([^;\n]*)", texto, re.M).groups()
        nuevo = nom + azar.choice("aeiou")
        texto = re.sub(r"^N:[^\n]*", "N:%s;%s;;;" % (ape, nuevo), texto, flags=re.M)
        texto = re.sub(r"^FN:[^\n]*", "FN:%s %s" % (nuevo, ape), texto, flags=re.M)
    elif que == 2:
        texto = texto.replace("END:VCARD", "TEL;TYPE=WORK:+34 91 %d\nEND:VCARD" % azar.randint(0, 999))
    elif que == 3:
        pedir("DELETE", ruta)
        del antes[ruta]
        continue
    pedir("PUT", ruta, texto.replace("\n", "\r\n").encode(), {"Content-Type": "text/vcard; charset=utf-8"})
    antes[ruta] = texto

json.dump({"agregadas": agregadas, "propias": {r: propias(t) for r, t in tarjetas().items()}}, open(estado, "w"))
