/*
 * Edits the recovery schemes in a table that only displays: keys and clicks go to a SchemiRecuperi
 * model, and mostra() copies its cells and totals back out. The table counts cells from 0 and the
 * model from 1, so each crossing adds or subtracts one. Each side has a cursor: currentCellChanged
 * carries the table's to the model, and cursoreAlModello() does the reverse after a key. The
 * overall bounds stay in their two boxes until OK, when RunMe writes them together with the
 * schemes.
 */
#include "conditions/frmRecuperiLink.h"

#include "conditions/ControlliQuadro.h"
#include "conditions/logica/RisposteQuadro.h"
#include "core/forms/AreaScorrevole.h"
#include "engine/forms/FinestraDialogo.h"
#include "model/clsSistema.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Pixel widths of a letter column and of a MIN or MAX column. The grid's fixed size and the
// alignment of the bottom line are both worked out from them.
constexpr int larghezzaLivello = 22;
constexpr int larghezzaLimite = 52;

// The grid's columns hold the model's columns 1..28, its rows the schemes 1..20.
QStringList intestazioni()
{
    QStringList t;
    for (int l = 0; l < SchemiRecuperi::livelli; ++l)
        t << QString(QChar(u'A' + l));
    return t << QStringLiteral("MIN") << QStringLiteral("MAX");
}

} // namespace

