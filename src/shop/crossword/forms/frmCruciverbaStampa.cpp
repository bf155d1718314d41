/*
 * Builds a modal menu of buttons and turns each click into a save, a slip print, a preview or an
 * association on one document. The constructor only creates and connects the buttons; the handlers
 * reach the document through m_cruciverba, which RunMe sets just before exec() and clears
 * afterwards, so they depend on RunMe being in progress. Both saves ask for a path first and end
 * quietly when none comes back. No command closes the menu except Esci, so several can be run in a
 * row on the same document.
 */
#include "shop/crossword/forms/frmCruciverbaStampa.h"

#include "core/ErroreNumerato.h"
#include "core/EsitoSalvataggio.h"
#include "core/Globali.h"
#include "core/Prompter.h"
#include "core/forms/PuntatoreOccupato.h"
#include "core/forms/Twips.h"
#include "core/mkzFunzioniFile.h"
#include "engine/forms/FinestraDialogo.h"
#include "model/SalvaConNome.h"
#include "print/preview/forms/frmAnteprima.h"
#include "print/slips/StampanteSchedine.h"
#include "print/slips/forms/AvanzamentoSchedine.h"
#include "print/slips/forms/frmSelezioneMercante.h"
#include "print/slips/forms/frmSelezioneUmore.h"
#include "print/slips/forms/frmSelezioneZodiaco.h"
#include "print/slips/forms/frmStampaSchedine.h"
#include "shop/crossword/ColonneCruciverba.h"
#include "shop/crossword/FileCruciverba.h"
#include "shop/crossword/StampaSchedineCruciverba.h"
#include "shop/crossword/clsCruciverba.h"
#include "shop/matrices/EsportazioneColonne.h"
#include "shop/matrices/FileNegozio.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmCruciverbaStampa::frmCruciverbaStampa(QWidget *parent) : QDialog(parent, flagsDialogo(true))
{
    setObjectName(QStringLiteral("frmCruciverbaStampa"));
    setWindowTitle(QStringLiteral("Menu Stampa"));
    m_comandi = new QVBoxLayout(this);
    // The layout holds the dialog to its size hint, so the window follows its buttons and the user
    // cannot resize it.
    m_comandi->setSizeConstraint(QLayout::SetFixedSize);

    QPushButton *schedine = comando("cmdSchedine", "Stampa Schedine");
    riga({schedine});
    connect(schedine, &QPushButton::clicked, this, &frmCruciverbaStampa::StampaSchedine);

    QPushButton *salvaSistema = comando("cmdSalvaSistema", "Salva Sistema");
    QPushButton *salvaColonne = comando("cmdSalvaColonne0", "Salva Colonne");
    QPushButton *salvaUnico = comando("cmdSalvaColonne1", "Salva Colonne file UNICO");
    riga({salvaSistema, salvaColonne});
    riga({salvaUnico});
    connect(salvaSistema, &QPushButton::clicked, this, &frmCruciverbaStampa::SalvaSistema);
    // A lambda fixes the argument here, because clicked carries a bool of its own: connected
    // directly to SalvaColonne, both buttons would pass their checked state, false, as unico.
    connect(salvaColonne, &QPushButton::clicked, this, [this] { SalvaColonne(false); });
    connect(salvaUnico, &QPushButton::clicked, this, [this] { SalvaColonne(true); });

    // Each preview is a window of its own that reads the document and the temporary file.
    const auto anteprima = [this](void (frmAnteprima::*entrata)(clsCruciverba &)) {
        // The inner lambda is the slot. It copies entrata, since the outer call has long returned
        // by the time of a click, and it reads m_cruciverba through this at that moment: while the
        // constructor runs the pointer is still null.
        return [this, entrata] {
            frmAnteprima finestra(this);
            (finestra.*entrata)(*m_cruciverba);
        };
    };
    QPushButton *prospetto = comando("cmdProspetto", "Stampa Prospetto");
    QPushButton *cedole = comando("cmdCedole", "Stampa Cedole su Tabulato");
    QPushButton *tabulato = comando("cmdTabulatoColonne", "Stampa Tabulato Colonne");
    for (QPushButton *p : {prospetto, cedole, tabulato})
        riga({p});
    connect(prospetto, &QPushButton::clicked, this,
            anteprima(&frmAnteprima::RunMeProspettoCruciverba<clsCruciverba>));
    connect(cedole, &QPushButton::clicked, this,
            anteprima(&frmAnteprima::RunMeProspettoCruciverbaCedole<clsCruciverba>));
    connect(tabulato, &QPushButton::clicked, this,
            anteprima(&frmAnteprima::RunMeTabulatoCruciverba<clsCruciverba>));

    // The dialogs write the association into the document themselves, and only on OK.
    QPushButton *zodiaco = comando("cmdAssocia0", "Associa Zodiaco");
    QPushButton *umore = comando("cmdAssocia1", "Associa Umore");
    QPushButton *mercante = comando("cmdAssocia2", "Associa Immagine");
    riga({zodiaco, umore, mercante});
    // As with the previews, the document is looked up at the click. The dialog is a temporary that
    // lives until the end of the statement, so RunMeCruciverba must finish its work before it
    // returns.
    connect(zodiaco, &QPushButton::clicked, this,
            [this] { frmSelezioneZodiaco(this).RunMeCruciverba(*m_cruciverba); });
    connect(umore, &QPushButton::clicked, this,
            [this] { frmSelezioneUmore(this).RunMeCruciverba(*m_cruciverba); });
    connect(mercante, &QPushButton::clicked, this,
            [this] { frmSelezioneMercante(this).RunMeCruciverba(*m_cruciverba); });

    QPushButton *esci = comando("cmdEsci", "Esci");
    riga({esci});
    // Esci ends the dialog as Esc does; RunMe ignores the result of exec(), so there is nothing to
    // tell the two apart.
    connect(esci, &QPushButton::clicked, this, &QDialog::reject);

    setMinimumWidth(pixelDaTwips(3735, this));
}

