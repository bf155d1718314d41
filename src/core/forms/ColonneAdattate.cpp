#include "core/forms/ColonneAdattate.h"

#include "core/forms/SpazioSchermo.h"

#include <QHeaderView>
#include <QLayout>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace {

// The width the table's window needs, as its layouts measure it now that the table has changed.
int larghezzaFinestra(QTableView &tabella)
{
    rimisura(&tabella);
    const QWidget *finestra = tabella.window();
    return finestra->layout() ? finestra->layout()->totalSizeHint().width() : finestra->width();
}

} // namespace

void adattaColonne(QTableView &tabella, const std::vector<int> &minime, int primaRiga, int larghezzaMinima)
{
    const QAbstractItemModel *modello = tabella.model();
    const QHeaderView *testata = tabella.horizontalHeader();
    const int tratto = tabella.showGrid() ? 1 : 0;
    int totale = 0;
    for (int c = 0; c < modello->columnCount(); ++c) {
        int larghezza = c < int(minime.size()) ? minime[std::size_t(c)] : 0;
        if (!testata->isHidden())
            larghezza = std::max(larghezza, testata->sectionSizeHint(c));
        for (int r = primaRiga; r < modello->rowCount(); ++r) {
            const QModelIndex indice = modello->index(r, c);
            if (!indice.data().toString().isEmpty())
                larghezza = std::max(larghezza, tabella.sizeHintForIndex(indice).width() + tratto);
        }
        tabella.setColumnWidth(c, larghezza);
        totale += larghezza;
    }
    const int bordi = 2 * tabella.frameWidth() +
                      tabella.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &tabella);
    const int verticale = tabella.verticalHeader()->isHidden() ? 0 : tabella.verticalHeader()->width();
    tabella.setFixedWidth(std::max(larghezzaMinima, totale + bordi + verticale));
    // Past the room its window has, the table scrolls sideways, by pixels so that a column wider
    // than the table is read to its end; never narrower than laid out.
    const int eccesso = larghezzaFinestra(tabella) - spazioFinestra(*tabella.window()).width();
    if (eccesso > 0) {
        tabella.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        tabella.setFixedWidth(std::max(larghezzaMinima, tabella.minimumWidth() - eccesso));
        rimisura(&tabella);
    }
    // The window takes the table's new width at once, not when its events next come round, so
    // that the table never scrolls sideways in a window still narrower than it will be.
    if (QLayout *layout = tabella.window()->layout())
        layout->activate();
}
