#pragma once

#include "core/forms/CarattereAdattato.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTreeView>

// How much of a text a control shows, measured as the control's style lays the text out: the
// room the style leaves for it and the font the control paints it with. A view's cell is
// measured with the style's own rectangles and margins alone; a line edit's room is the one the
// windows fit their fonts to (the style's contents rectangle less the line edit's inner margins).
struct TestoMisurato
{
    QString testo;
    QFont font;
    QRect spazio;       // where the text is drawn
    bool aCapo = false; // the control wraps the text at word boundaries

    double larghezza() const { return QFontMetricsF(font).horizontalAdvance(testo); }
    int altezza() const { return QFontMetrics(font).height(); }
    // What a view that elides shows of the text in its room.
    QString mostrato(Qt::TextElideMode modo = Qt::ElideRight) const
    {
        return QFontMetrics(font).elidedText(testo, modo, spazio.width());
    }
    // The text fits whole in width and in height: on one line, or on the lines a wrapping
    // control breaks it into, each word whole.
    bool intero() const
    {
        if (larghezza() <= spazio.width() && altezza() <= spazio.height() && mostrato() == testo)
            return true;
        if (!aCapo)
            return false;
        const QFontMetricsF metriche(font);
        for (const QString &parola : testo.split(u' ', Qt::SkipEmptyParts))
            if (metriche.horizontalAdvance(parola) > spazio.width())
                return false;
        const QRectF righe =
            metriche.boundingRect(QRectF(0, 0, spazio.width(), 1e6), Qt::TextWordWrap, testo);
        return righe.height() <= spazio.height();
    }
    std::string descrizione() const
    {
        return QStringLiteral("\"%1\" %2x%3 in %4x%5 shown as \"%6\" (%7)")
            .arg(testo)
            .arg(larghezza())
            .arg(altezza())
            .arg(spazio.width())
            .arg(spazio.height())
            .arg(mostrato())
            .arg(font.toString())
            .toStdString();
    }
};

// The text of a cell of an item view (table or tree) as the view's default delegate paints it:
// the width of the style's item text rectangle less the style's text margin on either side, the
// height of the cell.
inline TestoMisurato testoCella(const QAbstractItemView &vista, const QModelIndex &indice)
{
    QStyleOptionViewItem opzione;
    opzione.initFrom(&vista);
    opzione.font = vista.font();
    const QVariant font = indice.data(Qt::FontRole);
    if (font.isValid())
        opzione.font = qvariant_cast<QFont>(font).resolve(opzione.font);
    opzione.fontMetrics = QFontMetrics(opzione.font);
    opzione.text = indice.data(Qt::DisplayRole).toString();
    opzione.features |= QStyleOptionViewItem::HasDisplay;
    const QVariant allineamento = indice.data(Qt::TextAlignmentRole);
    if (allineamento.isValid())
        opzione.displayAlignment = Qt::Alignment(allineamento.toInt());
    opzione.rect = vista.visualRect(indice);
    QStyle *stile = vista.style();
    const QRect testo = stile->subElementRect(QStyle::SE_ItemViewItemText, &opzione, &vista);
    const int margine = stile->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &vista) + 1;
    const auto *tabella = qobject_cast<const QTableView *>(&vista);
    return {opzione.text, opzione.font,
            QRect(testo.x() + margine, opzione.rect.y(), testo.width() - 2 * margine, opzione.rect.height()),
            tabella && tabella->wordWrap()};
}

// A heading of a header view, with the style's header margin on either side.
inline TestoMisurato testoIntestazione(const QHeaderView &testata, int sezione)
{
    const QString testo = testata.model()->headerData(sezione, testata.orientation()).toString();
    const int margine = testata.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &testata);
    QRect spazio(0, 0, testata.sectionSize(sezione), testata.height());
    spazio.adjust(margine, 0, -margine, 0);
    return {testo, testata.font(), spazio};
}