frmRecuperiLink::frmRecuperiLink(QWidget *parent)
    : QDialog(parent, flagsDialogo(true)),
      m_griglia(new QTableWidget(SchemiRecuperi::schemi, SchemiRecuperi::colonnaMax, this)),
      m_minimo(casellaNumero(QStringLiteral("txtMin"), 5, this)),
      m_massimo(casellaNumero(QStringLiteral("txtMax"), 5, this))
{
    setWindowTitle(QStringLiteral("Impostazione Link dei Recuperi"));
    m_griglia->setObjectName(QStringLiteral("Griglia"));
    m_griglia->setHorizontalHeaderLabels(intestazioni());
    QStringList numeri;
    for (int s = 1; s <= SchemiRecuperi::schemi; ++s)
        numeri << QString::number(s);
    m_griglia->setVerticalHeaderLabels(numeri);
    // The table must not open editors of its own: the next mostra() would overwrite whatever was
    // typed there.
    m_griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_griglia->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab then leaves the grid for the next control instead of walking through the cells.
    m_griglia->setTabKeyNavigation(false);
    // Set before the column widths, since a header does not make a section narrower than its
    // minimum and a style's default may exceed 22.
    m_griglia->horizontalHeader()->setMinimumSectionSize(larghezzaLivello);
    m_griglia->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_griglia->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const int altezzaRiga = m_griglia->fontMetrics().height() + 6;
    m_griglia->verticalHeader()->setDefaultSectionSize(altezzaRiga);
    for (int c = 0; c < SchemiRecuperi::colonnaMax; ++c)
        m_griglia->setColumnWidth(c, c < SchemiRecuperi::livelli ? larghezzaLivello : larghezzaLimite);
    m_griglia->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_griglia->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int bordo = 2 * m_griglia->frameWidth();
    // The columns take 26 * 22 + 2 * 52 = 676 pixels; the frame and the row numbers come on top.
    // With every cell in view the grid needs no scroll bars of its own.
    const int testata = m_griglia->verticalHeader()->sizeHint().width();
    const int livelli = SchemiRecuperi::livelli * larghezzaLivello;
    m_griglia->setFixedSize(bordo + testata + livelli + 2 * larghezzaLimite,
                            bordo + m_griglia->horizontalHeader()->sizeHint().height() +
                                SchemiRecuperi::schemi * altezzaRiga);
    // item(r, c) is null for a cell that was never given an item, and mostra() calls setText on
    // each one, so all are created here.
    for (int r = 0; r < SchemiRecuperi::schemi; ++r) {
        for (int c = 0; c < SchemiRecuperi::colonnaMax; ++c) {
            auto *cella = new QTableWidgetItem;
            cella->setTextAlignment(Qt::AlignCenter);
            m_griglia->setItem(r, c, cella);
        }
    }
    m_griglia->installEventFilter(this);
    connect(m_griglia, &QTableWidget::cellClicked, this, [this](int r, int c) {
        m_schemi.clic(r + 1, c + 1);
        mostra();
    });
    // Also fires when cursoreAlModello() moves the table's cursor; the model is then told the
    // position it already holds.
    connect(m_griglia, &QTableWidget::currentCellChanged, this, [this](int r, int c) {
        m_schemi.spostaCursore(r + 1, c + 1);
        cellaInVista(r, c);
    });

    // One total beside each scheme's row, and the grand total on the line of the overall
    // bounds, which stand under the MIN and MAX columns.
    auto *totali = new QVBoxLayout;
    totali->setSpacing(0);
    totali->addSpacing(m_griglia->frameWidth() + m_griglia->horizontalHeader()->sizeHint().height());
    // One label more than there are schemes: the last, index 20, is the grand total and goes on
    // the bottom line instead of in this column.
    for (int s = 0; s <= SchemiRecuperi::schemi; ++s) {
        m_totali[size_t(s)] = new QLabel(this);
        m_totali[size_t(s)]->setObjectName(QStringLiteral("lblTotRec%1").arg(s));
        // Labels as high as a grid row, in a layout without spacing, keep each total level with
        // its scheme.
        m_totali[size_t(s)]->setFixedHeight(altezzaRiga);
        if (s < SchemiRecuperi::schemi)
            totali->addWidget(m_totali[size_t(s)]);
    }
    totali->addStretch();
    auto *sopra = new QHBoxLayout;
    sopra->addWidget(m_griglia);
    sopra->addLayout(totali);
    m_minimo->setFixedWidth(larghezzaLimite);
    m_massimo->setFixedWidth(larghezzaLimite);
    auto *sotto = new QHBoxLayout;
    sotto->setSpacing(0);
    auto *etichetta = new QLabel(QStringLiteral("Totali:  "), this);
    // As wide as the frame, the row numbers and the letter columns together, so that the minimum
    // box starts under MIN.
    etichetta->setFixedWidth(m_griglia->frameWidth() + testata + livelli);
    etichetta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sotto->addWidget(etichetta);
    sotto->addWidget(m_minimo);
    sotto->addWidget(m_massimo);
    sotto->addSpacing(sopra->spacing());
    sotto->addWidget(m_totali[SchemiRecuperi::schemi]);
    sotto->addStretch();
    // The twenty schemes may be taller than a small screen at a large type: they scroll there.
    auto *contenuto = new QWidget(this);
    auto *corpo = new QVBoxLayout(contenuto);
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addLayout(sopra);
    corpo->addSpacing(7);
    corpo->addLayout(sotto);

    auto *cancella = pulsanteImmagine("cmdCancella", "cancella", QStringLiteral("Svuota gli schemi"), this);
    connect(cancella, &QPushButton::clicked, this, &frmRecuperiLink::svuota);
    auto *piede = pulsantiOkAnnulla(this, QStringLiteral("OK"), false);
    piede->insertWidget(0, cancella);
    m_area = new AreaScorrevole(contenuto, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_area);
    layout->addLayout(piede);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool frmRecuperiLink::RunMe(clsSistema &sistema)
{
    m_schemi = SchemiRecuperi::daSistema(sistema);
    // Index 0 holds the bounds for all schemes together; they are not part of m_schemi.
    m_minimo->setText(testoLimite(sistema.CondAndLinkRecMin(0)));
    m_massimo->setText(testoLimite(sistema.CondAndLinkRecMax(0)));
    // The model's cursor is placed first, on scheme 1 and level A, and the table's cursor then
    // follows it.
    m_schemi.spostaCursore(1, 1);
    mostra();
    cursoreAlModello();
    m_griglia->setFocus();
    adattaAlloSchermo(*this, {m_area});
    if (exec() != QDialog::Accepted)
        return false;
    m_schemi.scriviIn(sistema, m_minimo->text(), m_massimo->text());
    return true;
}

void frmRecuperiLink::mostra()
{
    for (int r = 0; r < SchemiRecuperi::schemi; ++r) {
        for (int c = 0; c < SchemiRecuperi::colonnaMax; ++c)
            m_griglia->item(r, c)->setText(m_schemi.cella(r + 1, c + 1));
        m_totali[size_t(r)]->setText(QString::number(m_schemi.totale(r + 1)));
    }
    m_totali[SchemiRecuperi::schemi]->setText(QString::number(m_schemi.totaleGenerale()));
}

void frmRecuperiLink::cursoreAlModello()
{
    m_griglia->setCurrentCell(m_schemi.riga() - 1, m_schemi.colonna() - 1);
}

void frmRecuperiLink::cellaInVista(int riga, int colonna)
{
    // The cell handler is connected before the constructor creates m_area, so a cursor move in
    // between would find it null.
    if (!m_area)
        return;
    // visualRect gives viewport coordinates, while the scroll area works in those of its content
    // widget. Half the cell's size as margin brings the whole cell into view, not just its centre.
    const QRect cella = m_griglia->visualRect(m_griglia->model()->index(riga, colonna));
    const QPoint centro = m_griglia->viewport()->mapTo(m_area->widget(), cella.center());
    m_area->ensureVisible(centro.x(), centro.y(), cella.width() / 2, cella.height() / 2);
}

// Empties the model and the two boxes only; the system is untouched until OK, so cancelling still
// brings the schemes back.
void frmRecuperiLink::svuota()
{
    m_schemi.svuota();
    m_minimo->clear();
    m_massimo->clear();
    mostra();
}

// Turns each key press on the grid into one character for the model. Returning true stops the
// event there, so Return does not press the dialog's default button and letters do not start the
// table's keyboard search.
bool frmRecuperiLink::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto != m_griglia || evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(oggetto, evento);
    auto *tasto = static_cast<QKeyEvent *>(evento);
    QChar c;
    switch (tasto->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: c = QChar(13); break;
    case Qt::Key_Backspace: c = QChar(8); break;
    case Qt::Key_Delete: c = u'.'; break;
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return false; // the grid's own moves, and the dialog's Esc
    default:
        // Ctrl and Alt combinations, and keys without text such as Shift alone, stay with the
        // grid. The test for empty text also makes front() below valid.
        if (tasto->modifiers() & (Qt::ControlModifier | Qt::AltModifier) || tasto->text().isEmpty())
            return false;
        c = tasto->text().front();
    }
    m_schemi.tasto(c);
    mostra();
    // The model may have moved its cursor while handling the key, so the table's is set again
    // after the redraw.
    cursoreAlModello();
    return true;
}
