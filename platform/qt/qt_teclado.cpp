// SPDX-License-Identifier: GPL-3.0-or-later
// Keys in the program's terms: Qt's key codes as VK_* virtual keys, the
// character in code page 850, the KC_* flags of WM_CHAR; accelerator
// matching; and which keys a control keeps for itself (the others go on to
// the program as WM_CHAR).
#include "platform/cp850.h"
#include "platform/pm/marco.h"
#include "platform/qt/qt.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

struct Par {
    int qt;
    USHORT vk;
};

const Par Pares[] = {
    {Qt::Key_Return, VK_NEWLINE},
    {Qt::Key_Enter, VK_ENTER},
    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Up, VK_UP},
    {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_F1, VK_F1},
    {Qt::Key_F2, VK_F2},
    {Qt::Key_F3, VK_F3},
    {Qt::Key_F4, VK_F4},
    {Qt::Key_Escape, VK_ESC},
    {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_BACKTAB},
    {Qt::Key_Home, VK_HOME},
    {Qt::Key_End, VK_END},
    {Qt::Key_PageUp, VK_PAGEUP},
    {Qt::Key_PageDown, VK_PAGEDOWN},
    {Qt::Key_Space, VK_SPACE},
    {Qt::Key_Backspace, VK_BACKSPACE},
};

USHORT TeclaVirtual(int tecla)
{
    for (const Par& p : Pares)
        if (p.qt == tecla)
            return p.vk;
    return 0;
}

int TeclaQt(USHORT vk)
{
    for (const Par& p : Pares)
        if (p.vk == vk)
            return p.qt;
    return 0;
}

