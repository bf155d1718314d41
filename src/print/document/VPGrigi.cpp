#include "print/document/VPGrigi.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

// The properties that take a colour, as attributes and as style declarations.
const QString Proprieta = QStringLiteral("fill|stroke|stop-color|flood-color|lighting-color|color");

int componente(const QString &testo)
{
    const double valore =
        testo.endsWith(QLatin1Char('%')) ? testo.chopped(1).toDouble() * 255 / 100 : testo.toDouble();
    return std::clamp(int(std::lround(valore)), 0, 255);
}

// A colour as SVG writes it, grey; anything else as it is.
QString valoreGrigio(const QString &valore)
{
    static const QRegularExpression funzione(
        QStringLiteral(R"(^\s*(rgba?)\(\s*([\d.]+%?)\s*,\s*([\d.]+%?)\s*,\s*([\d.]+%?)\s*(,[^)]*)?\)\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    if (const auto m = funzione.match(valore); m.hasMatch()) {
        const int g = qGray(componente(m.captured(2)), componente(m.captured(3)), componente(m.captured(4)));
        return QStringLiteral("%1(%2,%2,%2%3)").arg(m.captured(1)).arg(g).arg(m.captured(5));
    }
    const QString nome = valore.trimmed();
    // A name of no colour at all (none, currentColor) or of none to see (transparent).
    if (!QColor::isValidColorName(nome))
        return valore;
    const QColor colore = QColor::fromString(nome);
    return colore.alpha() < 255 ? valore : grigio(colore).name();
}

// The text with the colour each match of cerca holds in its group made grey.
QString valoriGrigi(const QString &testo, const QRegularExpression &cerca, int gruppo)
{
    QString risultato;
    qsizetype dopo = 0;
    for (auto it = cerca.globalMatch(testo); it.hasNext();) {
        const auto m = it.next();
        risultato += QStringView(testo).mid(dopo, m.capturedStart(gruppo) - dopo);
        risultato += valoreGrigio(m.captured(gruppo));
        dopo = m.capturedEnd(gruppo);
    }
    return risultato += QStringView(testo).mid(dopo);
}

} // namespace

QColor grigio(const QColor &colore)
{
    const int g = qGray(colore.rgb());
    return QColor(g, g, g, colore.alpha());
}

QImage immagineGrigia(const QImage &immagine)
{
    QImage grigia = immagine.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grigia.height(); ++y) {
        auto *riga = reinterpret_cast<QRgb *>(grigia.scanLine(y));
        for (int x = 0; x < grigia.width(); ++x) {
            const int g = qGray(riga[x]);
            riga[x] = qRgba(g, g, g, qAlpha(riga[x]));
        }
    }
    return grigia;
}

QByteArray svgGrigio(const QByteArray &svg)
{
    // fill="#e8a33d", and fill: #e8a33d in a style attribute or a style sheet.
    static const QRegularExpression attributo(
        QStringLiteral(R"((?<![\w:.-])(?:%1)\s*=\s*(["'])(.*?)\1)").arg(Proprieta));
    static const QRegularExpression dichiarazione(
        QStringLiteral(R"((?<![\w-])(?:%1)\s*:\s*([^;}"'<>!]+))").arg(Proprieta));
    return valoriGrigi(valoriGrigi(QString::fromUtf8(svg), attributo, 2), dichiarazione, 1).toUtf8();
}
