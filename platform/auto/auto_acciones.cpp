// SPDX-License-Identifier: GPL-3.0-or-later
// The automation's actions: what a user does, through Qt's own input paths
// (button clicks, key events that Qt offers to the shortcuts first), so that
// the layer's adapter turns them into messages as it does for a user's.
#include "platform/auto/pmauto.h"
#include "platform/qt/qt.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <cctype>
#include <cstring>

namespace {

// A control a test acts on has its widgets, as if its window had been shown.
Ventana* Control(HWND dlg, ULONG id, PmTipo tipo)
{
    HWND h = WinWindowFromID(dlg, id);
    if (Ventana* v = PmVentana(h))
        PmQtRealizar(v);
    Ventana* v = PmVentana(h);
    return v != nullptr && v->tipo == tipo && v->widget ? v : nullptr;
}

// The window a key goes to: the modal one on top, else the active one, else
// the newest window of the layer on the screen; made active if it is not.
QWidget* VentanaDeEntrada()
{
    QWidget* w = QApplication::activeModalWidget();
    if (w == nullptr)
        w = QApplication::activeWindow();
    if (w == nullptr)
        if (Ventana* v = PmVentana(PmAutoActiva()))
            w = PmQtWidget(v);
    if (w != nullptr && !w->isActiveWindow())
        PmQtActivarWidget(w);
    return w;
}

// Qt offers a key press that does not come from the window system to the
// focus widget as ShortcutOverride and to the window's shortcuts first, as it
// does for a real one.
void Pulsar(QWidget* destino, int tecla, Qt::KeyboardModifiers mods, const QString& texto)
{
    QPointer<QWidget> vive = destino;
    QKeyEvent pulsada(QEvent::KeyPress, tecla, mods, texto);
    QCoreApplication::sendEvent(destino, &pulsada);
    if (!vive)
        return;
    QKeyEvent soltada(QEvent::KeyRelease, tecla, mods, texto);
    QCoreApplication::sendEvent(destino, &soltada);
}

struct Nombre {
    const char* nombre;
    int tecla;
    const char* texto;
};

const Nombre Nombres[] = {
    {"Enter", Qt::Key_Return, "\r"}, {"KpEnter", Qt::Key_Enter, "\r"}, {"Esc", Qt::Key_Escape, "\x1b"},
    {"Tab", Qt::Key_Tab, "\t"},      {"Left", Qt::Key_Left, ""},        {"Right", Qt::Key_Right, ""},
    {"Up", Qt::Key_Up, ""},          {"Down", Qt::Key_Down, ""},        {"Insert", Qt::Key_Insert, ""},
    {"Delete", Qt::Key_Delete, "\x7f"}, {"Home", Qt::Key_Home, ""},     {"End", Qt::Key_End, ""},
    {"PgUp", Qt::Key_PageUp, ""},    {"PgDn", Qt::Key_PageDown, ""},    {"Space", Qt::Key_Space, " "},
    {"Backspace", Qt::Key_Backspace, "\b"}, {"F1", Qt::Key_F1, ""},     {"F2", Qt::Key_F2, ""},
    {"F3", Qt::Key_F3, ""},          {"F4", Qt::Key_F4, ""},            {"F5", Qt::Key_F5, ""},
    {"F10", Qt::Key_F10, ""},
};

// One character typed alone, as the keyboard gives it.
void Caracter(QWidget* destino, char32_t u)
{
    QString texto = QString::fromUcs4(&u, 1);
    int tecla = Qt::Key_unknown;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    if (u < 0x80 && std::isalpha(static_cast<int>(u))) {
        tecla = Qt::Key_A + (std::toupper(static_cast<int>(u)) - 'A');
        if (std::isupper(static_cast<int>(u)))
            mods = Qt::ShiftModifier;
    } else if (u < 0x80 && std::isdigit(static_cast<int>(u))) {
        tecla = Qt::Key_0 + static_cast<int>(u - '0');
    } else if (u == ' ') {
        tecla = Qt::Key_Space;
    }
    Pulsar(destino, tecla, mods, texto);
}

} // namespace

bool PmAutoPresionar(HWND dlg, ULONG id)
{
    Ventana* b = Control(dlg, id, PM_BOTON);
    if (b == nullptr)
        return false;
    static_cast<QPushButton*>(PmQtWidget(b))->click();
    return true;
}

