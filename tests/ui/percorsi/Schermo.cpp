#include "Schermo.h"

#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

bool letturaIntera(const QTableWidget &tabella, const QTableWidgetItem &cella)
{
    // The item's rectangle is the cell without its grid line; the text is laid out in fractions
    // of a pixel, and a text a quarter of a pixel too wide is cut all the same.
    const int margine = tabella.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &tabella) + 1;
    const int spazio = tabella.visualItemRect(&cella).width() - 2 * margine;
    return QFontMetricsF(cella.font().resolve(tabella.font())).horizontalAdvance(cella.text()) <= spazio;
}

QStringList celleTagliate(const QTableWidget &tabella, int riga)
{
    QStringList tagliate;
    for (int c = 0; c < tabella.columnCount(); ++c)
        if (const QTableWidgetItem *cella = tabella.item(riga, c); cella && !letturaIntera(tabella, *cella))
            tagliate << cella->text();
    return tagliate;
}

bool senzaScorrimentoLaterale(const QAbstractScrollArea &lista)
{
    return lista.horizontalScrollBar()->maximum() == 0;
}
