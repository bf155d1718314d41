/*
 * Adds matrices to the user index from column files, one after another while the window stays
 * open. Choosing a file starts its analysis, and only a valid one enables the boxes and the
 * "Aggiungi" button. Path, analysis and boxes therefore belong to the same file, and azzera clears
 * them together. The identifier is read once on opening and then counted up after each success.
 * The compaction waits for done(), so several additions cost one run.
 */
#include "shop/matrices/forms/frmMatriciInserimento.h"

#include "core/EsitoSalvataggio.h"
#include "core/FiltriDialogo.h"
#include "core/Globali.h"
#include "core/Prompter.h"
#include "core/avvio/Versione.h"
#include "core/mkzFunzioniFile.h"
#include "engine/forms/FinestraDialogo.h"
#include "shop/matrices/AggiuntaMatrice.h"
#include "shop/matrices/ElencoMatriciUtente.h"
#include "shop/matrices/forms/CasellaNumero.h"
#include "shop/matrices/forms/frmMatriciAllinea.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Describes one text box: object name, label, the most characters it takes, and the text it starts
// with.
struct Campo
{
    const char *nome;
    const char *etichetta;
    int massimo;
    const char *predefinito;
};

// The order is shared with m_campi and with the CampiMatrice built in Aggiungi; moving a line here
// would send a text to the wrong field.
const Campo Campi[] = {
    {"txtVincite", "Vincite garantite:", 2, "1"},
    {"txtGaranzia", "Garanzia di vincita:", 2, ""},
    {"txtEsatti", "Numeri esatti:", 2, ""},
    {"txtCondizionati", "Numeri condizionati:", 2, ""},
    {"txtCondizione", "Punti su condizione:", 10, ""},
};

// Pairs of description and pattern parted by bars, which filtroQt turns into the form the file
// dialog takes.
const QString FiltroListe =
    QStringLiteral("Colonne Ombracolino Corvalindo (*.Cvc)|*.Cvc|Colonne testo in orizzontale (*.Txt)|*.Txt");

} // namespace

