// Text at the layer's edge: code page 850 inside the program, Unicode in Qt.
// "~" marks a mnemonic in the program's texts; Qt's "&" is escaped so that a
// literal one stays literal. Window texts are set and read here, always with
// bounded copies into the caller's buffer: from the entry, or from what the
// user typed into a realised entry field or spin button.
#include "platform/cp850.h"
#include "platform/pm/interno.h"

#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Every code page 850 byte is one UTF-16 unit.
struct TablaUnicode {
    char16_t u[256];
    constexpr TablaUnicode()
        : u()
    {
        for (int c = 0; c < 256; c++)
            u[c] = static_cast<char16_t>(Cp850AUnicode(static_cast<unsigned char>(c)));
    }
};
constexpr TablaUnicode DeCp850;

}   // namespace

QString PmDe850(const char* s, std::size_t n)
{
    QString r(static_cast<qsizetype>(n), Qt::Uninitialized);
    QChar* d = r.data();
    for (std::size_t i = 0; i < n; i++)
        d[i] = QChar(DeCp850.u[static_cast<unsigned char>(s[i])]);
    return r;
}

QString PmDe850(const std::string& s)
{
    return PmDe850(s.data(), s.size());
}

QString PmDe850(const char* s)
{
    return s != nullptr ? PmDe850(s, std::strlen(s)) : QString();
}

bool PmA850(const QString& s, std::string* salida)
{
    bool completo = true;
    salida->clear();
    for (char32_t u : s.toUcs4()) {
        unsigned char c = 0;
        if (!UnicodeACp850(u, &c)) {
            completo = false;
            c = '?';
        }
        salida->push_back(static_cast<char>(c));
    }
    return completo;
}

QString PmTextoMnemonico(const std::string& s)
{
    QString r;
    for (QChar c : PmDe850(s)) {
        if (c == QLatin1Char('&'))
            r.append(QLatin1String("&&"));
        else if (c == QLatin1Char('~'))
            r.append(QLatin1Char('&'));
        else
            r.append(c);
    }
    return r;
}

QString PmTextoSinMarca(const std::string& s)
{
    QString r = PmDe850(s);
    r.remove(QLatin1Char('~'));
    return r;
}

QChar PmMnemonico(const std::string& texto)
{
    std::size_t i = texto.find('~');
    if (i == std::string::npos || i + 1 >= texto.size())
        return QChar();
    return PmDe850(texto.substr(i + 1, 1)).at(0);
}

LONG PmCopiarAcotado(const std::string& s, LONG tam, PSZ destino)
{
    if (destino == nullptr || tam <= 0)
        return 0;
    std::size_t n = std::min<std::size_t>(s.size(), static_cast<std::size_t>(tam) - 1);
    std::memcpy(destino, s.data(), n);
    destino[n] = '\0';
    return static_cast<LONG>(n);
}

QString PmTextoDeWidget(Ventana* v, bool* hay)
{
    *hay = true;
    if (auto* e = qobject_cast<QLineEdit*>(v->widget.data()); e != nullptr && v->tipo == PM_ENTRADA)
        return e->text();
    if (auto* s = qobject_cast<QSpinBox*>(v->widget.data()); s != nullptr && v->tipo == PM_SPIN)
        return s->cleanText();
    *hay = false;
    return QString();
}

std::string PmTextoActual(Ventana* v)
{
    bool hay = false;
    QString actual = v->widget ? PmTextoDeWidget(v, &hay) : QString();
    std::string s = v->texto;
    if (hay)
        PmA850(actual, &s);   // an entry field only ever holds characters that have a form
    else if (v->tipo == PM_SPIN)
        s = std::to_string(v->giroValor);
    return s;
}

BOOL WinSetWindowText(HWND hwnd, PCSZ texto)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr)
        return FALSE;
    v->texto = texto != nullptr ? texto : "";
    if (v->tipo == PM_SPIN) {
        SpinProc(hwnd, SPBM_SETCURRENTVALUE, MPFROMLONG(std::atoi(v->texto.c_str())), MPVOID);
        return TRUE;
    }
    if (!v->widget) {
        if (v->tipo == PM_ENTRADA)
            PmCortarEntrada(v);
        return TRUE;
    }
    switch (v->tipo) {
    case PM_BOTON:
        PmBotonTexto(v);
        break;
    case PM_ESTATICO:
        PmEstaticoTexto(v);
        break;
    case PM_ENTRADA: static_cast<QLineEdit*>(v->widget.data())->setText(PmDe850(v->texto)); break;
    default:
        if (v->widget->isWindow())
            v->widget->setWindowTitle(PmDe850(v->texto));
        v->widget->setAccessibleName(PmTextoSinMarca(v->texto));
        if (v->dialogo)
            PmNombrarHijos(hwnd);
        break;
    }
    return TRUE;
}

LONG WinQueryWindowText(HWND hwnd, LONG tam, PSZ texto)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr) {
        PmCopiarAcotado("", tam, texto);
        return 0;
    }
    return PmCopiarAcotado(PmTextoActual(v), tam, texto);
}

BOOL WinSetDlgItemText(HWND dlg, ULONG id, PCSZ texto)
{
    return WinSetWindowText(WinWindowFromID(dlg, id), texto);
}

LONG WinQueryDlgItemText(HWND dlg, ULONG id, LONG tam, PSZ texto)
{
    return WinQueryWindowText(WinWindowFromID(dlg, id), tam, texto);
}
