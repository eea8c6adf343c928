# SPDX-License-Identifier: GPL-3.0-or-later
# Reads a window of the program through the accessibility bus, as a screen
# reader would: the lines of its list, or every text it shows. Run with
# Debian's own interpreter, which has the AT-SPI bindings (python3-pyatspi).
#
#   atspi.py lista  <title> [seconds]   the list's items, one a line
#   atspi.py textos <title> [seconds]   the names of its labels and texts
#   atspi.py arbol  <title> [seconds]   the whole tree, to see what is there
#   atspi.py leer   <title> [seconds]   the window and every node below it as
#                                       "role|name|keys", keys being the key
#                                       bindings of its first action
#   atspi.py foco   <title> [seconds]   the node that has the keyboard focus
#                                       inside the window, as "role|name"
#   atspi.py rangos <title> [seconds]   each spin button as "name|lowest|highest",
#                                       the range of values it reports
#   atspi.py campos <title> [seconds]   each entry field as "name|text"
#   atspi.py activa <title> [seconds]   nothing, once the window is the active one
#   atspi.py ausente <title> [seconds]  nothing, once no window has that name
#   atspi.py consultas <title> <field>
#                                       every text query of the entry field
#                                       named <field>, at every offset and for
#                                       every boundary, each under a time limit,
#                                       checked against characters, words (from
#                                       one start to the next), sentences and
#                                       the one line; prints each that differs
#   atspi.py cambios <seconds> <command...>
#                                       runs the command and prints, one a
#                                       line, every new accessible name that
#                                       the program announces within the seconds
#
# Waits up to the given seconds (5 unless told) for a window whose name is
# exactly <title> (for ausente, for none); exits with 2 and a message when
# there is none (or still one).
import sys
import time

import pyatspi

HONDO = 12


def hijos(nodo):
    try:
        return list(nodo)
    except Exception:
        return []


def buscar(nodo, prueba, hondo=0):
    if nodo is None or hondo > HONDO:
        return None
    try:
        if prueba(nodo):
            return nodo
    except Exception:
        return None
    for h in hijos(nodo):
        r = buscar(h, prueba, hondo + 1)
        if r is not None:
            return r
    return None


def recorrer(nodo, hondo=0):
    """Every node below nodo, with its depth, in document order."""
    if nodo is None or hondo > HONDO:
        return
    yield nodo, hondo
    for h in hijos(nodo):
        yield from recorrer(h, hondo + 1)


def ventana(titulo):
    """A top-level window of any application on the bus, by its name."""
    for aplicacion in hijos(pyatspi.Registry.getDesktop(0)):
        for v in hijos(aplicacion):
            try:
                if v.name == titulo:
                    return v
            except Exception:
                pass
    return None


def lista(v):
    caja = buscar(v, lambda n: n.getRole() == pyatspi.ROLE_LIST)
    if caja is None:
        return None
    return [item.name for item in hijos(caja)]


TEXTUALES = (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)


def textos(v):
    vistos = []
    for n, _ in recorrer(v):
        if n is v or n.getRole() not in TEXTUALES:
            continue
        texto = n.name
        if not texto:
            try:
                t = n.queryText()
                texto = t.getText(0, t.characterCount)
            except Exception:
                texto = ""
        if texto:
            vistos.append(texto)
    return vistos


def arbol(v):
    return ["  " * h + "%s: %r" % (n.getRoleName(), n.name) for n, h in recorrer(v)]


def teclas(n):
    try:
        accion = n.queryAction()
    except Exception:
        return ""
    if accion.nActions < 1:
        return ""
    return accion.getKeyBinding(0)


def nodos(v):
    return ["%s|%s|%s" % (n.getRoleName(), n.name, teclas(n)) for n, _ in recorrer(v)]


def rangos(v):
    r = []
    for n, _ in recorrer(v):
        if n.getRole() == pyatspi.ROLE_SPIN_BUTTON:
            valor = n.queryValue()
            r.append("%s|%g|%g" % (n.name, valor.minimumValue, valor.maximumValue))
    return r


def foco(v):
    for n, _ in recorrer(v):
        if n is not v and n.getState().contains(pyatspi.STATE_FOCUSED):
            return ["%s|%s" % (n.getRoleName(), n.name)]
    return None


def campos(v):
    r = []
    for n, _ in recorrer(v):
        if n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
            t = n.queryText()
            r.append("%s|%s" % (n.name, t.getText(0, t.characterCount)))
    return r


def activa(v):
    return [] if v.getState().contains(pyatspi.STATE_ACTIVE) else None


def cambios(segundos, orden):
    """The names announced while the command runs: what a screen reader hears."""
    import subprocess
    from gi.repository import GLib

    vistos = []

    def oido(evento):
        if evento.source is not None:
            vistos.append(evento.source.name)

    pyatspi.Registry.registerEventListener(oido, "object:property-change:accessible-name")

    def correr():
        subprocess.run(orden, check=False)
        GLib.timeout_add(int(segundos * 1000), lambda: pyatspi.Registry.stop() or False)
        return False

    GLib.timeout_add(200, correr)
    pyatspi.Registry.start()
    for v in vistos:
        print(v)


LIMITES = {
    "CHAR": pyatspi.TEXT_BOUNDARY_CHAR,
    "WORD_START": pyatspi.TEXT_BOUNDARY_WORD_START,
    "WORD_END": pyatspi.TEXT_BOUNDARY_WORD_END,
    "SENTENCE_START": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
    "SENTENCE_END": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
    "LINE_START": pyatspi.TEXT_BOUNDARY_LINE_START,
    "LINE_END": pyatspi.TEXT_BOUNDARY_LINE_END,
}