frmMatriciInserimento::frmMatriciInserimento(QWidget *parent) : QDialog(parent, flagsDialogo(true))
{
    setWindowTitle(QStringLiteral("Inserimento Matrici"));
    m_etichettaID = new QLabel(this);
    m_etichettaID->setObjectName(QStringLiteral("lblID"));

    auto *cornice = new QGroupBox(QStringLiteral("Selezione file colonne:"), this);
    m_casellaPercorso = new QLineEdit(cornice);
    m_casellaPercorso->setObjectName(QStringLiteral("txtFile"));
    // The path changes only through "Sfoglia", so a path can't be typed in without its analysis.
    m_casellaPercorso->setReadOnly(true);
    m_casellaPercorso->setMinimumWidth(320);
    m_sfoglia = new QPushButton(QStringLiteral("Sfoglia"), cornice);
    m_sfoglia->setObjectName(QStringLiteral("cmdSfoglia"));
    m_sfoglia->setAutoDefault(false);
    connect(m_sfoglia, &QPushButton::clicked, this, &frmMatriciInserimento::Sfoglia);
    m_nomeFile = new QLabel(cornice);
    m_nomeFile->setObjectName(QStringLiteral("lblNomeFile"));
    auto *riga = new QHBoxLayout;
    riga->addWidget(m_casellaPercorso, 1);
    riga->addWidget(m_sfoglia);
    auto *layoutCornice = new QVBoxLayout(cornice);
    layoutCornice->addLayout(riga);
    layoutCornice->addWidget(m_nomeFile);

    auto *moduli = new QFormLayout;
    const char *nomiRisultati[] = {"lblTipoGiocata", "lblNumeri", "lblColonne"};
    const char *etichetteRisultati[] = {"Tipo giocata:", "Numeri:", "Colonne:"};
    // Names and labels above go by the position in m_risultati, the same order in which
    // AnalizzaFileColonne writes the results.
    for (std::size_t i = 0; i < m_risultati.size(); ++i) {
        m_risultati[i] = new QLabel(this);
        m_risultati[i]->setObjectName(QString::fromLatin1(nomiRisultati[i]));
        QFont grassetto = m_risultati[i]->font();
        grassetto.setBold(true);
        m_risultati[i]->setFont(grassetto);
        moduli->addRow(QString::fromLatin1(etichetteRisultati[i]), m_risultati[i]);
    }
    for (std::size_t i = 0; i < m_campi.size(); ++i) {
        // The box limits the length, not the characters, so the last one can take 'DA 2 A 3',
        // which is 8 of its 10.
        m_campi[i] = new CasellaNumero(QString::fromLatin1(Campi[i].nome), Campi[i].massimo, this);
        moduli->addRow(QString::fromLatin1(Campi[i].etichetta), m_campi[i]);
    }
    auto *sintassi = new QLabel(QStringLiteral("NEI PUNTI RISPETTARE LA SEGUENTE SINTASSI:\n"
                                               "Esempio: 'DA 2 A 3' oppure '2-3-4'\n"
                                               "NON METTERE MAI PAROLE AGGIUNTIVE."),
                                this);
    sintassi->setObjectName(QStringLiteral("lblSintassi"));
    m_aggiungi = new QPushButton(QStringLiteral("Aggiungi"), this);
    m_aggiungi->setObjectName(QStringLiteral("cmdAggiungi"));
    m_aggiungi->setAutoDefault(false);
    connect(m_aggiungi, &QPushButton::clicked, this, &frmMatriciInserimento::Aggiungi);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_etichettaID);
    layout->addWidget(cornice);
    // The syntax beside the boxes rather than under them: under them, the window is taller than
    // the smallest screen at a desktop's text scale.
    auto *corpo = new QHBoxLayout;
    corpo->addLayout(moduli);
    corpo->addWidget(sintassi, 0, Qt::AlignTop);
    layout->addLayout(corpo);
    layout->addWidget(m_aggiungi, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmMatriciInserimento::RunMe()
{
    m_compatta = false;
    azzera();
    QString motivo;
    // Read before the window shows: without an identifier no matrix could be added, so a failure
    // ends here with its message.
    const std::optional<int32_t> id = ProssimoIDMatrice(gMatriciPath, &motivo);
    if (!id) {
        Prompter::get().messaggio(conMotivo(QStringLiteral("Impossibile aprire il file delle matrici <%1>.")
                                                .arg(indiceMatriciUtente(gMatriciPath)),
                                            motivo),
                                  Prompter::SoloOk, Prompter::Critico, QStringLiteral("ERRORE!"));
        return;
    }
    m_id = *id;
    mostraID();
    exec();
}

void frmMatriciInserimento::mostraID()
{
    m_etichettaID->setText(QStringLiteral("ID: %1").arg(m_id));
}

void frmMatriciInserimento::azzera()
{
    // The analysis goes with its path, or the next addition could pair one file with the results
    // of another.
    m_percorso.clear();
    m_analisi = AnalisiListaColonne{};
    for (QLabel *r : m_risultati)
        r->clear();
    m_nomeFile->clear();
    m_casellaPercorso->clear();
    for (std::size_t i = 0; i < m_campi.size(); ++i) {
        m_campi[i]->setText(QString::fromLatin1(Campi[i].predefinito));
        // Box and button stay off until a file has been analysed with success.
        m_campi[i]->setEnabled(false);
    }
    m_aggiungi->setEnabled(false);
}

void frmMatriciInserimento::Sfoglia()
{
    const QString percorso = Prompter::get().apriFile(QStringLiteral("Selezionare il file colonne..."),
                                                      gPathDefaultColonne, filtroQt(FiltroListe));
    // An empty path also drops the file chosen before, with its results and the texts typed for
    // it.
    if (percorso.isEmpty()) {
        azzera();
        return;
    }
    m_casellaPercorso->setText(percorso);
    // Must come before the call below, which takes the path from this member.
    m_percorso = percorso;
    AnalizzaFileColonne();
}

void frmMatriciInserimento::AnalizzaFileColonne()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_sfoglia->setEnabled(false);
    m_nomeFile->setText(mkzFileNomeVisibile(m_percorso));
    // The leading :: picks the free function; without it the name would mean this method.
    m_analisi = ::AnalizzaFileColonne(m_percorso);
    QGuiApplication::restoreOverrideCursor();
    m_sfoglia->setEnabled(true);
    if (!m_analisi.valida()) {
        // The message comes before azzera, which replaces m_analisi and the error text in it.
        Prompter::get().messaggio(m_analisi.errore, Prompter::SoloOk, Prompter::Critico,
                                  QStringLiteral("ATTENZIONE!"));
        azzera();
        return;
    }
    m_risultati[0]->setText(QString::number(m_analisi.tipoGiocata));
    m_risultati[1]->setText(QString::number(m_analisi.numeri));
    // The columns can be many, so they are written in the manner of the user's locale.
    m_risultati[2]->setText(QLocale().toString(m_analisi.colonne));
    for (std::size_t i = 0; i < m_campi.size(); ++i) {
        // Back to the starting texts: what was typed for an earlier file must not pass to this
        // one.
        m_campi[i]->setText(QString::fromLatin1(Campi[i].predefinito));
        m_campi[i]->setEnabled(true);
    }
    m_aggiungi->setEnabled(true);
    // The first box already holds "1", so typing starts from the second.
    m_campi[1]->setFocus();
}

void frmMatriciInserimento::Aggiungi()
{
    // Set before the attempt, so even a failed addition leads to a compaction on closing.
    m_compatta = true;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const CampiMatrice campi{m_campi[0]->text(), m_campi[1]->text(), m_campi[2]->text(), m_campi[3]->text(),
                             m_campi[4]->text()};
    const EsitoAggiunta esito = AggiungiMatrice(gMatriciPath, m_percorso, m_analisi, campi, m_id);
    QGuiApplication::restoreOverrideCursor();
    if (!esito.riuscita()) {
        Prompter::get().messaggio(esito.errore, Prompter::SoloOk, Prompter::Critico,
                                  QStringLiteral("ERRORE!"));
        // File, analysis, texts and identifier all stay, so the user can correct a box and press
        // the button again.
        return;
    }
    Prompter::get().messaggio(QStringLiteral("Matrice inserita correttamente."), Prompter::SoloOk,
                              Prompter::Informazione, nomeProdotto());
    // Summed in 64 bits because at 2147483647 an int32_t sum would overflow, which is undefined;
    // narrowing then gives -2147483648.
    m_id = int32_t(int64_t(m_id) + 1);
    mostraID();
    // The next matrix needs a new choice of file, which stops a second click from adding the same
    // one again.
    azzera();
}

// Accepting, rejecting and closing a QDialog all come through here, so the compaction runs
// whichever way the user leaves.
void frmMatriciInserimento::done(int risultato)
{
    if (m_compatta) {
        // Cleared first, so that another call of done() does not compact again.
        m_compatta = false;
        frmMatriciAllinea allinea(this);
        // Blocks until the compaction has ended; only then does this window close and RunMe return
        // to its caller.
        allinea.RunMe();
    }
    QDialog::done(risultato);
}