bool SoloModificador(int tecla)
{
    switch (tecla) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

// With Ctrl held the host gives a control character; the program wants the letter.
char32_t Caracter(const QKeyEvent* e)
{
    int k = e->key();
    QString texto = e->text();
    char32_t primero = texto.isEmpty() ? 0 : texto.toUcs4().value(0);
    if (k >= Qt::Key_A && k <= Qt::Key_Z && (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (primero != 0 && QChar::isLetter(primero))
            return primero;
        return static_cast<char32_t>(((e->modifiers() & Qt::ShiftModifier) ? 'A' : 'a') + (k - Qt::Key_A));
    }
    return primero;
}

bool EsComun(int tecla)
{
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Escape ||
           (tecla >= Qt::Key_F1 && tecla <= Qt::Key_F35);
}

} // namespace

bool PmQtTraducirTecla(const QKeyEvent* e, PmQtTecla* t)
{
    if (SoloModificador(e->key()))
        return false;
    *t = PmQtTecla();
    t->vk = TeclaVirtual(e->key());
    unsigned char c = 0;
    if (char32_t u = Caracter(e); u != 0 && UnicodeACp850(u, &c))
        t->ch = c;
    t->scan = static_cast<UCHAR>(e->nativeScanCode() & 0xFF);
    t->fs = KC_SCANCODE;
    if (t->vk != 0)
        t->fs |= KC_VIRTUALKEY;
    if (t->ch != 0)
        t->fs |= KC_CHAR;
    if (e->modifiers() & Qt::ShiftModifier)
        t->fs |= KC_SHIFT;
    if (e->modifiers() & Qt::ControlModifier)
        t->fs |= KC_CTRL;
    if (e->modifiers() & Qt::AltModifier)
        t->fs |= KC_ALT;
    return true;
}

// Alt and Ctrl must be exactly as the entry asks; Shift counts only for a
// virtual key or when the entry names it, since a character carries its case.
const ACCEL* PmQtBuscarAcelerador(const ACCELTABLE_RC* tabla, const PmQtTecla& t)
{
    if (tabla == nullptr)
        return nullptr;
    bool alt = t.fs & KC_ALT, ctrl = t.fs & KC_CTRL, shift = t.fs & KC_SHIFT;
    for (int i = 0; i < tabla->cantidad; i++) {
        const ACCEL& a = tabla->teclas[i];
        if (alt != ((a.fs & AF_ALT) != 0) || ctrl != ((a.fs & AF_CONTROL) != 0))
            continue;
        bool pideShift = (a.fs & AF_SHIFT) != 0;
        if (a.fs & AF_VIRTUALKEY) {
            if (t.vk != 0 && t.vk == a.key && shift == pideShift)
                return &a;
        } else if (a.fs & AF_SCANCODE) {
            if (t.scan == a.key && shift == pideShift)
                return &a;
        } else if (t.ch != 0 && t.ch == a.key && (!pideShift || shift)) {
            return &a;
        }
    }
    return nullptr;
}

MPARAM PmQtMp1Tecla(const PmQtTecla& t)
{
    return MPFROMLONG(static_cast<LONG>(t.fs | (1u << 16) | (static_cast<ULONG>(t.scan) << 24)));
}

MPARAM PmQtMp2Tecla(const PmQtTecla& t)
{
    return MPFROM2SHORT(t.ch, t.vk);
}

bool PmQtControlUsaTecla(Ventana* control, bool enDialogo, const QKeyEvent* e)
{
    int k = e->key();
    bool alt = e->modifiers() & Qt::AltModifier;
    bool tab = (k == Qt::Key_Tab || k == Qt::Key_Backtab) && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (tab)
        return enDialogo;   // Qt moves among the dialog's tab stops
    if (EsComun(k) || alt)
        return false;
    auto usa = PmQtClaseDe(control).usaTecla;
    return usa != nullptr && usa(e);
}

QKeySequence PmQtSecuenciaDe(const ACCEL& a)
{
    int tecla = 0;
    if (a.fs & AF_VIRTUALKEY) {
        tecla = TeclaQt(a.key);
    } else if (!(a.fs & AF_SCANCODE) && a.key != 0 && a.key < 0x100) {
        // Qt names a character key by its upper-case form.
        tecla = static_cast<int>(
            QChar(static_cast<char16_t>(Cp850AUnicode(static_cast<unsigned char>(a.key)))).toUpper().unicode());
    }
    if (tecla == 0)
        return QKeySequence();
    Qt::KeyboardModifiers mods;
    if (a.fs & AF_ALT)
        mods |= Qt::AltModifier;
    if (a.fs & AF_CONTROL)
        mods |= Qt::ControlModifier;
    if (a.fs & AF_SHIFT)
        mods |= Qt::ShiftModifier;
    return QKeySequence(QKeyCombination(mods, static_cast<Qt::Key>(tecla)));
}

// In a dialog a button is pressed by Alt and its "~" letter (Qt's own
// shortcut). In a standard frame the accelerator table owns the keys: the
// key is the table's entry for the button's command, the one of its
// underlined letter first.
QString PmQtTeclaQuePulsa(Ventana* boton)
{
    Ventana* marco = PmMarcoDe(boton);
    if (boton == nullptr || boton->tipo != PM_BOTON || !boton->widget || marco == nullptr)
        return QString();
    if (PmEsDialogo(marco))
        return static_cast<QPushButton*>(PmQtWidget(boton))->shortcut().toString(QKeySequence::NativeText);
    QKeySequence elegida;
    QChar letra = PmQtMnemonico(boton->texto).toUpper();
    const PmDatosMarco* m = PmDatosMarcoDe(marco);
    const ACCELTABLE_RC* teclas = m != nullptr ? m->teclas : nullptr;
    for (int i = 0; teclas != nullptr && i < teclas->cantidad; i++) {
        const ACCEL& a = teclas->teclas[i];
        QKeySequence s = PmQtSecuenciaDe(a);
        if (a.cmd != boton->id || s.isEmpty())
            continue;
        bool suLetra = !letra.isNull() && !(a.fs & (AF_ALT | AF_CONTROL | AF_VIRTUALKEY))
                       && s[0].key() == static_cast<Qt::Key>(letra.unicode());
        if (elegida.isEmpty() || suLetra)
            elegida = s;
        if (suLetra)
            break;
    }
    return elegida.toString(QKeySequence::NativeText);
}
