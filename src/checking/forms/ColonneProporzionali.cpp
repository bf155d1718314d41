/*
 * Sizes the columns of a list by fixed shares of its width, but never below what their contents
 * need. The work is done in applica, which runs again when the list is resized, gains rows or has
 * its headings changed.
 */
#include "checking/forms/ColonneProporzionali.h"

#include "core/forms/Twips.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

// The list is the parent, so this object lives as long as the list and needs no other owner. Each
// share must be above zero, as applica divides by it.
ColonneProporzionali::ColonneProporzionali(QTreeWidget *lista, double parti,
                                           std::initializer_list<double> quote, double margineTwips)
    : QObject(lista), m_lista(lista), m_parti(parti), m_quote(quote), m_margine(margineTwips)
{
    lista->installEventFilter(this);
    QAbstractItemModel *modello = lista->model();
    connect(modello, &QAbstractItemModel::rowsInserted, this, &ColonneProporzionali::applica);
    connect(modello, &QAbstractItemModel::headerDataChanged, this, &ColonneProporzionali::applica);
}

void ColonneProporzionali::applica()
{
    const int margine = pixelDaTwips(m_margine, m_lista);
    const double unita = (m_lista->width() - margine) / m_parti;
    // QTreeView makes sizeHintForColumn protected; through the base class it can be called.
    const QAbstractItemView &vista = *m_lista;
    double serve = 0; // the width at which every share holds its column's contents
    for (std::size_t c = 0; c < m_quote.size(); ++c) {
        const int colonna = int(c);
        const int contenuto =
            std::max(vista.sizeHintForColumn(colonna), m_lista->header()->sectionSizeHint(colonna));
        m_lista->setColumnWidth(colonna, std::max(int(unita * m_quote[c]), contenuto));
        // Contents of 60 pixels at 2 shares of 10 need a list 300 pixels wide, margin aside.
        serve = std::max(serve, contenuto * m_parti / m_quote[c]);
    }
    const int larghezza = int(std::ceil(serve)) + margine;
    // Equal limits mean a fixed width. The list only grows here, so the resize this causes does
    // not start another round.
    if (m_lista->minimumWidth() == m_lista->maximumWidth() && larghezza > m_lista->width())
        m_lista->setFixedWidth(larghezza);
}

bool ColonneProporzionali::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == m_lista && evento->type() == QEvent::Resize)
        applica();
    return QObject::eventFilter(oggetto, evento);
}
