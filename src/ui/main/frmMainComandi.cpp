/*
 * Ties the main window's menu ids to the code that runs them. collegaComandi registers the file
 * and development commands, takes a set of window callbacks from finestre, lets other collega
 * functions fill its empty slots, then moves each group into the command object that uses it.
 * Those objects register their own handlers in the same m_registro. The order matters: a slot must
 * be filled before its group is moved, and a command object must exist before it registers.
 */
#include "ui/main/frmMain.h"

#include "conditions/frmCondInGioco.h"
#include "core/Globali.h"
#include "core/forms/frmAbout.h"
#include "engine/forms/frmCommento.h"
#include "engine/forms/frmConfiguraSviluppo.h"
#include "engine/forms/frmCronologia.h"
#include "engine/forms/frmGeneratore.h"
#include "engine/forms/frmPronostico.h"
#include "engine/setup/ComandiSviluppo.h"
#include "model/clsSistema.h"
#include "print/preview/forms/frmAnteprima.h"

#include <QAction>
#include <QShortcut>

// Every command, by the id of its menu item. A command whose window is not part of the program
// yet is never handed to the registry, and its item stays disabled.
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
    // The index is captured by value, but gRecenti is read only when the command runs:
    // mnuFileRecent3 opens whatever path gRecenti[3] holds at that moment. The ids run from 0 to
    // 9, so the list needs at least ten entries.
    for (int i = 0; i < 10; ++i) {
        m_registro.collega(QStringLiteral("mnuFileRecent%1").arg(i),
                           [this, i] { m_documento.ApriRecente(gRecenti[size_t(i)]); });
    }
    collegaSviluppo();

    Finestre f = finestre();
    // Each part of the program lends its windows here.
    collegaCondizioniAnd(f);
    collegaCondizioniFiltro(f);
    collegaAggiornamento(f);
    collegaMatrici(f);
    collegaSchedine(f);
    collegaAutomatici(f);
    collegaCruciverba(f);
    collegaArchivio(f);
    collegaOpzioni(f);

    // From here the groups are moved out of f, so a slot set on f later would not reach its
    // command object. m_sistema must already point to a system, since it is dereferenced here.
    m_progetto = std::make_unique<ComandiProgetto>(*m_sistema, std::move(f.progetto));
    m_strumenti = std::make_unique<ComandiStrumenti>(*m_sistema, std::move(f.strumenti));
    m_archivi = std::make_unique<ComandiArchivi>(*m_sistema, std::move(f.archivi));
    m_ricevitoria = std::make_unique<ComandiRicevitoria>(std::move(f.ricevitoria));
    m_aiuto = std::make_unique<ComandiAiuto>(std::move(f.aiuto));
    const RegistraComando registra = [this](const QString &id, std::function<void()> gestore) {
        m_registro.collega(id, std::move(gestore));
    };
    m_progetto->collega(registra);
    m_strumenti->collega(registra);
    m_archivi->collega(registra);
    m_ricevitoria->collega(registra);
    m_aiuto->collega(registra);
    collegaProspetto();
    collegaSpoglio();
    collegaStrumentiColonne();
    collegaReportCruciverba();
    // Manuale is connected as a plain function with this window as context, so F1 goes neither
    // through the registry nor through m_aiuto. The window, as parent, owns the shortcut.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            &ComandiAiuto::Manuale);
}

frmMain::Finestre frmMain::finestre()
{
    // The local lambda has the same name as the member it calls, so the call must be qualified
    // with frmMain:: to reach the member.
    auto abilitato = [this](const QString &id) { return frmMain::abilitato(id); };
    auto aggiornaStato = [this] { AggiornaStato(); };
    auto aggiornaMenuRecenti = [this] { AggiornaMenuRecenti(); };
    // Designated initializers must follow the order in which the members are declared, so a new
    // slot takes the same place here as in its struct. A slot written as {} starts empty:
    // quadroLink, for example, is set later by collegaCondizioniFiltro and opzioni by
    // collegaOpzioni.
    return {
        .progetto = {
            .abilitato = abilitato,
            .aggiornaStato = aggiornaStato,
            .aggiornaDati = [this] { AggiornaDati(); },
            .datiSettimanali = {},
            .pronostico = [this](clsSistema &s) { frmPronostico(this).RunMe(s); },
            .generatore = [this](clsSistema &s) { frmGeneratore(this).RunMe(s); },
            .quadroLink = {},
            .commento = [this](QString &commento) { return frmCommento(this).RunMe(commento); },
            .dialoghi = {},
        },
        .strumenti =
            {
                .abilitato = abilitato,
                .aggiornaStato = aggiornaStato,
                .aggiornaMenuRecenti = aggiornaMenuRecenti,
                .schedine = {},
                .tabulato =
                    [this](const QString &file, int32_t profilo, const QString &nome) {
                        // The window is a temporary, destroyed as soon as this call returns, so
                        // the call has to last as long as the window is in use.
                        frmAnteprima(this).RunMeTabulato(file, profilo, nome);
                    },
                .opzioni = {},
            },
        .archivi =
            {
                .abilitato = abilitato,
                .aggiornaStato = aggiornaStato,
                .ridisegna = [this] { repaint(); },
                .creaArchivio = {},
                .filtroArchivio = {},
                .gestione = {},
                .statistiche = {},
                .analisi = {},
                .numeriSpia = {},
                .report = {},
            },
        .ricevitoria =
            {
                .abilitato = abilitato,
                .aggiornaMenuRecenti = aggiornaMenuRecenti,
                .ridotti = {},
                .cruciverba = {},
                .banco = {},
                .rauto = {},
                .matriciVisualizza = {},
                .matriciAggiungi = {},
                .matriciElimina = {},
            },
        .aiuto =
            {
                .informazioni = [this] { frmAbout(this).RunMe(); },
                .servizioNonUtilizzabile = {},
                .internetConnesso = {},
                .controllaAggiornamenti = {},
            },
    };
}

void frmMain::collegaSviluppo()
{
    using Comando = ComandiSviluppo::Comando;
    // Gives the menu id whose enabled state answers for each command. The ids must match those
    // bound at the end of this function: Configura, for example, maps to mnuSviluppoConfigura,
    // which runs ConfiguraSviluppo. A command without an entry would yield an empty id. Being
    // static, the table outlives this call and the lambda below can use it without capturing it.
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
    // Takes a pointer to member and looks up m_sviluppo when the command runs, not when it is
    // bound, so m_sviluppo must still hold an object at that time.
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
