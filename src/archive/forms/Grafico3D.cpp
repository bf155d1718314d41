/*
 * Paints a chart whose polygons suggest depth. mostra stores a copy of the model with the chosen
 * value and shape, and the next paintEvent rebuilds the whole picture from those three fields.
 * Painting runs in a fixed order: title, plot area, axes and labels, the series from back to
 * front, then the legend. Bars become boxes, while the other shapes share one path that turns the
 * values into a profile and extrudes it.
 */
#include "archive/forms/Grafico3D.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Indexed by series number modulo 2, so a third series takes the first one's colour again, in the
// plot and in the legend.
const QColor kColori[2] = {QColor(0, 96, 192), QColor(0, 160, 64)};

QColor piuScuro(const QColor &c, int quanto)
{
    return c.darker(quanto);
}

} // namespace

Grafico3D::Grafico3D(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Grafico3D"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void Grafico3D::mostra(const ModelloGrafico &modello, int valore, StileGrafico::Forma forma)
{
    m_modello = modello;
    m_valore = valore;
    m_forma = forma;
    update();
}

void Grafico3D::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(font());
    const int riga = fm.height();
    QFont titolo = font();
    titolo.setBold(true);
    p.setFont(titolo);
    p.drawText(QRect(0, 4, width(), riga + 4), Qt::AlignCenter, m_modello.titolo);
    p.setFont(font());

    // The stretch to draw: prima is the index of its first value and quante its length. Each
    // series must hold prima + quante values, as they are read without a range check. With nothing
    // to draw the title stands alone.
    const auto [prima, quante] = m_modello.finestra(m_valore);
    const int serie = int(m_modello.serie.size());
    if (quante <= 0 || serie == 0)
        return;
    // Starting from 1 keeps the division in y() valid when every value is 0.
    int64_t massimo = 1;
    for (const auto &s : m_modello.serie)
        for (int i = 0; i < quante; ++i)
            massimo = std::max(massimo, s[std::size_t(prima + i)]);

    // The plot, with room for the extrusion of every series behind the first.
    const double profondita = 14;
    // With a text row of 16, two series and a widget of 400 by 300, the area starts at (48, 68)
    // and measures 308 by 184. Its base at 252 leaves three rows below for the labels and the
    // legend.
    const QRectF area(48, 2.5 * riga + serie * profondita, width() - 64 - serie * profondita,
                      height() - 5.5 * riga - serie * profondita);
    if (area.width() < 10 || area.height() < 10)
        return;
    const double passo = area.width() / quante;
    // Values grow upwards while widget coordinates grow downwards. With base 252, height 184 and
    // massimo 8, a value of 2 lands at 206; a negative value sits on the base.
    auto y = [&](int64_t v) {
        return area.bottom() - area.height() * double(std::max<int64_t>(v, 0)) / double(massimo);
    };

    p.setPen(QPen(Qt::gray, 1));
    p.drawLine(area.bottomLeft(), area.bottomRight());
    p.drawLine(area.bottomLeft(), area.topLeft());
    p.drawText(QRectF(0, area.top() - riga / 2.0, 44, riga), Qt::AlignRight, QString::number(massimo));
    p.drawText(QRectF(0, area.bottom() - riga / 2.0, 44, riga), Qt::AlignRight, QStringLiteral("0"));
    for (int i = 0; i < quante; ++i)
        p.drawText(QRectF(area.left() + i * passo, area.bottom() + 4, passo, riga), Qt::AlignCenter,
                   m_modello.etichette[prima + i]);

    // Back series first, so the front ones cover them.
    for (int s = serie - 1; s >= 0; --s) {
        // Series 2 moves 28 to the right and 28 up; series 0 stays on the axes.
        const QPointF spostamento(s * profondita, -s * profondita);
        const QColor colore = kColori[s % 2];
        const std::vector<int64_t> &valori = m_modello.serie[std::size_t(s)];
        p.setPen(QPen(piuScuro(colore, 170), 1));
        if (m_forma == StileGrafico::Barre) {
            for (int i = 0; i < quante; ++i) {
                // A slot of 50 gives a bar 30 wide with 10 free on both sides.
                const double sinistra = area.left() + i * passo + passo * 0.2;
                const QRectF fronte(QPointF(sinistra, y(valori[std::size_t(prima + i)])),
                                    QPointF(sinistra + passo * 0.6, area.bottom()));
                const QRectF davanti = fronte.translated(spostamento);
                // A box is 0.6 of the step between series deep, 8.4 against 14, so it ends short
                // of the series behind it.
                const QPointF obliquo(profondita * 0.6, -profondita * 0.6);
                p.setBrush(piuScuro(colore, 130));
                p.drawPolygon(QPolygonF{davanti.topRight(), davanti.topRight() + obliquo,
                                        davanti.bottomRight() + obliquo, davanti.bottomRight()});
                p.setBrush(colore.lighter(130));
                p.drawPolygon(QPolygonF{davanti.topLeft(), davanti.topLeft() + obliquo,
                                        davanti.topRight() + obliquo, davanti.topRight()});
                p.setBrush(colore);
                p.drawRect(davanti);
                p.drawText(QRectF(davanti.left() - passo * 0.2, davanti.top() - riga - 2, passo, riga),
                           Qt::AlignCenter, QString::number(valori[std::size_t(prima + i)]));
            }
            continue;
        }
        // Areas, lines and steps: the profile of the values as a band running backwards.
        QPolygonF profilo;
        if (m_forma == StileGrafico::Incrementi) {
            // The points come with x in slots and y in values, so x needs just the slot width,
            // without the half slot added below.
            for (const QPointF &g : m_modello.gradini(s, m_valore))
                profilo << QPointF(area.left() + g.x() * passo, y(int64_t(g.y())));
        } else {
            for (int i = 0; i < quante; ++i)
                profilo << QPointF(area.left() + (i + 0.5) * passo, y(valori[std::size_t(prima + i)]));
        }
        const QPointF obliquo(profondita * 0.6, -profondita * 0.6);
        for (qsizetype i = 0; i + 1 < profilo.size(); ++i) {
            const QPointF a = profilo[i] + spostamento, b = profilo[i + 1] + spostamento;
            p.setBrush(colore.lighter(130));
            p.drawPolygon(QPolygonF{a, a + obliquo, b + obliquo, b});
        }
        if (m_forma == StileGrafico::Area) {
            // Closes the profile down to this series' own raised base. last() and first() need at
            // least one point, which quante > 0 ensures for this shape.
            QPolygonF pieno = profilo.translated(spostamento);
            pieno << QPointF(pieno.last().x(), area.bottom() + spostamento.y())
                  << QPointF(pieno.first().x(), area.bottom() + spostamento.y());
            p.setBrush(colore);
            p.drawPolygon(pieno);
        }
        for (int i = 0; i < quante; ++i) {
            const QPointF punto(area.left() + (i + 0.5) * passo, y(valori[std::size_t(prima + i)]));
            p.drawText(QRectF(punto.x() - passo / 2 + spostamento.x(), punto.y() - riga - 2 + spostamento.y(),
                              passo, riga),
                       Qt::AlignCenter, QString::number(valori[std::size_t(prima + i)]));
        }
    }

    // The legend under the labels.
    double x = area.left();
    const double yLegenda = height() - 1.5 * riga;
    for (int s = 0; s < serie; ++s) {
        p.setBrush(kColori[s % 2]);
        p.drawRect(QRectF(x, yLegenda, riga * 0.8, riga * 0.8));
        const QString nome = m_modello.nomiSerie.value(s);
        p.drawText(QPointF(x + riga, yLegenda + riga * 0.8), nome);
        // The square and its gap take one row height, the name its own width, and another row
        // height separates the next entry.
        x += riga * 2 + fm.horizontalAdvance(nome);
    }
}
