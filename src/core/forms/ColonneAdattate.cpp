#include "core/forms/ColonneAdattate.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <algorithm>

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
}
