// SPDX-License-Identifier: GPL-3.0-or-later
// The line of an entry field. A template makes a field hardly taller than a
// line of text (9 dialog units: 9/8 of the font's height), which leaves too
// few rows for the style's frame, an accented capital and a descender: the
// line draws its own frame, one pixel of the screen's density thick, places
// its text so that the ink of every letter code page 850 has lies inside it,
// and where even so the rows are too few, shows the largest size of its font
// that fits. The size and place depend on the font and the height alone, so
// the text never moves or changes size as it is typed.
#include "platform/qt/qt_campo.h"
#include "platform/qt/qt.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Every letter and digit code page 850 has: a name may hold any of them.
QString Letras()
{
    QString r;
    for (int c = 0x20; c <= 0xFF; c++)
        for (QChar q : PmQtDe850(std::string(1, static_cast<char>(c))))
            if (q.isLetterOrNumber())
                r += q;
    return r;
}

class CampoPm : public QLineEdit {
public:
    CampoPm(QWidget* padre, bool marco)
        : QLineEdit(padre)
        , marco(marco)
    {
        setFrame(false);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QLineEdit::paintEvent(e);
        if (!marco)
            return;
        QPainter p(this);
        qreal grueso = Grueso() / devicePixelRatioF();
        QColor c = hasFocus() ? palette().color(QPalette::Highlight) : palette().color(QPalette::Window).darker(140);
        p.fillRect(QRectF(0, 0, width(), grueso), c);
        p.fillRect(QRectF(0, height() - grueso, width(), grueso), c);
        p.fillRect(QRectF(0, 0, grueso, height()), c);
        p.fillRect(QRectF(width() - grueso, 0, grueso, height()), c);
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QLineEdit::resizeEvent(e);
        Ajustar();
    }
    void changeEvent(QEvent* e) override
    {
        QLineEdit::changeEvent(e);
        if (e->type() == QEvent::FontChange && !ajustando) {
            deseada = font();
            Ajustar();
        }
    }
    bool event(QEvent* e) override
    {
        // On a screen of another density the same font takes other rows.
        bool r = QLineEdit::event(e);
        if (e->type() == QEvent::ScreenChangeInternal)
            Ajustar();
        return r;
    }
    void focusInEvent(QFocusEvent* e) override
    {
        QLineEdit::focusInEvent(e);
        update();
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QLineEdit::focusOutEvent(e);
        update();
    }

private:
    bool marco;
    QFont deseada = font();   // the font the field is given; shown whenever it fits
    bool ajustando = false;

    // The frame's thickness in pixels of the screen: a pixel of the layout,
    // never less than one of the screen.
    int Grueso() const { return marco ? std::max(1, static_cast<int>(devicePixelRatioF())) : 0; }

    // A font's measures that the text's place depends on: the ink of every
    // letter in pixels of the screen, from the baseline; the ascent; the two
    // heights QLineEdit may give its line (it centres a line as tall as the
    // font or as the glyphs of its text, whichever is taller).
    struct Medidas {
        QRectF tinta;
        qreal ascenso;
        int altos[2];
    };
    Medidas Medir(const QFont& f) const
    {
        QString letras = Letras();
        QFontMetrics fm(f);
        return {QFontMetricsF(PmQtFuenteEscalada(f, devicePixelRatioF())).tightBoundingRect(letras),
                QFontMetricsF(f).ascent(),
                {fm.height(), std::max(fm.height(), fm.boundingRect(letras).height())}};
    }

    // How far inside the frame, in pixels of the screen, the ink of every
    // letter stays when QLineEdit places its line with these top and bottom
    // text margins: the gaps above and below it, negative for ink out of
    // it. The baseline lies the ascent below the line's top, and glyphs
    // are drawn on the screen pixel nearest to it.
    std::pair<qreal, qreal> Holgura(const Medidas& m, int arriba, int abajo) const
    {
        qreal escala = devicePixelRatioF();
        int filas = qRound(height() * escala);
        std::pair<qreal, qreal> r(filas, filas);
        for (int alto : m.altos) {
            int linea = arriba + (height() - arriba - abajo - alto + 1) / 2;
            qreal base = (linea + m.ascenso) * escala;
            r.first = std::min(r.first, std::floor(std::round(base) + m.tinta.top()) - Grueso());
            r.second = std::min(r.second, filas - Grueso() - std::ceil(std::round(base) + m.tinta.bottom()));
        }
        return r;
    }

    // The font's size and the text's place: the largest size down to 6
    // points whose ink fits, at the margins that centre it best; a row to
    // spare goes above, so that accents stand clear of the frame. The
    // margins are never positive, so QLineEdit's clip leaves the whole field
    // to the text.
    void Ajustar()
    {
        QFont f;
        int mejorArriba = 0, mejorAbajo = 0;
        for (qreal factor = 1; factor > 0; factor -= 1.0 / 32) {
            f = PmQtFuenteEscalada(deseada, factor);
            Medidas m = Medir(f);
            std::pair<qreal, qreal> mejor(-height(), -height());
            for (int corrido = -height(); corrido <= height(); corrido++) {
                int arriba = std::min(corrido, 0), abajo = std::min(-corrido, 0);
                auto [encima, debajo] = Holgura(m, arriba, abajo);
                std::pair<qreal, qreal> h(std::min(encima, debajo), encima);
                if (h > mejor) {
                    mejor = h;
                    mejorArriba = arriba;
                    mejorAbajo = abajo;
                }
            }
            if (mejor.first >= 0 || QFontInfo(f).pointSizeF() <= 6)
                break;
        }
        if (f != font()) {
            ajustando = true;
            setFont(f);
            ajustando = false;
        }
        // Inside the frame the text keeps the place it has beside the style's.
        int lado = marco ? 1 : 0;
        setTextMargins(lado, mejorArriba, lado, mejorAbajo);
    }
};

}   // namespace

QLineEdit* PmQtNuevoCampo(QWidget* padre, bool marco)
{
    return new CampoPm(padre, marco);
}
