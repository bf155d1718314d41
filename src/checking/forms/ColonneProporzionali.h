#pragma once

#include <QObject>

#include <initializer_list>
#include <vector>

class QTreeWidget;

// Keeps the columns of a list at shares of its width less a margin for its border and scroll
// bar, each column at least as wide as its heading and its rows need. The shares follow the
// list's size, so a list laid out on a tab not yet shown gets them once it shows; a slip number
// of three digits widens its column rather than showing "1…". A list of fixed width grows to
// show the widened columns without sideways scrolling.
class ColonneProporzionali : public QObject
{
public:
    // The columns take quote[c] / parti of the width less margineTwips.
    ColonneProporzionali(QTreeWidget *lista, double parti, std::initializer_list<double> quote,
                         double margineTwips);

    void applica();

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    QTreeWidget *m_lista;
    double m_parti;
    std::vector<double> m_quote;
    double m_margine;
};
