/*
 * Shows one draw of the archive at a time and lets the user browse, edit, highlight and print it.
 * The archive object holds the draws and the current position; the buttons that move or change it
 * then call MostraEstrazione, which refills the window from the current draw. Loading waits until
 * the window has been shown, and changes stay in memory until Conferma writes them, rebuilds the
 * statistics and closes. The highlight flags belong to the window, so they survive moving from
 * draw to draw.
 */
#include "archive/forms/frmArchivioGestione.h"

#include "archive/forms/frmArchivioCrea.h"
#include "archive/forms/frmArchivioEstrazione.h"
#include "core/EsitoSalvataggio.h"
#include "core/Globali.h"
#include "core/Prompter.h"
#include "core/forms/AreaScorrevole.h"
#include "core/forms/Twips.h"
#include "engine/forms/FinestraDialogo.h"
#include "model/clsSistema.h"
#include "print/preview/forms/frmAnteprima.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The grid's size in twips; its columns and rows are laid out from it.
constexpr int larghezzaGriglia = 7830;
constexpr int altezzaGriglia = 900;
constexpr int passoLungo = 91;
// The values shown in the first of the two columns.
constexpr std::size_t primaColonna = 5;

// The order is tied to MostraEstrazione: entry 0 describes NumeroniRealizzati and entries 1 to 8
// the amounts in its array, so a label moved here must move there too.
const char *const kDescrizioni[9] = {
    "10+ / 0+ Realizzati :",  "Vincita Cat. (10/0) :",  "Vincita Cat. (9/1) :",
    "Vincita Cat. (8/2) :",   "Vincita Cat. (7/3) :",   "Montepremi :",
    "Vincita Cat. (9+/1+) :", "Vincita Cat. (8+/2+) :", "Vincita Cat. (7+/3+) :"};

QString importo(double valore)
{
    return QLocale().toString(valore, 'f', 2) + QLatin1Char(' ') + gValutaAbbreviata;
}

} // namespace

