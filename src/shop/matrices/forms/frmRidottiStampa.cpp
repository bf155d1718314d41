/*
 * Builds the print and save dialog of a developed reduced system and carries out its commands.
 * RunMe lends the caller's system and matrices to the dialog through two pointers set only for the
 * length of that call, and the slots work on them directly, so a change to the shares reaches the
 * document at once. The saves follow one pattern: a path is settled, the replace question asked or
 * skipped, the file written and, on success, recorded as the system's own. That record later
 * decides which existing file is preferred and which may be replaced unasked. The column copy, the
 * tabulato and the video view read the same temporary column file.
 */
#include "shop/matrices/forms/frmRidottiStampa.h"

#include "checking/forms/frmColonneVideo.h"
#include "core/EsitoSalvataggio.h"
#include "core/FiltriDialogo.h"
#include "core/Globali.h"
#include "core/Impostazioni.h"
#include "core/Prompter.h"
#include "core/avvio/ServiziAvvio.h"
#include "core/avvio/Versione.h"
#include "core/forms/Twips.h"
#include "core/mkzFunzioniFile.h"
#include "core/mkzFunzioniGeneriche.h"
#include "engine/forms/FinestraDialogo.h"
#include "model/SalvaConNome.h"
#include "print/preview/forms/frmAnteprima.h"
#include "print/slips/StampanteSchedine.h"
#include "print/slips/forms/AvanzamentoSchedine.h"
#include "print/slips/forms/frmSelezioneMercante.h"
#include "print/slips/forms/frmSelezioneUmore.h"
#include "print/slips/forms/frmSelezioneZodiaco.h"
#include "print/slips/forms/frmStampaSchedine.h"
#include "shop/matrices/FileNegozio.h"
#include "shop/matrices/FileRidotto.h"
#include "shop/matrices/QuoteRidotto.h"
#include "shop/matrices/StampaSchedineRidotto.h"
#include "shop/matrices/TestiRidotto.h"
#include "shop/matrices/clsMatrici.h"
#include "shop/matrices/clsSistemaRid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The callers take the result as "the file was written" and only then record the file as the
// system's own. The message names the path because SalvaEStampa writes two files in a row.
bool mostraSalvataggio(const EsitoSalvataggio &esito, const QString &percorso)
{
    return esito.mostra(QStringLiteral("Impossibile salvare il file <%1>!").arg(percorso), Prompter::Critico,
                        QStringLiteral("Errore"));
}

// Whether the user lets this system's file take the place of the file at `percorso`, which another system
// saved there. Replacing it loses that system's file, so Enter keeps it.
bool sostituisceFileAltrui(const QString &percorso)
{
    // Only Prompter::Si counts as consent; with any other answer SalvaEStampa returns before it
    // has written anything.
    return Prompter::get().messaggio(QStringLiteral("Il file <%1> appartiene a un altro sistema, non a "
                                                    "questo.\r\n\r\nSì: sostituirlo con quello di questo "
                                                    "sistema.\r\nNo: lasciarlo com'è; non viene salvato né "
                                                    "stampato nulla.")
                                         .arg(percorso),
                                     Prompter::SiNo, Prompter::Avviso, nomeProdotto(), 2) == Prompter::Si;
}

int32_t colonnePerSchedina()
{
    // Entry 0 is never picked: a type below 1 or past the end of the table falls back to entry 1.
    // Were the table 5 entries long, types 1 to 4 would be used as they are, while -1, 0 and 5
    // would give 1. The table must therefore hold at least two entries.
    const int32_t tipo = SchedinaPredefinita();
    const auto indice = tipo >= 1 && tipo < int32_t(gImpostazioniSK.size()) ? std::size_t(tipo) : 1;
    return gImpostazioniSK[indice].ColonnePerSchedina;
}

} // namespace