def items(texto, limite):
    """Where the items of a boundary meet: each character; a word from its
    start to the next word's start; a sentence after ". " to the next one; the
    whole line."""
    import re

    if limite == "CHAR":
        cortes = range(len(texto) + 1)
    elif limite.startswith("WORD"):
        cortes = [0] + [m.start() for m in re.finditer(r"\w+", texto)] + [len(texto)]
    elif limite.startswith("SENTENCE"):
        cortes = [0] + [m.end() for m in re.finditer(r"[.!?]\s+", texto)] + [len(texto)]
    else:
        cortes = [0, len(texto)]
    cortes = sorted(set(cortes))
    return [(a, b) for a, b in zip(cortes, cortes[1:])]


def esperado(texto, limite, consulta, offset):
    """(text, start, end) as a screen reader expects: the item at the text's
    end is the last one (no character); before it, the last; after it, none."""
    n = len(texto)
    if offset < 0 or offset > n:
        return ("", -1, -1)
    lista = items(texto, limite)
    if offset == n:
        i = len(lista) - 1 if consulta == "at" and limite != "CHAR" else len(lista)
    else:
        i = next(k for k, (a, b) in enumerate(lista) if a <= offset < b)
    i += {"at": 0, "before": -1, "after": 1}[consulta]
    if i < 0:
        return ("", 0, 0)
    if i >= len(lista):
        return ("", n, n)
    a, b = lista[i]
    return (texto[a:b], a, b)


def consultas(v, nombre):
    from gi.repository import Atspi

    # A query that does not come back within two seconds fails, and so do
    # the ones after it: the program no longer answers.
    Atspi.set_timeout(2000, 15000)
    campo = buscar(v, lambda n: n.getRole() == pyatspi.ROLE_TEXT and n.name == nombre)
    if campo is None:
        return None
    t = campo.queryText()
    texto = t.getText(0, -1)
    malas = []
    if t.characterCount != len(texto) or t.caretOffset != len(texto):
        malas.append("count %d, caret %d for %r" % (t.characterCount, t.caretOffset, texto))
    for consulta, metodo in (("at", t.getTextAtOffset), ("before", t.getTextBeforeOffset),
                             ("after", t.getTextAfterOffset)):
        for limite, tipo in LIMITES.items():
            for offset in range(len(texto) + 2):
                inicio = time.monotonic()
                try:
                    visto = tuple(metodo(offset, tipo))
                except Exception as e:
                    visto = ("no answer: %s" % e, -1, -1)
                if visto != esperado(texto, limite, consulta, offset) or time.monotonic() - inicio > 2:
                    malas.append("%s %s %d: %r, expected %r" % (consulta, limite, offset, visto,
                                                                esperado(texto, limite, consulta, offset)))
                    if visto[0].startswith("no answer"):
                        return malas
    t.setSelection(0, 4, 9)
    if t.getNSelections() != 1 or tuple(t.getSelection(0)) != (4, 9):
        malas.append("selection %r of %d" % (tuple(t.getSelection(0)), t.getNSelections()))
    t.removeSelection(0)
    if t.getNSelections() != 0:
        malas.append("the selection was not removed")
    t.setCaretOffset(2)
    if t.caretOffset != 2:
        malas.append("caret %d after setting it to 2" % t.caretOffset)
    return malas


def main():
    if len(sys.argv) >= 4 and sys.argv[1] == "cambios":
        cambios(float(sys.argv[2]), sys.argv[3:])
        return
    if len(sys.argv) == 4 and sys.argv[1] == "consultas":
        v = ventana(sys.argv[2])
        malas = consultas(v, sys.argv[3]) if v is not None else None
        if malas is None:
            sys.exit("atspi.py: no field %r in a window %r on the accessibility bus" % (sys.argv[3], sys.argv[2]))
        for m in malas:
            print(m)
        sys.exit(1 if malas else 0)
    modos = {"lista": lista, "textos": textos, "arbol": arbol, "leer": nodos, "foco": foco, "rangos": rangos,
             "campos": campos, "activa": activa}
    if len(sys.argv) not in (3, 4) or sys.argv[1] not in list(modos) + ["ausente"]:
        sys.exit("usage: atspi.py %s <title> [seconds] or cambios <seconds> <command...>"
                 % "|".join(list(modos) + ["ausente"]))
    modo, titulo = sys.argv[1], sys.argv[2]
    limite = time.monotonic() + (float(sys.argv[3]) if len(sys.argv) == 4 else 5.0)
    while modo == "ausente":
        if ventana(titulo) is None:
            return
        if time.monotonic() > limite:
            print("atspi.py: a window named %r is still on the accessibility bus" % titulo, file=sys.stderr)
            sys.exit(2)
        time.sleep(0.2)
    leer = modos[modo]
    while True:
        v = ventana(titulo)
        lineas = leer(v) if v is not None else None
        if lineas is not None:
            for linea in lineas:
                print(linea)
            return
        if time.monotonic() > limite:
            que = {"lista": "list in the window", "activa": "active window"}.get(modo, "node in the window") \
                if v is not None else "window"
            print("atspi.py: no %s named %r on the accessibility bus" % (que, titulo), file=sys.stderr)
            sys.exit(2)
        time.sleep(0.2)


main()
