// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes over QMessageBox, with Spanish buttons: MB_OK "Aceptar",
// MB_OKCANCEL, MB_YESNO "Sí" "No" (Alt+S, Alt+N, as Qt's own Spanish boxes
// have them), MB_YESNOCANCEL with "Cancelar"; the icon
// field (query, warning, information, error); MB_DEFBUTTON2/3. Esc answers
// Cancel where there is one and OK in an OK-only box; a Yes/No box can only be
// answered, so Esc and its close button do nothing. Centred on the screen,
// above its owner's frame when that is mapped.
#include "platform/qt/qt_cajamsg.h"
#include "platform/cp850.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

struct Boton {
    const char* texto;   // code page 850, "~" before the mnemonic
    QMessageBox::ButtonRole rol;
    ULONG mbid;
};

class CajaPm : public QMessageBox {
public:
    bool cerrable = true;

protected:
    void showEvent(QShowEvent* e) override
    {
        QMessageBox::showEvent(e);
        if (QScreen* s = screen())
            move(s->geometry().center() - rect().center());
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (!cerrable && e->key() == Qt::Key_Escape)
            return;
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override
    {
        if (!cerrable) {
            e->ignore();
            return;
        }
        QMessageBox::closeEvent(e);
    }
};

QMessageBox::Icon Icono(ULONG estilo)
{
    switch (estilo & 0xF0) {
    case MB_QUERY:
        return QMessageBox::Question;
    case MB_WARNING:
        return QMessageBox::Warning;
    case MB_INFORMATION:
        return QMessageBox::Information;
    case MB_ERROR:
        return QMessageBox::Critical;
    default:
        return QMessageBox::NoIcon;
    }
}

std::vector<Boton> Botones(ULONG estilo)
{
    const Boton aceptar = {"Aceptar", QMessageBox::AcceptRole, MBID_OK};
    const Boton cancelar = {"Cancelar", QMessageBox::RejectRole, MBID_CANCEL};
    const Boton si = {"~Sí"_850, QMessageBox::YesRole, MBID_YES};
    const Boton no = {"~No", QMessageBox::NoRole, MBID_NO};
    switch (estilo & 0x0F) {
    case MB_OKCANCEL:
        return {aceptar, cancelar};
    case MB_YESNO:
        return {si, no};
    case MB_YESNOCANCEL:
        return {si, no, cancelar};
    default:
        return {aceptar};
    }
}

} // namespace

ULONG PmQtCajaMensaje(HWND dueno, PCSZ texto, PCSZ titulo, ULONG estilo)
{
    PmQtAsegurar();
    CajaPm caja;
    caja.setWindowTitle(PmQtDe850(titulo));
    caja.setTextFormat(Qt::PlainText);
    caja.setText(PmQtDe850(texto));
    caja.setIcon(Icono(estilo));
    std::vector<Boton> botones = Botones(estilo);
    std::vector<QPushButton*> qbotones;
    QPushButton* escape = nullptr;
    for (const Boton& b : botones) {
        QPushButton* q = caja.addButton(PmQtTextoMnemonico(b.texto), b.rol);
        q->setProperty("mbid", static_cast<uint>(b.mbid));
        qbotones.push_back(q);
        if (b.mbid == MBID_CANCEL || (botones.size() == 1 && b.mbid == MBID_OK))
            escape = q;
    }
    if (escape != nullptr) {
        caja.setEscapeButton(escape);
    } else {
        caja.cerrable = false;
        caja.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
    std::size_t defecto = (estilo & MB_DEFBUTTON3) ? 2 : (estilo & MB_DEFBUTTON2) ? 1 : 0;
    caja.setDefaultButton(qbotones[std::min(defecto, qbotones.size() - 1)]);

    Ventana* v = PmNuevaVentana(PM_CAJA);
    HWND hwnd = v->hwnd;
    v->padre = HWND_DESKTOP;
    v->dueno = dueno;
    v->texto = texto != nullptr ? texto : "";
    auto propio = std::make_unique<PmQtCajaMsg>();
    propio->titulo = titulo != nullptr ? titulo : "";
    propio->estilo = estilo;
    v->datos = std::move(propio);
    PmQtAsociarWidget(v, &caja);
    PmQtHacerTransitoria(v, &caja);
    PmObservadores.modalAbierta(hwnd);
    caja.exec();
    PmObservadores.modalCerrada(hwnd);
    PmOlvidarVentana(hwnd);
    QAbstractButton* pulsado = caja.clickedButton();
    return pulsado != nullptr ? pulsado->property("mbid").toUInt() : MBID_ERROR;
}
