#include "ui/main/frmMain.h"

#include "conditions/frmCondInGioco.h"
#include "core/Globali.h"
#include "core/forms/frmAbout.h"
#include "core/mkzFunzioniHTMLBrowser.h"
#include "engine/forms/frmCommento.h"
#include "engine/forms/frmConfiguraSviluppo.h"
#include "engine/forms/frmCronologia.h"
#include "engine/forms/frmGeneratore.h"
#include "engine/forms/frmPronostico.h"
#include "engine/setup/ComandiSviluppo.h"
#include "model/clsSistema.h"
#include "print/preview/forms/frmAnteprima.h"

#include <QAction>

// Every command the program has so far, by the id of its menu item. A command not listed
// here belongs to a part of the program still to come, and its item stays disabled.
void frmMain::collegaComandi()
{
    auto collega = [this](const char *id, std::function<void()> f) {
        m_registro.collega(QLatin1String(id), std::move(f));
    };
    collega("mnuFileNuovo", [this] { m_documento.Nuovo(); });
    collega("mnuFileApri", [this] { m_documento.Apri(); });
    collega("mnuFileSalva", [this] { m_documento.Salva(); });
    collega("mnuFileSalvacon", [this] { m_documento.SalvaConNome(); });
    collega("mnuFileSalvaTutto", [this] { m_documento.SalvaTutto(); });
    collega("mnuFileCambia", [this] { m_documento.CambiaNome(); });
    collega("mnuFileEsci", [this] { close(); });
    for (int i = 0; i < 10; ++i) {
        m_registro.collega(QStringLiteral("mnuFileRecent%1").arg(i),
                           [this, i] { m_documento.ApriRecente(gRecenti[size_t(i)]); });
    }
    collegaSistema();
    collegaSviluppo();
    collegaCondizioniAnd();
    collegaCondizioniFiltro();
    collegaProspetto();
    collegaMatrici();
    collegaSchedine();
    collegaSpoglio();
    collega("mnuStampaTabulato", [this] {
        frmAnteprima anteprima(this);
        anteprima.RunMeTabulato(m_sistema->NomeFileColonne(), 3, m_sistema->NomeSistema());
    });
    collega("mnuStrumentiAzzeraContatori", [this] { AzzeraContatori(); });
    collega("mnuHelpSito", [] { mkzApriDocumento(gSitoWeb); });
    collega("mnuHelpAggiornamenti", [] { mkzApriDocumento(QStringLiteral("https://") + gPaginaDownload); });
    collega("mnuHelpAbout", [this] {
        frmAbout about(this);
        about.RunMe();
    });
}

void frmMain::collegaSistema()
{
    auto collega = [this](const char *id, std::function<void()> f) {
        m_registro.collega(QLatin1String(id), std::move(f));
    };
    collega("mnuProgettoPronostico", [this] {
        frmPronostico dialogo(this);
        dialogo.RunMe(*m_sistema);
        AggiornaStato();
    });
    collega("mnuProgettoFiltro", [this] { FiltroDaDisco(); });
    collega("mnuProgettoGeneratore", [this] {
        frmGeneratore dialogo(this);
        dialogo.RunMe(*m_sistema);
        AggiornaStato();
    });
    collega("mnuProgettoCommento", [this] {
        QString commento = m_sistema->Commento();
        frmCommento dialogo(this);
        if (dialogo.RunMe(commento)) {
            m_sistema->setCommento(commento);
            AggiornaStato();
        }
    });
    collega("mnuProgettoQuote", [this] { Quote(); });
}

void frmMain::collegaSviluppo()
{
    using Comando = ComandiSviluppo::Comando;
    static const QHash<Comando, QString> kVoci = {
        {Comando::ElaborazioneInProva, QStringLiteral("mnuSviluppoElaborazione")},
        {Comando::SviluppoSistema, QStringLiteral("mnuSviluppoSviluppo")},
        {Comando::Configura, QStringLiteral("mnuSviluppoConfigura")},
        {Comando::CondizioniAND, QStringLiteral("mnuSviluppoCondizioniAND")},
        {Comando::CondizioniLINK, QStringLiteral("mnuSviluppoCondizioniLINK")},
    };
    m_sviluppo = std::make_unique<ComandiSviluppo>(
        *m_sistema,
        ComandiSviluppo::Finestra{
            .abilitato = [this](Comando c) { return abilitato(kVoci.value(c)); },
            .avviaElaborazione = [this](int modo) { AvviaElaborazione(modo); },
            .aggiornaStato = [this] { AggiornaStato(); },
            .configuraSviluppo = [this](clsSistema &s) { return frmConfiguraSviluppo(this).RunMe(s); },
            .condizioniInGioco = [this](int modo,
                                        clsSistema &s) { return frmCondInGioco(this).RunMe(modo, s); },
            .mostraCronologia = [this](const QString &t) { frmCronologia(this).RunMe(t); },
        });
    auto collega = [this](const char *id, void (ComandiSviluppo::*comando)()) {
        m_registro.collega(QLatin1String(id), [this, comando] { (m_sviluppo.get()->*comando)(); });
    };
    collega("mnuSviluppoElaborazione", &ComandiSviluppo::ElaborazioneInProva);
    collega("mnuSviluppoSviluppo", &ComandiSviluppo::SviluppoSistema);
    collega("mnuSviluppoConfigura", &ComandiSviluppo::ConfiguraSviluppo);
    collega("mnuSviluppoCondizioniAND", &ComandiSviluppo::CondizioniAND);
    collega("mnuSviluppoCondizioniLINK", &ComandiSviluppo::CondizioniLINK);
    collega("mnuSviluppoCronologia", &ComandiSviluppo::Cronologia);
}