// The text of a line edit in the room its style leaves inside the frame and the margins.
inline TestoMisurato testoCasella(const QLineEdit &casella)
{
    const QSizeF spazio = spazioTestoCasella(casella);
    return {casella.text(), casella.font(), QRect(0, 0, int(spazio.width()), int(spazio.height()))};
}

// The cells and headings of a view that do not read whole, each as "row,column: what it shows";
// empty when every text shows whole. Rows the view has not laid out are not measured.
inline QStringList celleTagliate(const QAbstractItemView &vista)
{
    QStringList tagliate;
    const QAbstractItemModel *modello = vista.model();
    for (int r = 0; r < modello->rowCount(); ++r)
        for (int c = 0; c < modello->columnCount(); ++c) {
            const QModelIndex indice = modello->index(r, c);
            if (!vista.visualRect(indice).isValid())
                continue; // a row the view has not laid out
            const TestoMisurato t = testoCella(vista, indice);
            if (!t.testo.isEmpty() && !t.intero())
                tagliate << QStringLiteral("%1,%2: ").arg(r).arg(c) + QString::fromStdString(t.descrizione());
        }
    const QHeaderView *testata = nullptr;
    if (const auto *tabella = qobject_cast<const QTableView *>(&vista))
        testata = tabella->horizontalHeader();
    else if (const auto *albero = qobject_cast<const QTreeView *>(&vista))
        testata = albero->header();
    if (testata && testata->isVisible()) {
        for (int c = 0; c < modello->columnCount(); ++c) {
            const TestoMisurato t = testoIntestazione(*testata, c);
            if (!t.intero())
                tagliate << QStringLiteral("heading %1: ").arg(c) + QString::fromStdString(t.descrizione());
        }
    }
    return tagliate;
}

// How a table scrolls sideways, empty when as it should: not at all while its window has room on
// its screen (the available width less 10 pixels for the frame); once the window takes all that
// room, the table may scroll, to the end of its last column.
inline QString scorrimentoLaterale(const QTableView &tabella)
{
    const int spazio = tabella.window()->screen()->availableGeometry().width() - 10;
    const int finestra = tabella.window()->width();
    const QScrollBar *barra = tabella.horizontalScrollBar();
    if (barra->maximum() == 0)
        return {};
    if (finestra < spazio)
        return QStringLiteral("it scrolls sideways in a window of %1 pixels, with %2 on the screen")
            .arg(finestra)
            .arg(spazio);
    if (barra->maximum() + tabella.viewport()->width() < tabella.horizontalHeader()->length())
        return QStringLiteral("its last column cannot be scrolled into sight");
    return {};
}

// The texts a chart or other graphics view draws, trimmed, as its scene holds them once it is
// on screen; Qt Charts writes a label it cut short with "...".
inline QStringList testiDisegnati(const QGraphicsView &vista)
{
    QStringList testi;
    const auto voci = vista.scene()->items();
    for (QGraphicsItem *voce : voci) {
        if (!voce->isVisible())
            continue;
        if (auto *testo = dynamic_cast<QGraphicsTextItem *>(voce))
            testi << testo->toPlainText().trimmed();
        else if (auto *semplice = dynamic_cast<QGraphicsSimpleTextItem *>(voce))
            testi << semplice->text().trimmed();
    }
    return testi;
}

// The application's font at that size for the life of the object, as a desktop with larger type
// gives it; the windows made meanwhile take it.
class CarattereApplicazione
{
public:
    explicit CarattereApplicazione(double punti) : m_prima(QApplication::font())
    {
        QFont f = m_prima;
        f.setPointSizeF(punti);
        QApplication::setFont(f);
    }
    ~CarattereApplicazione() { QApplication::setFont(m_prima); }
    CarattereApplicazione(const CarattereApplicazione &) = delete;
    CarattereApplicazione &operator=(const CarattereApplicazione &) = delete;

private:
    QFont m_prima;
};
