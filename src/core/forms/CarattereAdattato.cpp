/*
 * Measures the room a cell or a line edit leaves for text, and shrinks a font until the given
 * texts fit a room. The two room functions take their margins from the widget's own style, and
 * their result has the form carattereAdattato takes.
 */
#include "core/forms/CarattereAdattato.h"

#include <QAbstractItemView>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

bool entrano(const QFont &font, const QStringList &testi, const QSizeF &spazio)
{
    const QFontMetricsF metriche(font);
    // The height is checked apart from the texts, so an empty list still needs a line's height.
    if (QFontMetrics(font).height() > spazio.height())
        return false;
    return std::all_of(testi.begin(), testi.end(),
                       [&](const QString &t) { return metriche.horizontalAdvance(t) <= spazio.width(); });
}

// A line edit keeps this many pixels free on either side of its text, inside its contents.
constexpr int margineCasella = 2;

} // namespace

QFont carattereAdattato(const QFont &base, const QStringList &testi, const QSizeF &spazio)
{
    if (entrano(base, testi, spazio))
        return base;
    QFont font = base;
    // QFontInfo gives a pixel size even for a font set in points, where QFont's own is -1. From 12
    // the loop tries 11 down to 2, so the first fit is the largest.
    for (int pixel = QFontInfo(base).pixelSize() - 1; pixel > 1; --pixel) {
        font.setPixelSize(pixel);
        if (entrano(font, testi, spazio))
            return font;
    }
    font.setPixelSize(1);
    return font;
}

int marginiTestoCella(const QAbstractItemView &vista)
{
    // With a style margin of 2, both sides together take 2 * (2 + 1) = 6 pixels.
    return 2 * (vista.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &vista) + 1);
}

QSizeF spazioTestoCella(const QAbstractItemView &vista, const QSize &cella)
{
    return QSizeF(cella.width() - marginiTestoCella(vista), cella.height());
}

QSizeF spazioTestoCasella(const QLineEdit &casella)
{
    QStyleOptionFrame opzione;
    opzione.initFrom(&casella);
    opzione.rect = casella.rect();
    opzione.lineWidth = casella.hasFrame()
                            ? casella.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzione, &casella)
                            : 0;
    const QRect contenuto = casella.style()
                                ->subElementRect(QStyle::SE_LineEditContents, &opzione, &casella)
                                .marginsRemoved(casella.textMargins());
    return QSizeF(contenuto.width() - 2 * margineCasella, contenuto.height());
}