// Only builds and connects the widgets: m_sistema is still null here, and RunMe fills in the
// texts. The button lambdas dereference the pointers without a test, so a command may be clicked
// only while RunMe is under way.
frmRidottiStampa::frmRidottiStampa(QWidget *parent) : QDialog(parent, flagsDialogo(true))
{
    setWindowTitle(QStringLiteral("Menu Stampa"));

    m_riepilogo = new QGroupBox(this);
    m_riepilogo->setObjectName(QStringLiteral("fraRiepilogo"));
    m_riepilogo->setMinimumWidth(pixelDaTwips(5200, this));
    auto *layoutRiepilogo = new QVBoxLayout(m_riepilogo);
    layoutRiepilogo->setSpacing(pixelDaTwips(120, this));
    // In the index order that MostraRiepilogo fills. The loop reads one name for each label, so a
    // label added to m_etichette needs a name here too.
    const char *nomi[] = {"lblNumeri",   "lblCondizione", "lblGaranzia",
                          "lblSviluppo", "lblSchedine",   "lblCosto"};
    for (std::size_t i = 0; i < m_etichette.size(); ++i) {
        m_etichette[i] = new QLabel(m_riepilogo);
        m_etichette[i]->setObjectName(QString::fromLatin1(nomi[i]));
        m_etichette[i]->setWordWrap(true);
        layoutRiepilogo->addWidget(m_etichette[i]);
    }
    for (QLabel *grassetta : {m_etichette[0], m_etichette[5]}) {
        QFont f = grassetta->font();
        f.setBold(true);
        grassetta->setFont(f);
    }
    // Index 5 is the place of the cost label, so the stretch goes between the slips and the cost
    // and keeps the cost at the bottom of the box.
    layoutRiepilogo->insertStretch(5);

    auto *quote = new QGroupBox(this);
    m_quote = new QLineEdit(quote);
    m_quote->setObjectName(QStringLiteral("txtQuote"));
    m_quote->setMaxLength(5);
    m_costoQuota = new QLineEdit(quote);
    m_costoQuota->setObjectName(QStringLiteral("txtCostoQuota"));
    m_costoQuota->setMaxLength(12);
    m_valuta = new QLabel(quote);
    m_valuta->setObjectName(QStringLiteral("lblValuta"));
    auto *costo = new QHBoxLayout;
    costo->addWidget(m_costoQuota);
    costo->addWidget(m_valuta);
    auto *moduloQuote = new QFormLayout(quote);
    moduloQuote->addRow(QStringLiteral("NUMERO QUOTE:"), m_quote);
    moduloQuote->addRow(QStringLiteral("COSTO QUOTA:"), costo);
    // textChanged fires for setText as well as for typing. quoteCambiate counts on this to store
    // the cost it shows, and MostraRiepilogo has to work around it.
    connect(m_quote, &QLineEdit::textChanged, this, &frmRidottiStampa::quoteCambiate);
    connect(m_costoQuota, &QLineEdit::textChanged, this, &frmRidottiStampa::costoQuotaCambiato);

    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(m_riepilogo, 1);
    sinistra->addWidget(quote);

    // comando appends to this layout, so it must exist before the first button is made; the
    // buttons stand in the order of the calls.
    m_comandi = new QVBoxLayout;
    QPushButton *salvaEStampa = comando(QStringLiteral("cmdSalvaStampa"), QStringLiteral("Salva && Stampa"));
    salvaEStampa->setDefault(true);
    connect(salvaEStampa, &QPushButton::clicked, this, &frmRidottiStampa::SalvaEStampa);
    connect(comando(QStringLiteral("cmdProspettoColonne"), QStringLiteral("Prospetto con colonne")),
            &QPushButton::clicked, this, [this] {
                frmAnteprima anteprima(this);
                anteprima.RunMeProspettoColonneRid(*m_sistema, *m_matrici);
            });
    connect(comando(QStringLiteral("cmdSchedine"), QStringLiteral("Schedine")), &QPushButton::clicked, this,
            [this] { StampaSchedineRidotto(false); });
    connect(comando(QStringLiteral("cmdProspetto"), QStringLiteral("Prospetto")), &QPushButton::clicked, this,
            [this] {
                frmAnteprima anteprima(this);
                anteprima.RunMeProspettoRid(*m_sistema, *m_matrici);
            });
    connect(comando(QStringLiteral("cmdTabulato"), QStringLiteral("Tabulato")), &QPushButton::clicked, this,
            [this] {
                frmAnteprima anteprima(this);
                anteprima.RunMeTabulato(m_sistema->TempFile(), 3, m_sistema->NomeSistema());
            });
    connect(comando(QStringLiteral("cmdVideo"), QStringLiteral("Video")), &QPushButton::clicked, this,
            &frmRidottiStampa::Video);
    // The dialogs change the document only on OK; the summary does not show the association.
    connect(comando(QStringLiteral("cmdZodiaco"), QStringLiteral("Associa Zodiaco")), &QPushButton::clicked,
            this, [this] { frmSelezioneZodiaco(this).RunMeRidotto(*m_sistema); });
    connect(comando(QStringLiteral("cmdUmore"), QStringLiteral("Associa Umore")), &QPushButton::clicked, this,
            [this] { frmSelezioneUmore(this).RunMeRidotto(*m_sistema); });
    connect(comando(QStringLiteral("cmdMercante"), QStringLiteral("Associa Immagine")), &QPushButton::clicked,
            this, [this] { frmSelezioneMercante(this).RunMeRidotto(*m_sistema); });
    connect(comando(QStringLiteral("cmdSalvaSistema"), QStringLiteral("Salva sistema")),
            &QPushButton::clicked, this, &frmRidottiStampa::SalvaSistema);
    connect(comando(QStringLiteral("cmdSalvaColonne"), QStringLiteral("Salva colonne")),
            &QPushButton::clicked, this, &frmRidottiStampa::SalvaColonne);
    m_comandi->addStretch();
    // Closing takes nothing back: the changes are already in the document, and RunMe ignores the
    // result of exec.
    connect(comando(QStringLiteral("cmdEsci"), QStringLiteral("Esci")), &QPushButton::clicked, this,
            &QDialog::reject);

    auto *corpo = new QHBoxLayout(this);
    corpo->addLayout(sinistra);
    corpo->addLayout(m_comandi);
    // Holds the dialog at its size hint, so it follows the summary when a text grows or the
    // condition label is hidden; the user cannot resize it.
    corpo->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton *frmRidottiStampa::comando(const QString &nome, const QString &testo)
{
    auto *pulsante = new QPushButton(testo, this);
    pulsante->setObjectName(nome);
    // A button in a QDialog is auto-default from the start and would take Enter over when it has
    // the focus. With this off, Enter stays with "Salva && Stampa" whichever command is focused.
    pulsante->setAutoDefault(false);
    m_comandi->addWidget(pulsante);
    return pulsante;
}

// Both objects must outlive the call, since the dialog keeps only their addresses.
void frmRidottiStampa::RunMe(clsSistemaRid &sistema, clsMatrici &matrici)
{
    m_sistema = &sistema;
    m_matrici = &matrici;
    // Must come after the two assignments: the summary reads both objects, and the slots set off
    // by its setText calls do nothing while m_sistema is null.
    MostraRiepilogo();
    exec();
    // From here on a change in the edit fields finds no system, and their slots return instead of
    // writing to a document that may be gone.
    m_sistema = nullptr;
    m_matrici = nullptr;
}

// Kept apart from MostraRiepilogo because SalvaSistema needs just the title renewed after its
// save.
void frmRidottiStampa::MostraNomeSistema()
{
    m_riepilogo->setTitle(QStringLiteral("Sistema: ") + m_sistema->NomeSistema());
}

void frmRidottiStampa::MostraRiepilogo()
{
    MostraNomeSistema();
    m_valuta->setText(gValuta);
    // The stored share cost is shown, not one worked out again from the shares.
    const float costoQuota = m_sistema->CostoQuota();
    // If this changes the text, quoteCambiate runs, works out a new share cost and, through the
    // cost field, writes it to the document. With a stored cost of 30, that result is overwritten
    // by 30 on the next line, which is why the value was read beforehand.
    m_quote->setText(QString::number(m_sistema->Quote()));
    m_sistema->setCostoQuota(costoQuota);
    m_costoQuota->setText(QuoteRidotto::numeroSemplice(costoQuota));

    // The row of the chosen matrix in the view; the texts below are looked up with it.
    const int32_t r = m_sistema->TempRiga();
    const QString condizione = TestiRidotto::riepilogoCondizione(*m_sistema, *m_matrici);
    m_etichette[0]->setText(TestiRidotto::riepilogoNumeri(*m_matrici, r));
    m_etichette[1]->setText(condizione);
    // Hidden rather than left blank when there is no condition, so the layout keeps no gap between
    // the numbers and the guarantee.
    m_etichette[1]->setVisible(!condizione.isEmpty());
    m_etichette[2]->setText(TestiRidotto::riepilogoGaranzia(*m_matrici, r));
    m_etichette[3]->setText(TestiRidotto::riepilogoSviluppo(*m_matrici, r));
    m_etichette[4]->setText(TestiRidotto::riepilogoSchedine(*m_matrici, r, colonnePerSchedina()));
    m_etichette[5]->setText(TestiRidotto::riepilogoCosto(*m_sistema));
}

// Stores the parsed number of shares, then shows the share cost worked out from the system's cost
// and the number read back from the document. It does not store that cost itself: a changed text
// fires costoQuotaCambiato, which does.
void frmRidottiStampa::quoteCambiate(const QString &testo)
{
    if (!m_sistema)
        return;
    m_sistema->setQuote(QuoteRidotto::quoteDaTesto(testo));
    m_costoQuota->setText(QuoteRidotto::numeroSemplice(
        QuoteRidotto::costoQuota(m_sistema->CostoSistema(), m_sistema->Quote())));
}

// Stores the cost whether the user typed it or quoteCambiate set it. The number of shares is not
// adjusted in return, so the two slots cannot call each other in a loop.
void frmRidottiStampa::costoQuotaCambiato(const QString &testo)
{
    if (m_sistema)
        m_sistema->setCostoQuota(QuoteRidotto::costoQuotaDaTesto(testo));
}

QString frmRidottiStampa::filePresente(const QString &filtro) const
{
    const QStringList presenti =
        fileNegozioPresenti(m_sistema->PercorsoSistema(), m_sistema->NomeSistema(), filtro);
    const auto proprio =
        std::ranges::find_if(presenti, [this](const QString &f) { return m_sistema->FileProprio(f); });
    // The system's own file wins even when it comes later in the list; otherwise the first one
    // found is returned. value(0) yields an empty string for an empty list, where indexing would
    // be out of range.
    return proprio != presenti.end() ? *proprio : presenti.value(0);
}

QString frmRidottiStampa::proposta(const QString &filtro) const
{
    // The dialog gives a bare name the type's own extension: a file of the system in another letter
    // case is proposed whole, so that the save replaces it rather than put a copy beside it.
    const QString base = QDir(m_sistema->PercorsoSistema()).filePath(m_sistema->NomeSistema());
    // If the filter's extension is cvr, a Prova.cvr in the folder leads to the bare name Prova,
    // while a Prova.CVR differs from base plus extension and is proposed with its full path.
    const QString presente = filePresente(filtro);
    return presente.isEmpty() || presente == base + u'.' + estensioneFiltro(filtroQt(filtro)) ? base
                                                                                              : presente;
}

void frmRidottiStampa::SalvaSistema()
{
    const QString percorso = Prompter::get().salvaFile(QStringLiteral("Salva sistema"),
                                                       proposta(gFiltroRidotto), filtroQt(gFiltroRidotto));
    if (percorso.isEmpty())
        return;
    // A bare file name keeps the folder.
    salvaConNome(*m_sistema, cartellaDaPercorso(percorso, m_sistema->PercorsoSistema()),
                 mkzFileNomeVisibile(percorso), [&] { return SalvaSistemaRidotto(percorso, false); });
    // Done whatever the outcome: the title is read from the document, so it shows the name the
    // system holds after the attempt.
    MostraNomeSistema();
}

// Unlike SalvaSistema, this leaves the system's name and folder alone: the columns are a copy of
// the temporary file, whatever name they are given.
void frmRidottiStampa::SalvaColonne()
{
    const QString percorso = Prompter::get().salvaFile(QStringLiteral("Salva colonne"),
                                                       proposta(gFiltroColonne), filtroQt(gFiltroColonne));
    if (!percorso.isEmpty())
        SalvaColonneRidotto(percorso, false);
}

bool frmRidottiStampa::SalvaSistemaRidotto(const QString &percorso, bool senzaConferma)
{
    bool salvato = false;
    if (senzaConferma || mkzConfermaSovrascrittura(percorso) == 1) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const EsitoSalvataggio esito = scriviFileRidotto(*m_sistema, percorso);
        // Restored before the result is shown, so that a message box does not appear under the
        // wait cursor.
        QGuiApplication::restoreOverrideCursor();
        salvato = mostraSalvataggio(esito, percorso);
    }
    // Only after a successful write: a file recorded here is later replaced by SalvaEStampa
    // without a question.
    if (salvato)
        m_sistema->AggiungiFileProprio(percorso);
    // Tests the disk, not `salvato`: a file kept because the user declined to replace it still
    // joins the recent files, while a path with no file behind it does not.
    if (QFileInfo(percorso).isFile())
        AggiungiFileRecente(percorso);
    return salvato;
}

