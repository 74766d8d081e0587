#!/usr/bin/python3
"""Reads a program's windows through the accessibility bus, as a screen reader
does, for a test that runs that program: the test writes one order a line on
this process's input and reads one answer a line (JSON) on its output.

    ventana PID RUTA    the drop-downs and text boxes of the window at RUTA
                        (an object path on the bus) of the program PID
    escribe PID RUTA TEXTO CAJA...
                        sets TEXTO, as a reader can, on each box CAJA (object
                        paths) of the window at RUTA: as its whole text, typed
                        in, and as its value where it offers one, then deletes
                        its first character;
                        answers with each box's text as the bus then reads it
                        and, for each write, whether the program said it wrote
    pon PID RUTA TEXTO CAJA...
                        sets TEXTO as the whole text of each box CAJA, as a
                        reader does; answers with each box's text as the bus
                        then reads it and whether the program said it wrote
    olvida              forgets the events heard so far
    espera RUTA MS TEXTO
                        waits up to MS milliseconds until the object at RUTA
                        has announced that it now shows TEXTO; answers with
                        the events heard from that object
    fin                 ends

The reader starts listening before it says {"listo": true}.
"""

import json
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The interface getters are deprecated in newer versions, not gone.
warnings.filterwarnings("ignore", category=DeprecationWarning)

# What a reader hears of a drop-down as its row changes.
EVENTOS = (
    "object:text-changed:insert",
    "object:text-changed:delete",
    "object:selection-changed",
    "object:property-change:accessible-name",
    "object:property-change:accessible-value",
    "object:active-descendant-changed",
    "object:state-changed:selected",
)

# Controls whose rows are read when asked for, not walked as the window is.
FILAS = {
    Atspi.Role.LIST,
    Atspi.Role.LIST_BOX,
    Atspi.Role.TABLE,
    Atspi.Role.TREE,
    Atspi.Role.TREE_TABLE,
    Atspi.Role.MENU,
}
ENTRADAS = {Atspi.Role.TEXT, Atspi.Role.ENTRY, Atspi.Role.PASSWORD_TEXT, Atspi.Role.SPIN_BUTTON}

ESTADOS = {
    Atspi.StateType.EDITABLE: "editable",
    Atspi.StateType.READ_ONLY: "read-only",
    Atspi.StateType.FOCUSABLE: "focusable",
    Atspi.StateType.ENABLED: "enabled",
    Atspi.StateType.SHOWING: "showing",
    Atspi.StateType.EXPANDED: "expanded",
    Atspi.StateType.SELECTED: "selected",
}

oidos = []  # (path, event type, text carried)
esperando = None  # (path, text, reply, timeout source)


def estados(obj):
    conjunto = obj.get_state_set()
    return [n for s, n in ESTADOS.items() if conjunto.contains(s)]


def texto_de(obj):
    t = obj.get_text_iface()
    if t is None:
        return None
    return t.get_text(0, t.get_character_count())


def elegidos(lista):
    """The rows of a drop-down's list a reader finds marked as chosen."""
    nombres = []
    tabla = lista.get_table_iface()
    if tabla is not None:
        for fila in tabla.get_selected_rows() or []:
            celda = tabla.get_accessible_at(fila, 0)
            if celda is not None and "selected" in estados(celda):
                nombres.append(celda.get_name())
        return nombres
    seleccion = lista.get_selection_iface()
    if seleccion is not None:
        for i in range(seleccion.get_n_selected_children()):
            nombres.append(seleccion.get_selected_child(i).get_name())
    return nombres


def caja(obj):
    hijos = [obj.get_child_at_index(i) for i in range(obj.get_child_count())]
    filas = []
    for h in hijos:
        if h is not None and h.get_role() in FILAS:
            filas += elegidos(h)
    return {
        "ruta": obj.path,
        "nombre": obj.get_name(),
        "texto": texto_de(obj),
        "estados": estados(obj),
        "elegidos": filas,
    }


def recorre(obj, cajas, entradas):
    rol = obj.get_role()
    if rol == Atspi.Role.COMBO_BOX:
        cajas.append(caja(obj))
        return
    if rol in ENTRADAS:
        entradas.append({"ruta": obj.path, "nombre": obj.get_name(), "estados": estados(obj)})
    if rol in FILAS:
        return
    for i in range(obj.get_child_count()):
        h = obj.get_child_at_index(i)
        if h is not None:
            recorre(h, cajas, entradas)


def en_ventana(pid, ruta, lee):
    """What `lee` reads of the program's window at `ruta`, as the program
    stands now; or the error that tells why it was not found."""
    escritorio = Atspi.get_desktop(0)
    for i in range(escritorio.get_child_count()):
        app = escritorio.get_child_at_index(i)
        if app is None or app.get_process_id() != pid:
            continue
        # Every reading asks the program, as it stands now.
        app.set_cache_mask(Atspi.Cache.NONE)
        for j in range(app.get_child_count()):
            v = app.get_child_at_index(j)
            if v is not None and v.path == ruta:
                return lee(v)
        return {"error": "no window at " + ruta}
    return {"error": "no program %d on the bus" % pid}