frmArchivioGestione::frmArchivioGestione(QWidget *parent)
    : QDialog(parent, flagsDialogo(true)), lblNumero(new QLabel(QStringLiteral("000"), this)),
      lblData(new QLabel(this)), Griglia(new QTableWidget(2, 11, this)),
      m_area(new AreaScorrevole(new QWidget, this)),
      cmdElimina(pulsanteComando(this, QStringLiteral("cmdElimina"), QStringLiteral("Elimina")))
{
    setWindowTitle(QStringLiteral("Gestione Archivi"));
    lblNumero->setObjectName(QStringLiteral("lblNumero"));
    lblData->setObjectName(QStringLiteral("lblData"));
    QFont grande = lblNumero->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 2);
    lblNumero->setFont(grande);
    lblNumero->setAlignment(Qt::AlignCenter);
    lblData->setAlignment(Qt::AlignCenter);

    Griglia->setObjectName(QStringLiteral("Griglia"));
    Griglia->horizontalHeader()->hide();
    Griglia->verticalHeader()->hide();
    Griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Griglia->setSelectionMode(QAbstractItemView::NoSelection);
    Griglia->setFocusPolicy(Qt::NoFocus);
    Griglia->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Griglia->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width is shared out in 13 parts: (7830 - 30) / 13 gives 600 twips for each of the ten
    // numbers, and the last column takes three parts, 1800, which adds up to 7800.
    const int colonna = (larghezzaGriglia - 30) / 13;
    for (int c = 0; c < 11; ++c) {
        Griglia->setColumnWidth(c, pixelDaTwips(c < 10 ? colonna : 3 * colonna, this));
        auto *intestazione = new QTableWidgetItem(c < 10 ? QString::number(c + 1) + QStringLiteral("°")
                                                         : QStringLiteral("Numerone"));
        QFont f = intestazione->font();
        f.setBold(true);
        intestazione->setFont(f);
        intestazione->setTextAlignment(Qt::AlignCenter);
        Griglia->setItem(0, c, intestazione);
        // The text is a placeholder until a draw is loaded, but the item itself must exist:
        // MostraEstrazione fetches it and uses it without a null check.
        auto *valore = new QTableWidgetItem(QStringLiteral("99"));
        valore->setTextAlignment(Qt::AlignCenter);
        Griglia->setItem(1, c, valore);
    }
    for (int r = 0; r < 2; ++r)
        Griglia->setRowHeight(r, pixelDaTwips(altezzaGriglia / 2 - 30, this));
    // The frame is drawn inside the widget's own size, so its width is added on both sides;
    // without it the cells would lose that room, and the scroll bars are off.
    Griglia->setFixedSize(pixelDaTwips(larghezzaGriglia, this) + 2 * Griglia->frameWidth(),
                          pixelDaTwips(altezzaGriglia, this) + 2 * Griglia->frameWidth());

    auto *valori = new QGridLayout;
    for (std::size_t i = 0; i < lblVal.size(); ++i) {
        auto *descrizione = new QLabel(QString::fromLatin1(kDescrizioni[i]), this);
        descrizione->setObjectName(QStringLiteral("lblDesc%1").arg(i));
        lblVal[i] = new QLabel(this);
        lblVal[i]->setObjectName(QStringLiteral("lblVal%1").arg(i));
        lblVal[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The draw's own winnings on the left, the jackpot and the plus winnings beside them, so
        // that the window keeps within the smallest screen at a desktop's larger type.
        const int riga = int(i < primaColonna ? i : i - primaColonna);
        // Index 4 lands in row 4, columns 0 and 1; index 5 starts again at row 0, in columns 2 and
        // 3.
        const int lato = i < primaColonna ? 0 : 2;
        valori->addWidget(descrizione, riga, lato, Qt::AlignRight);
        valori->addWidget(lblVal[i], riga, lato + 1);
    }

    auto *frecce = new QHBoxLayout;
    const char *const testiFrecce[4] = {"<<", "<", ">", ">>"};
    const int passi[4] = {-passoLungo, -1, 1, passoLungo};
    for (std::size_t i = 0; i < cmdFreccia.size(); ++i) {
        cmdFreccia[i] =
            pulsanteComando(this, QStringLiteral("cmdFreccia%1").arg(i), QString::fromLatin1(testiFrecce[i]));
        // The step is copied into the lambda because the array is local and gone by the time a
        // button is clicked.
        connect(cmdFreccia[i], &QPushButton::clicked, this, [this, passo = passi[i]] { Sposta(passo); });
        frecce->addWidget(cmdFreccia[i]);
    }

    auto *comandi = new QHBoxLayout;
    auto *cmdAggiungi =
        pulsanteComando(this, QStringLiteral("cmdAggiungi"), QStringLiteral("Aggiungi nuova estrazione"));
    auto *cmdModifica = pulsanteComando(this, QStringLiteral("cmdModifica"), QStringLiteral("Modifica"));
    auto *cmdEvidenzia = pulsanteComando(this, QStringLiteral("cmdEvidenzia"), QStringLiteral("Evidenzia"));
    auto *cmdStampa = pulsanteComando(this, QStringLiteral("cmdStampa"), QStringLiteral("Stampa"));
    connect(cmdAggiungi, &QPushButton::clicked, this, &frmArchivioGestione::Aggiungi);
    connect(cmdModifica, &QPushButton::clicked, this, &frmArchivioGestione::Modifica);
    connect(cmdElimina, &QPushButton::clicked, this, &frmArchivioGestione::Elimina);
    connect(cmdEvidenzia, &QPushButton::clicked, this, &frmArchivioGestione::Evidenzia);
    connect(cmdStampa, &QPushButton::clicked, this, &frmArchivioGestione::Stampa);
    for (QPushButton *p : {cmdAggiungi, cmdModifica, cmdElimina, cmdEvidenzia, cmdStampa})
        comandi->addWidget(p);

    auto *chiusura = new QHBoxLayout;
    auto *cmdOK = pulsanteComando(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    auto *cmdAnnulla = pulsanteComando(this, QStringLiteral("cmdAnnulla"), QStringLiteral("Annulla"));
    connect(cmdOK, &QPushButton::clicked, this, &frmArchivioGestione::Conferma);
    // Annulla goes straight to reject, so pending changes are dropped without a question; only
    // chiudiAllaFine asks.
    connect(cmdAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    chiusura->addStretch();
    chiusura->addWidget(cmdOK);
    chiusura->addWidget(cmdAnnulla);

    // Installing this layout on the scroll area's widget also moves the labels, the grid and the
    // buttons into it, although they were created as children of the dialog. The closing buttons
    // go into the outer layout instead.
    auto *contenuto = new QVBoxLayout(m_area->widget());
    contenuto->setContentsMargins({});
    contenuto->addWidget(lblNumero);
    contenuto->addWidget(lblData);
    contenuto->addWidget(Griglia, 0, Qt::AlignCenter);
    contenuto->addLayout(frecce);
    contenuto->addLayout(valori);
    contenuto->addLayout(comandi);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_area);
    layout->addLayout(chiusura);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Only the address of the system is kept, for Evidenzia to read later, so the system must outlive
// the use of this window. The call returns when the window closes.
void frmArchivioGestione::RunMe(const clsSistema &sistema)
{
    m_sistema = &sistema;
    adattaAlloSchermo(*this, {m_area});
    exec();
}

void frmArchivioGestione::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // A window can receive more than one show event. The flag is never reset, so the archive is
    // read once for each dialog object.
    if (m_attivata)
        return;
    m_attivata = true;
    // The zero timer runs Carica from the event loop, after the show event has been handled,
    // because Carica may close the window or open a message box.
    QTimer::singleShot(0, this, &frmArchivioGestione::Carica);
}

void frmArchivioGestione::Carica()
{
    // A result of 2 is the only one taken as a loaded archive; with any other the window closes as
    // if cancelled, before anything tries to show a draw.
    if (m_archivio.LeggiArchivio() != 2) {
        reject();
        return;
    }
    MostraEstrazione();
    // An empty reason means the file can be written and no warning is due. The draw is filled in
    // first, so the warning appears over a window that already has its contents.
    const QString motivo = m_archivio.MotivoNonAggiornabile();
    if (!motivo.isEmpty())
        Prompter::get().messaggio(
            conMotivo(QStringLiteral("L'archivio estrazioni <%1> non può essere aggiornato.")
                          .arg(m_archivio.Percorso()),
                      motivo) +
                QStringLiteral("\r\n\r\nLe estrazioni si possono consultare e stampare, ma le modifiche non "
                               "potranno essere salvate finché non sarà possibile scrivere il file."),
            Prompter::SoloOk, Prompter::Avviso, QStringLiteral("Attenzione!"));
}

// Refills everything that depends on the current draw or on the highlight flags, so each operation
// that alters either one ends by calling it.
void frmArchivioGestione::MostraEstrazione()
{
    const RecordEstrazione &e = m_archivio.Corrente();
    lblNumero->setText(QString::number(e.Numero));
    // The hour is padded to two digits: 9 is shown as 09:00.
    lblData->setText(QLocale().toString(QDate(e.Anno, e.Mese, e.Giorno), QLocale::LongFormat) +
                     QStringLiteral(" %1:00").arg(e.Ora, 2, 10, QLatin1Char('0')));
    lblVal[0]->setText(QString::number(e.NumeroniRealizzati));
    const double importi[8] = {e.Vincita10,  e.Vincita9,    e.Vincita8,    e.Vincita7,
                               e.Montepremi, e.Vincita9Piu, e.Vincita8Piu, e.Vincita7Piu};
    for (std::size_t i = 0; i < 8; ++i)
        lblVal[i + 1]->setText(importo(importi[i]));
    for (int c = 0; c < 11; ++c) {
        QTableWidgetItem *cella = Griglia->item(1, c);
        // The draw's numbers are counted from 1 and the columns from 0: column 0 shows Numeri[1]
        // and column 10, the Numerone, shows Numeri[11].
        const int numero = e.Numeri[std::size_t(c + 1)];
        cella->setText(QString::number(numero));
        // The test for a value above 0 comes first because the value is then used as an index; an
        // entry without a number is never highlighted. The cell's text comes from Numeri, the
        // highlight from Estratto.
        const bool acceso = e.Estratto(c + 1) > 0 && m_evidenziati[std::size_t(e.Estratto(c + 1))];
        QFont f = cella->font();
        f.setBold(acceso);
        cella->setFont(f);
        if (acceso) {
            cella->setBackground(QColor(0, 192, 0));
            cella->setForeground(Qt::white);
        } else {
            // Empty values remove the colours set for an earlier draw and give the cell back its
            // default look; the same items are reused for every draw.
            cella->setData(Qt::BackgroundRole, QVariant());
            cella->setData(Qt::ForegroundRole, QVariant());
        }
    }
    // The last remaining draw cannot be deleted, as the window needs a current draw to show.
    cmdElimina->setEnabled(m_archivio.NumeroEstrazioni() > 1);
}

void frmArchivioGestione::Sposta(int delta)
{
    m_archivio.sposta(delta);
    MostraEstrazione();
}

void frmArchivioGestione::Aggiungi()
{
    // The editor works on a copy of the current draw, which it first turns into the one that
    // follows. If the user cancels, the copy is dropped and the archive is untouched.
    RecordEstrazione nuova = m_archivio.Corrente();
    frmArchivioEstrazione editor(this);
    if (!editor.RunMe(nuova, true))
        return;
    m_archivio.Aggiungi(nuova);
    MostraEstrazione();
}

void frmArchivioGestione::Modifica()
{
    // The position is read together with the copy, before the editor opens, so the edited record
    // goes back to the draw it was taken from.
    const int32_t posizione = m_archivio.Posizione();
    RecordEstrazione modificata = m_archivio.Corrente();
    frmArchivioEstrazione editor(this);
    if (!editor.RunMe(modificata, false))
        return;
    m_archivio.Modifica(posizione, modificata);
    MostraEstrazione();
}

void frmArchivioGestione::Elimina()
{
    if (Prompter::get().messaggio(QStringLiteral("Confermi l'eliminazione?"), Prompter::SiNo,
                                  Prompter::Domanda, QStringLiteral("Attenzione!")) != Prompter::Si)
        return;
    // The window is refilled only if the archive reports that the draw was removed.
    if (m_archivio.Elimina(m_archivio.Posizione()))
        MostraEstrazione();
}

void frmArchivioGestione::Evidenzia()
{
    bool qualcuno = false;
    for (int n = 1; n <= 20; ++n) {
        // Each flag is set afresh, so numbers no longer in the forecast lose their highlight.
        // Number n uses slot n and slot 0 stays unused; without a system all twenty are off.
        m_evidenziati[std::size_t(n)] = m_sistema && m_sistema->Pronostico(n) >= 1;
        qualcuno = qualcuno || m_evidenziati[std::size_t(n)];
    }
    if (!qualcuno)
        Prompter::get().messaggio(QStringLiteral("Il pronostico del sistema non contiene numeri attivi!"),
                                  Prompter::SoloOk, Prompter::Informazione, QStringLiteral("ATTENZIONE!"));
    // This runs after the message too: with no active number it clears the highlights left from
    // before.
    MostraEstrazione();
}

void frmArchivioGestione::Stampa()
{
    // Slot 0 stays zero and the numbers keep their places 1 to 11, as in the record.
    std::array<uint8_t, 12> numeri{};
    for (int i = 1; i <= 11; ++i)
        numeri[std::size_t(i)] = m_archivio.Corrente().Numeri[std::size_t(i)];
    // The title reuses the labels' text, so the printed heading matches what the window shows.
    const QString titolo =
        QStringLiteral("Estrazione N. ") + lblNumero->text() + QStringLiteral(" di ") + lblData->text();
    frmAnteprima anteprima(this);
    anteprima.RunMeProspettoTabelleEstrazione(titolo, numeri);
}

void frmArchivioGestione::chiudiAllaFine()
{
    if (m_archivio.Modificato()) {
        switch (Prompter::get().messaggio(QStringLiteral("Salvare le modifiche all'archivio estrazioni ?"),
                                          Prompter::SiNoAnnulla, Prompter::Avviso, QString())) {
        // Conferma closes the window only if the write succeeds; after a failure it stays open
        // with the changes. No drops them through reject, while any other answer leaves the window
        // as it was.
        case Prompter::Si: Conferma(); return;
        case Prompter::No: break;
        default: return;
        }
    }
    reject();
}

void frmArchivioGestione::Conferma()
{
    // Without changes, OK closes at once and neither the file nor the statistics are touched.
    if (m_archivio.Modificato()) {
        const bool scritto = m_archivio.ScriviArchivio();
        // The draws another run saved meanwhile are among those shown, also where the disk refused them.
        MostraEstrazione();
        if (!scritto)
            return;
        // The statistics are rebuilt only after a successful write and before the window closes,
        // so the caller gets control back once both steps have run.
        frmArchivioCrea crea(this);
        crea.RunMe();
    }
    accept();
}
