/*
 * Shows the numbers as a table of fixed cells and turns mouse and keyboard input into calls on a
 * shared SceltaFisse, which holds the marks. The delegate reads the marks straight from that
 * object each time it paints, so the grid stores no marks of its own and repaints its viewport
 * after every change it passes on. The SceltaFisse is held by reference and must outlive the grid.
 */
#include "checking/forms/GrigliaFisse.h"

#include "checking/strumenti/SceltaFisse.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int larghezzaCella = 44;
constexpr int altezzaCella = 30;

// Paints a cell by its mark; the selection shows as a frame, so that the marks stay visible.
class DelegatoFisse : public QStyledItemDelegate
{
public:
    DelegatoFisse(const SceltaFisse &scelta, QObject *parent) : QStyledItemDelegate(parent), m_scelta(scelta)
    {}

    void paint(QPainter *pittore, const QStyleOptionViewItem &opzione,
               const QModelIndex &indice) const override
    {
        // The number comes from the cell's position, not from the item's text, so the marks and
        // the painted numbers share one mapping.
        const int numero = SceltaFisse::numeroCella(indice.row(), indice.column());
        const bool segnato = m_scelta.segnato(numero);
        pittore->save();
        pittore->fillRect(opzione.rect, segnato ? QColor(0x00, 0xC0, 0x00) : QColor(Qt::white));
        pittore->setPen(segnato ? QColor(Qt::white) : QColor(Qt::black));
        pittore->setFont(opzione.font);
        pittore->drawText(opzione.rect, Qt::AlignCenter, QString::number(numero));
        if (opzione.state & QStyle::State_Selected) {
            pittore->setPen(QPen(QColor(Qt::black), 2));
            // The pen is 2 pixels wide and drawn centred on its path; the 1 pixel inset keeps the
            // frame within its own cell.
            pittore->drawRect(opzione.rect.adjusted(1, 1, -1, -1));
        }
        pittore->restore();
    }

private:
    const SceltaFisse &m_scelta;
};

} // namespace

GrigliaFisse::GrigliaFisse(SceltaFisse &scelta, QWidget *parent)
    : QTableWidget(SceltaFisse::Righe, SceltaFisse::Colonne, parent), m_scelta(scelta)
{
    setObjectName(QStringLiteral("Griglia"));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Without this the style's own minimum could make the sections larger than the cell sizes set
    // below, and the fixed size would no longer fit them.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Tab moves the focus out of the grid instead of walking through its cells.
    setTabKeyNavigation(false);
    setItemDelegate(new DelegatoFisse(scelta, this));
    for (int r = 0; r < SceltaFisse::Righe; ++r) {
        setRowHeight(r, altezzaCella);
        for (int c = 0; c < SceltaFisse::Colonne; ++c) {
            setColumnWidth(c, larghezzaCella);
            auto *cella = new QTableWidgetItem(QString::number(SceltaFisse::numeroCella(r, c)));
            cella->setTextAlignment(Qt::AlignCenter);
            setItem(r, c, cella);
        }
    }
    const int cornice = 2 * frameWidth();
    // Room for exactly all the cells plus the frame on both sides, since the scroll bars are off
    // and a cell outside could not be reached by them.
    setFixedSize(larghezzaCella * SceltaFisse::Colonne + cornice,
                 altezzaCella * SceltaFisse::Righe + cornice);
    // Done before the signals are connected, so that selecting the first cell here does not reach
    // m_scelta as a user's selection.
    setCurrentCell(0, 0);
    connect(this, &QTableWidget::itemSelectionChanged, this, &GrigliaFisse::suSelezione);
    // Needed besides the selection signal: clicking the one cell already selected changes no
    // selection, and only this signal reports it.
    connect(this, &QTableWidget::cellClicked, this, [this] {
        m_scelta.clic(numeroCorrente());
        viewport()->update();
    });
}

int GrigliaFisse::numeroCorrente() const
{
    // With no current cell Qt gives -1 for row and column; both are raised to 0, which means the
    // first cell.
    return SceltaFisse::numeroCella(std::max(currentRow(), 0), std::max(currentColumn(), 0));
}

void GrigliaFisse::vaiA(int numero)
{
    setCurrentCell(SceltaFisse::rigaNumero(numero), SceltaFisse::colonnaNumero(numero));
}

void GrigliaFisse::suSelezione()
{
    const QList<QTableWidgetSelectionRange> intervalli = selectedRanges();
    // An emptied selection also raises the signal, and leaves the marks alone.
    if (intervalli.isEmpty())
        return;
    const QTableWidgetSelectionRange &s = intervalli.first();
    m_scelta.selezione(s.topRow(), s.leftColumn(), s.bottomRow(), s.rightColumn());
    viewport()->update();
}

void GrigliaFisse::keyPressEvent(QKeyEvent *evento)
{
    QChar carattere;
    switch (evento->key()) {
    case Qt::Key_Delete:
        m_scelta.cancella(numeroCorrente());
        viewport()->update();
        return;
    case Qt::Key_Return:
    // Enter and Backspace carry no printable text, so they are translated to the characters 13 and
    // 8 before the default case would hand them to the table.
    case Qt::Key_Enter: carattere = QChar(13); break;
    case Qt::Key_Backspace: carattere = QChar(8); break;
    default:
        // Arrows and other keys without printable text, and combinations with Ctrl or Alt, keep
        // the table's normal behaviour.
        if (evento->text().isEmpty() || !evento->text().front().isPrint() ||
            (evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            QTableWidget::keyPressEvent(evento);
            return;
        }
        carattere = evento->text().front();
    }
    const int prima = numeroCorrente();
    // SceltaFisse returns the number to stand on next. Moving there changes the selection, so
    // suSelezione() runs as well; when the number is the same the selection is not touched.
    const int dopo = m_scelta.carattere(carattere, prima);
    if (dopo != prima)
        vaiA(dopo);
    viewport()->update();
}