void frmRidottiStampa::SalvaColonneRidotto(const QString &percorso, bool senzaConferma)
{
    if (!senzaConferma && mkzConfermaSovrascrittura(percorso) != 1)
        return;
    if (mostraSalvataggio(mkzCopiaFile(m_sistema->TempFile(), percorso), percorso))
        m_sistema->AggiungiFileProprio(percorso);
}

void frmRidottiStampa::SalvaEStampa()
{
    // The columns and the system beside each other, each in the file the system has there already
    // whatever the letter case of its extension: never a second copy beside it. A file of the name that
    // is not the system's own, another system's columns perhaps, is replaced only once the user agrees;
    // a No saves and prints nothing.
    const QString base = QDir(m_sistema->PercorsoSistema()).filePath(m_sistema->NomeSistema());
    // A file already there is reused under its exact name, so a Prova.cvc is rewritten as such;
    // only when there is none is the upper-case extension added to the base name.
    const auto file = [this, &base](const QString &filtro, const QString &estensione) {
        const QString presente = filePresente(filtro);
        return presente.isEmpty() ? base + estensione : presente;
    };
    const QString colonne = file(gFiltroColonne, QStringLiteral(".CVC"));
    const QString sistema = file(gFiltroRidotto, QStringLiteral(".CVR"));
    // Both paths are cleared before either is written, so a No to the second leaves the first file
    // untouched too. The question comes last in the test and is put only for an existing file that
    // is not the system's own.
    for (const QString &percorso : {colonne, sistema})
        if (!m_sistema->FileProprio(percorso) && QFile::exists(percorso) && !sostituisceFileAltrui(percorso))
            return;
    // `true` skips the replace question in both saves, since the loop above has settled it.
    SalvaColonneRidotto(colonne, true);
    SalvaSistemaRidotto(sistema, true);
    StampaSchedineRidotto(true);
}

// The leading :: reaches the free function of the same name, which this member would otherwise
// hide. A null dialog pointer stands for printing without the slip dialog, and the local printer
// object serves only when impostaUscitaSchedine has set no other output.
void frmRidottiStampa::StampaSchedineRidotto(bool senzaDialogo)
{
    frmStampaSchedine dialogo(this);
    StampanteSchedine stampante;
    AvanzamentoSchedine avanzamento(this);
    ::StampaSchedineRidotto(*m_sistema, *m_matrici, senzaDialogo ? nullptr : &dialogo,
                            m_uscitaSchedine ? *m_uscitaSchedine : stampante, avanzamento);
}

void frmRidottiStampa::Video()
{
    frmColonneVideo video(this);
    video.RunMe(m_sistema->TempFile(), m_sistema->NomeSistema(), colonnePerSchedina());
}
