/*
 * Lists the user matrices in a table and deletes the one in the current row. The filter member
 * lives as long as the window is open and each load of the list goes through it. The Delete key
 * and the double click meet in eliminaCorrente, which reads the identifier from the table; after
 * the question, EliminaMatrice deletes, compacts the index in a modal window and loads the list
 * again, in that order.
 */
#include "shop/matrices/forms/frmMatriciElimina.h"

#include "core/EsitoSalvataggio.h"
#include "core/Globali.h"
#include "core/Prompter.h"
#include "core/forms/ColonneAdattate.h"
#include "core/forms/Twips.h"
#include "engine/forms/FinestraDialogo.h"
#include "shop/matrices/forms/frmMatriciAllinea.h"
#include "shop/matrices/forms/frmMatriciFiltra.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <vector>

namespace {

// One column of the table; the width is in twips, so it is turned into pixels for this window
// before use.
struct ColonnaElenco
{
    const char *intestazione;
    int twips;
    Qt::Alignment allineamento;
};

// The order is that of the fields in each row of ElencoMatriciUtente, since cells are filled by
// position. ID must stay first: eliminaCorrente reads column 0.
const ColonnaElenco Colonne[] = {
    {"ID", 700, Qt::AlignCenter},
    {"Numeri", 800, Qt::AlignCenter},
    {"Garanzia", 3100, Qt::AlignLeft | Qt::AlignVCenter},
    {"N.Cond.", 800, Qt::AlignCenter},
    {"Condizione", 1900, Qt::AlignCenter},
    {"Colonne", 1000, Qt::AlignCenter},
};

} // namespace

frmMatriciElimina::frmMatriciElimina(QWidget *parent) : QDialog(parent, flagsDialogo(true))
{
    setWindowTitle(QStringLiteral("Eliminazione Matrici"));
    m_griglia = new QTableWidget(0, int(std::size(Colonne)), this);
    m_griglia->setObjectName(QStringLiteral("Griglia"));
    m_griglia->verticalHeader()->hide();
    // A double click must delete, not open an editor, and the ID read back must be the one loaded.
    m_griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_griglia->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_griglia->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int c = 0; c < int(std::size(Colonne)); ++c) {
        auto *intestazione = new QTableWidgetItem(QString::fromLatin1(Colonne[c].intestazione));
        m_griglia->setHorizontalHeaderItem(c, intestazione);
        m_griglia->setColumnWidth(c, pixelDaTwips(Colonne[c].twips, this));
    }
    // As wide as its columns, which the list sets once loaded: no wider margin of its own, which
    // the smallest screen at a desktop's text scale has no room for.
    m_griglia->setMinimumHeight(pixelDaTwips(4500, this));
    // Key events go to the table, which has the focus, so the dialog must watch them there.
    m_griglia->installEventFilter(this);
    connect(m_griglia, &QTableWidget::cellDoubleClicked, this, &frmMatriciElimina::eliminaCorrente);

    auto *avviso = new QLabel(
        QStringLiteral(
            "Per cancellare una matrice premere il tasto CANC oppure fare DOPPIO CLICK sulla matrice."),
        this);
    avviso->setObjectName(QStringLiteral("lblInfo"));
    // The hint wraps to the room the list leaves beside the buttons and asks none of its own: on
    // one line, a desktop's larger type makes it wider than the smallest screen.
    avviso->setWordWrap(true);
    QSizePolicy aCapo(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The new policy replaces the one setWordWrap adjusted, so the flag is set again; without it
    // the layout would not ask how tall the wrapped text is.
    aCapo.setHeightForWidth(true);
    avviso->setSizePolicy(aCapo);
    auto *filtro = new QPushButton(QStringLiteral("Filtro"), this);
    filtro->setObjectName(QStringLiteral("cmdFiltro"));
    // Otherwise Enter pressed in the dialog could push the button.
    filtro->setAutoDefault(false);
    connect(filtro, &QPushButton::clicked, this, &frmMatriciElimina::filtra);
    auto *chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("cmdChiudi"));
    chiudi->setAutoDefault(false);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(avviso, 1);
    pulsanti->addWidget(filtro);
    pulsanti->addWidget(chiudi);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_griglia);
    layout->addLayout(pulsanti);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmMatriciElimina::RunMe()
{
    // Each opening starts from the whole list, whatever filter was used before.
    m_filtro = FiltroMatrici{};
    if (!CaricaElencoMatrici())
        return;
    exec();
}

bool frmMatriciElimina::CaricaElencoMatrici()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QString motivo;
    const auto righe = ElencoMatriciUtente(gMatriciPath, m_filtro, &motivo);
    QGuiApplication::restoreOverrideCursor();
    // Leaves before the table is touched, so the rows already shown stay as they were.
    if (!righe) {
        Prompter::get().messaggio(conMotivo(QStringLiteral("Impossibile caricare le Matrici dal file <%1>!")
                                                .arg(indiceMatriciUtente(gMatriciPath)),
                                            motivo),
                                  Prompter::SoloOk, Prompter::Critico, QStringLiteral("ERRORE!"));
        return false;
    }
    // A shorter list drops the surplus rows; in the others setItem replaces the old cells, which
    // the table owns and deletes.
    m_griglia->setRowCount(int(righe->size()));
    for (int r = 0; r < righe->size(); ++r) {
        for (int c = 0; c < int(std::size(Colonne)); ++c) {
            // value() gives an empty text where a row has fewer fields than the table has columns.
            auto *cella = new QTableWidgetItem((*righe)[r].value(c));
            cella->setTextAlignment(Colonne[c].allineamento);
            m_griglia->setItem(r, c, cella);
        }
    }
    std::vector<int> larghezze;
    for (const ColonnaElenco &colonna : Colonne)
        larghezze.push_back(pixelDaTwips(colonna.twips, this));
    adattaColonne(*m_griglia, larghezze, 0, 0);
    // A current row gives the Delete key its target at once; an empty list has none.
    if (m_griglia->rowCount() > 0)
        m_griglia->setCurrentCell(0, 1);
    return true;
}

void frmMatriciElimina::filtra()
{
    frmMatriciFiltra filtro(this);
    // Loads again only when the filter was rewritten; "Annulla" leaves list and filter alone.
    if (filtro.RunMe(m_filtro))
        CaricaElencoMatrici();
}

void frmMatriciElimina::eliminaCorrente()
{
    // With no current row the index is -1 and item() returns null, so nothing is asked or deleted.
    const QTableWidgetItem *id = m_griglia->item(m_griglia->currentRow(), 0);
    if (id)
        EliminaMatrice(id->text().toInt());
}

void frmMatriciElimina::EliminaMatrice(int32_t id)
{
    // Any answer but an explicit yes leaves the matrix in place.
    if (Prompter::get().messaggio(QStringLiteral("Confermi la cancellazione della matrice N. %1").arg(id),
                                  Prompter::SiNo, Prompter::Avviso,
                                  QStringLiteral("ATTENZIONE!")) != Prompter::Si)
        return;
    EliminaMatriceUtente(gMatriciPath, id);
    frmMatriciAllinea allinea(this);
    // Returns only when the compaction window has closed, so the list below is read from the index
    // as it then stands.
    allinea.RunMe();
    CaricaElencoMatrici();
}

bool frmMatriciElimina::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == m_griglia && evento->type() == QEvent::KeyRelease) {
        const auto *tasto = static_cast<QKeyEvent *>(evento);
        // A key held down may send repeated releases; skipping them asks the question once per
        // press.
        if (tasto->key() == Qt::Key_Delete && !tasto->isAutoRepeat()) {
            eliminaCorrente();
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}