QPushButton *frmCruciverbaStampa::comando(const char *nome, const char *testo)
{
    return pulsanteComando(this, QString::fromLatin1(nome), QString::fromUtf8(testo));
}

// Rows appear from top to bottom in the order of the calls, and the buttons of a row from left to
// right as listed. m_comandi must already exist. It takes ownership of the row added to it, so
// nothing is deleted here.
void frmCruciverbaStampa::riga(std::initializer_list<QPushButton *> pulsanti)
{
    auto *fila = new QHBoxLayout;
    for (QPushButton *p : pulsanti) {
        p->setMinimumHeight(pixelDaTwips(495, this));
        fila->addWidget(p);
    }
    m_comandi->addLayout(fila);
}

// exec() returns only when the menu is closed, so keeping the address of the caller's document is
// enough and no copy is made. The pointer goes back to null so that it cannot outlive that
// document.
void frmCruciverbaStampa::RunMe(clsCruciverba &cruciverba)
{
    m_cruciverba = &cruciverba;
    exec();
    m_cruciverba = nullptr;
}

void frmCruciverbaStampa::SalvaSistema()
{
    const QString percorso =
        scegliFileNegozio(QStringLiteral("Salva Sistema"), m_cruciverba->PercorsoSistema(),
                          m_cruciverba->NomeSistema(), gFiltroCruciverba, QStringLiteral(".Cvu"));
    if (percorso.isEmpty())
        return;
    QString cartella;
    try {
        cartella = mkzFilePathDaPercorso(percorso);
    } catch (const ErroreNumerato &) {
        return; // a path with no folder: nothing is taken, nothing written
    }
    // The folder and the visible name are passed separately from the write, which is a callback.
    // It captures percorso by reference and so must run before this method returns.
    salvaConNome(*m_cruciverba, cartella, mkzFileNomeVisibile(percorso),
                 [&] { return SalvaSistemaCruciverba(percorso, false, *m_cruciverba); });
}

void frmCruciverbaStampa::SalvaColonne(bool unico)
{
    const QString titolo =
        unico ? QStringLiteral("Salva Colonne file UNICO") : QStringLiteral("Salva Colonne");
    const QString percorso =
        scegliFileNegozio(titolo, m_cruciverba->PercorsoSistema(), m_cruciverba->NomeSistema(),
                          gFiltroColonne, QStringLiteral(".Cvc"));
    if (percorso.isEmpty())
        return;
    // The lambda limits the life of occupato: it is destroyed before the outcome is shown, so the
    // busy pointer does not stay on during the message. The plan is built anew from the document
    // at each save, and both forms of save take the same plan and temporary file.
    const EsitoSalvataggio esito = [&] {
        PuntatoreOccupato occupato;
        const PianoColonne piano = pianoColonneCruciverba(*m_cruciverba);
        return unico ? salvaColonneUnico(piano, m_cruciverba->TempFile(), percorso)
                     : salvaColonneSistemi(piano, m_cruciverba->TempFile(), percorso);
    }();
    mostraSalvataggioColonne(esito);
}

void frmCruciverbaStampa::StampaSchedine()
{
    frmStampaSchedine dialogo(this);
    StampanteSchedine stampante;
    AvanzamentoSchedine avanzamento(this);
    // An output set through impostaUscitaSchedine takes precedence over the local printer. The
    // menu does not own it, so it must stay alive as long as slips can be printed from here.
    StampaSchedineCruciverba(*m_cruciverba, dialogo, m_uscitaSchedine ? *m_uscitaSchedine : stampante,
                             avanzamento);
}
