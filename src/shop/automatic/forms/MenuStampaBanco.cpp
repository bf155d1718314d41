/*
 * Shows the modal menu from which a finished generation is printed or saved. esegui() lends the
 * caller's documents to the menu for as long as it is open, and each button runs one action on
 * them. The actions that depend on the tool go through virtual functions, while this class handles
 * the file dialogs, the busy cursor and the outcome messages.
 */
#include "shop/automatic/forms/MenuStampaBanco.h"

#include "core/EsitoSalvataggio.h"
#include "core/Globali.h"
#include "core/Prompter.h"
#include "core/forms/LarghezzaTitolo.h"
#include "core/forms/PuntatoreOccupato.h"
#include "core/mkzFunzioniFile.h"
#include "engine/forms/FinestraDialogo.h"
#include "model/SalvaConNome.h"
#include "print/preview/forms/frmAnteprima.h"
#include "print/slips/StampanteSchedine.h"
#include "print/slips/forms/AvanzamentoSchedine.h"
#include "print/slips/forms/frmStampaSchedine.h"
#include "shop/automatic/clsBancoBase.h"
#include "shop/automatic/clsBancoGenerati.h"
#include "shop/matrices/EsportazioneColonne.h"
#include "shop/matrices/FileNegozio.h"

#include <QPushButton>
#include <QVBoxLayout>

MenuStampaBanco::MenuStampaBanco(const QString &filtroSistema, const QString &estensioneSistema,
                                 QWidget *parent)
    : QDialog(parent, flagsDialogo(true)), m_filtroSistema(filtroSistema),
      m_estensioneSistema(estensioneSistema)
{
    setWindowTitle(QStringLiteral("Menu Stampa"));
    auto *comandi = new QVBoxLayout(this);
    // The dialog keeps the size its layout asks for, so the user cannot resize it.
    comandi->setSizeConstraint(QLayout::SetFixedSize);
    // azione is generic so that a button can take either a member function or a lambda; the two
    // column buttons need lambdas to pass their index.
    const auto comando = [&](const char *nome, const char *testo, auto azione) {
        auto *pulsante = new QPushButton(QString::fromUtf8(testo), this);
        pulsante->setObjectName(QString::fromLatin1(nome));
        comandi->addWidget(pulsante);
        connect(pulsante, &QPushButton::clicked, this, azione);
    };
    comando("cmdSchedine", "Stampa Schedine", &MenuStampaBanco::StampaSchedine);
    comando("cmdSalvaSistema", "Salva Sistema", &MenuStampaBanco::SalvaSistema);
    comando("cmdSalvaColonne0", "Salva Colonne", [this] { SalvaColonne(0); });
    comando("cmdSalvaColonne1", "Salva Colonne file UNICO", [this] { SalvaColonne(1); });
    comando("cmdProspetto", "Stampa Prospetto", &MenuStampaBanco::Prospetto);
    comando("cmdCedole", "Stampa Cedole su Tabulato", &MenuStampaBanco::Cedole);
    comando("cmdEsci", "Esci", &QDialog::reject);
    // Its buttons alone leave it narrower than its title in the title bar.
    const QMargins margini = comandi->contentsMargins();
    // The strut sets a minimum width inside the layout, so the margins are taken off first: a
    // title needing 300 pixels with margins of 10 on each side gives a strut of 280.
    comandi->addStrut(larghezzaPerTitolo(*this) - margini.left() - margini.right());
}

void MenuStampaBanco::esegui(clsBancoBase &banco, clsBancoSistemi &sistemi, clsBancoGenerati &generati,
                             const QTableWidget &griglia)
{
    // The accessors dereference these pointers without a check, so they must be set before exec()
    // and hold only until it returns. The objects stay the caller's.
    m_banco = &banco;
    m_sistemi = &sistemi;
    m_generati = &generati;
    m_griglia = &griglia;
    exec();
    m_banco = nullptr;
    m_sistemi = nullptr;
    m_generati = nullptr;
    m_griglia = nullptr;
}

void MenuStampaBanco::StampaSchedine()
{
    frmStampaSchedine dialogo(this);
    StampanteSchedine stampante;
    AvanzamentoSchedine avanzamento(this);
    // An output set through impostaUscitaSchedine() takes the place of the printer. All the
    // objects passed are local, so the job has to be done with them when the call returns.
    stampaSchedine(dialogo, m_uscitaSchedine ? *m_uscitaSchedine : stampante, avanzamento);
}

QString MenuStampaBanco::scegliFile(const QString &titolo, const QString &filtro,
                                    const QString &estensione) const
{
    return scegliFileNegozio(titolo, m_banco->PercorsoSistema(), m_banco->NomeSistema(), filtro, estensione);
}

void MenuStampaBanco::SalvaSistema()
{
    const QString percorso =
        scegliFile(QStringLiteral("Salva Sistema"), m_filtroSistema, m_estensioneSistema);
    // An empty path means that no file was chosen, and the system keeps its name and folder.
    if (percorso.isEmpty())
        return;
    // The folder and the visible name both come from the chosen path. The write is handed over as
    // a callable that reports whether the file was written.
    salvaConNome(*m_banco, cartellaDaPercorso(percorso, m_banco->PercorsoSistema()),
                 mkzFileNomeVisibile(percorso), [&] { return scriviSistema(percorso); });
}

void MenuStampaBanco::SalvaColonne(int indice)
{
    const QString titolo =
        indice == 0 ? QStringLiteral("Salva Colonne") : QStringLiteral("Salva Colonne file UNICO");
    const QString percorso = scegliFile(titolo, gFiltroColonne, QStringLiteral(".Cvc"));
    if (percorso.isEmpty())
        return;
    // The lambda limits the life of the busy cursor: it is gone before the outcome is shown, yet
    // covers both working out the column layout and writing the files.
    const EsitoSalvataggio esito = [&] {
        PuntatoreOccupato occupato;
        const PianoColonne piano = pianoColonne();
        return indice == 0 ? salvaColonneSistemi(piano, m_generati->TempFile(), percorso)
                           : salvaColonneUnico(piano, m_generati->TempFile(), percorso);
    }();
    mostraSalvataggioColonne(esito);
}

void MenuStampaBanco::Prospetto()
{
    frmAnteprima anteprima(this);
    anteprima.RunMeProspettoBanco(*m_banco, *m_griglia);
}

void MenuStampaBanco::Cedole()
{
    // The preview is created here, but which coupons it opens with is left to the tool.
    frmAnteprima anteprima(this);
    apriCedole(anteprima);
}