bool PmAutoEscribir(HWND dlg, ULONG id, const char* texto)
{
    Ventana* e = Control(dlg, id, PM_ENTRADA);
    if (e == nullptr)
        e = Control(dlg, id, PM_SPIN);
    if (e == nullptr || texto == nullptr)
        return false;
    WinSetFocus(HWND_DESKTOP, e->hwnd);
    // A spin button's text is selected, so the first key replaces it.
    if (auto* linea = qobject_cast<QLineEdit*>(PmQtWidget(e)))
        linea->clear();
    else
        static_cast<QSpinBox*>(PmQtWidget(e))->selectAll();
    QPointer<QWidget> vive = PmQtWidget(e);
    for (char32_t u : QString::fromUtf8(texto).toUcs4())
        if (vive)
            Caracter(vive, u);
    return vive != nullptr;
}

bool PmAutoFijarSpin(HWND dlg, ULONG id, LONG valor)
{
    Ventana* s = Control(dlg, id, PM_SPIN);
    if (s == nullptr)
        return false;
    WinSendMsg(s->hwnd, SPBM_SETCURRENTVALUE, MPFROMLONG(valor), MPVOID);
    return static_cast<QSpinBox*>(PmQtWidget(s))->value() == valor;
}

bool PmAutoTecla(const char* tecla)
{
    if (tecla == nullptr)
        return false;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    std::string resto = tecla;
    for (bool otro = true; otro;) {
        otro = false;
        for (auto [prefijo, mod] : {std::pair{"Alt+", Qt::AltModifier}, std::pair{"Ctrl+", Qt::ControlModifier},
                                    std::pair{"Shift+", Qt::ShiftModifier}})
            if (resto.size() > std::strlen(prefijo) && resto.rfind(prefijo, 0) == 0) {
                mods |= mod;
                resto.erase(0, std::strlen(prefijo));
                otro = true;
            }
    }
    QWidget* ventana = VentanaDeEntrada();
    if (ventana == nullptr)
        return false;
    QWidget* destino = ventana->focusWidget() != nullptr ? ventana->focusWidget() : ventana;
    for (const Nombre& n : Nombres)
        if (resto == n.nombre) {
            int k = n.tecla;
            if (k == Qt::Key_Tab && (mods & Qt::ShiftModifier))
                k = Qt::Key_Backtab;
            Qt::KeyboardModifiers m = k == Qt::Key_Enter ? mods | Qt::KeypadModifier : mods;
            Pulsar(destino, k, m, QString::fromLatin1(n.texto));
            return true;
        }
    if (resto.size() != 1 || !std::isalnum(static_cast<unsigned char>(resto[0])))
        return false;
    char c = resto[0];
    int k = std::isalpha(static_cast<unsigned char>(c)) ? Qt::Key_A + (std::toupper(c) - 'A') : Qt::Key_0 + (c - '0');
    if (std::isupper(static_cast<unsigned char>(c)))
        mods |= Qt::ShiftModifier;
    // With Ctrl the keyboard gives a control character, as X11 does.
    QString texto = (mods & Qt::ControlModifier) && std::isalpha(static_cast<unsigned char>(c))
                        ? QString(QChar(std::toupper(c) - 'A' + 1))
                        : QString(QLatin1Char(c));
    Pulsar(destino, k, mods, texto);
    return true;
}

bool PmAutoResponderCaja(HWND caja, ULONG mbid)
{
    Ventana* v = PmVentana(caja);
    if (v == nullptr || v->tipo != PM_CAJA || !v->widget)
        return false;
    for (QPushButton* b : PmQtWidget(v)->findChildren<QPushButton*>())
        if (b->property("mbid").toUInt() == mbid) {
            b->click();
            return true;
        }
    return false;
}

bool PmAutoResponderArchivo(HWND dlg, const char* rutaHost)
{
    Ventana* v = PmVentana(dlg);
    if (v == nullptr || v->tipo != PM_ARCHIVO || !v->widget)
        return false;
    auto* f = static_cast<QFileDialog*>(PmQtWidget(v));
    if (rutaHost == nullptr) {
        f->reject();
        return true;
    }
    // As a user does: the name typed into the dialog's own name field, then
    // its OK button. selectFile() would leave the field alone whenever it
    // already has the focus, which depends on timing.
    QLineEdit* campo = f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (campo == nullptr)
        return false;
    campo->setText(QString::fromUtf8(rutaHost));
    static_cast<QDialog*>(f)->accept();   // the OK button's own slot
    return !f->isVisible();
}

bool PmAutoCerrarVentana(HWND frame)
{
    if (Ventana* v = PmVentana(frame))
        PmQtRealizar(v);
    Ventana* v = PmVentana(frame);
    if (v == nullptr || !v->widget || !PmQtWidget(v)->isWindow())
        return false;
    PmQtWidget(v)->close();
    return true;
}