def ventana(pid, ruta):
    def lee(v):
        cajas, entradas = [], []
        recorre(v, cajas, entradas)
        return {"cajas": cajas, "entradas": entradas}
    return en_ventana(pid, ruta, lee)


def busca(obj, rutas, halladas):
    if obj.path in rutas:
        halladas[obj.path] = obj
    if obj.get_role() in FILAS:
        return
    for i in range(obj.get_child_count()):
        h = obj.get_child_at_index(i)
        if h is not None:
            busca(h, rutas, halladas)


def escribe(pid, ruta, texto, rutas):
    """Every way the bus offers a reader to change a box's text, tried on each
    box whether it says it is editable or not (the program answers each)."""
    def lee(v):
        halladas = {}
        busca(v, set(rutas), halladas)
        leidas, respuestas = {}, {}
        for r in rutas:
            obj = halladas.get(r)
            if obj is None:
                leidas[r] = None
                continue
            maneras = [
                lambda: Atspi.EditableText.set_text_contents(obj, texto),
                lambda: Atspi.EditableText.insert_text(obj, 0, texto, len(texto)),
                lambda: Atspi.EditableText.delete_text(obj, 0, 1),
            ]
            # Setting a value the object does not offer stops the reader
            # itself (its bus library's check fails).
            valor = obj.get_value_iface()
            if valor is not None:
                maneras.append(lambda: valor.set_current_value(13.0))
            dichas = []
            for manera in maneras:
                try:
                    dichas.append(manera())
                except GLib.Error:
                    dichas.append(False)  # refused with an error
            leidas[r] = texto_de(obj)
            respuestas[r] = [d is True for d in dichas]
        return {"textos": leidas, "respuestas": respuestas}
    return en_ventana(pid, ruta, lee)


def pon(pid, ruta, texto, rutas):
    """Sets `texto` as the whole text of each box, as a reader does."""
    def lee(v):
        halladas = {}
        busca(v, set(rutas), halladas)
        leidas, respuestas = {}, {}
        for r in rutas:
            obj = halladas.get(r)
            if obj is None:
                leidas[r] = None
                continue
            try:
                respuestas[r] = Atspi.EditableText.set_text_contents(obj, texto) is True
            except GLib.Error:
                respuestas[r] = False
            leidas[r] = texto_de(obj)
        return {"textos": leidas, "respuestas": respuestas}
    return en_ventana(pid, ruta, lee)


def responde(respuesta):
    sys.stdout.write(json.dumps(respuesta, ensure_ascii=False) + "\n")
    sys.stdout.flush()


def oidos_de(ruta):
    return [{"tipo": t, "texto": x} for p, t, x in oidos if p == ruta]


def anunciado(ruta, texto):
    return any(p == ruta and t.startswith("object:text-changed:insert") and x == texto
               for p, t, x in oidos)


def termina_espera(vencida=False):
    global esperando
    if esperando is not None:
        ruta = esperando[0]
        if not vencida:
            GLib.source_remove(esperando[2])
        esperando = None
        responde({"eventos": oidos_de(ruta)})
    return False


def oye(evento):
    fuente = evento.source
    if fuente is None:
        return
    dato = evento.any_data if isinstance(evento.any_data, str) else None
    oidos.append((fuente.path, evento.type, dato))
    if esperando is not None and anunciado(esperando[0], esperando[1]):
        termina_espera()


def orden(_canal, _condicion):
    global esperando
    linea = sys.stdin.readline()
    if not linea:
        bucle.quit()
        return False
    partes = linea.rstrip("\n").split(" ", 3)
    try:
        if partes[0] == "escribe":
            campos = linea.split()
            responde(escribe(int(campos[1]), campos[2], campos[3], campos[4:]))
        elif partes[0] == "pon":
            campos = linea.split()
            responde(pon(int(campos[1]), campos[2], campos[3], campos[4:]))
        elif partes[0] == "ventana":
            responde(ventana(int(partes[1]), partes[2]))
        elif partes[0] == "olvida":
            oidos.clear()
            responde({"ok": True})
        elif partes[0] == "espera":
            ruta, ms, texto = partes[1], int(partes[2]), partes[3] if len(partes) > 3 else ""
            if anunciado(ruta, texto):
                responde({"eventos": oidos_de(ruta)})
            else:
                fuente = GLib.timeout_add(ms, lambda: termina_espera(True))
                esperando = (ruta, texto, fuente)
        elif partes[0] == "fin":
            bucle.quit()
            return False
        else:
            responde({"error": "unknown order " + partes[0]})
    except GLib.Error as e:
        responde({"error": str(e)})
    return True


oyente = Atspi.EventListener.new(oye)
for e in EVENTOS:
    oyente.register(e)
bucle = GLib.MainLoop()
entrada = GLib.IOChannel.unix_new(sys.stdin.fileno())
GLib.io_add_watch(entrada, GLib.PRIORITY_DEFAULT, GLib.IOCondition.IN | GLib.IOCondition.HUP, orden)
responde({"listo": True})
bucle.run()
