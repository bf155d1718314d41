/*
 * Builds the main window, keeps what it shows in step with the current system, and carries
 * requests to the engine, the document commands and the shop tools. The constructor makes the
 * widgets, connects the commands and then loads the first state. AggiornaStato() is the centre: it
 * computes a StatoFinestra from the system, applies it to the registry, and then lets labels,
 * assistant and buttons follow. The engine runs through AvviaElaborazione(), which also keeps
 * m_dopoProva, an input of that computation. Settings are written through Scarica(), at the close
 * or in the destructor.
 */
#include "ui/main/frmMain.h"

#include "core/Globali.h"
#include "core/Impostazioni.h"
#include "core/avvio/Versione.h"
#include "core/forms/CarattereAdattato.h"
#include "core/forms/ChiusuraInCorso.h"
#include "core/forms/SpazioSchermo.h"
#include "core/forms/SuggerimentoACapo.h"
#include "core/forms/Twips.h"
#include "engine/forms/frmElaborazione.h"
#include "engine/setup/ComandiSviluppo.h"
#include "engine/setup/EsitoElaborazione.h"
#include "model/FileSistema.h"
#include "model/clsDati.h"
#include "model/clsSistema.h"
#include "ui/main/BarraCollegamenti.h"
#include "ui/main/MenuPrincipale.h"
#include "ui/main/PannelloAssistente.h"
#include "ui/main/PulsanteRibbon.h"
#include "ui/main/logica/CalcoloStato.h"
#include "ui/main/logica/MenuRecenti.h"
#include "ui/main/logica/RigaDiComandoMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSvgWidget>

// m_documento takes a reference to *m_sistema, so m_sistema must stay declared before it in the
// class. In the body the order matters as well: the menus fill the registry first, the panels and
// labels follow, and Carica() comes last because its refresh uses the labels, bars, assistant and
// buttons without checking that they exist.
frmMain::frmMain(QWidget *parent)
    : QMainWindow(parent), m_sistema(std::make_unique<clsSistema>()), m_documento(*m_sistema, *this)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(QIcon(QStringLiteral(":/main/corvalindo.svg")));
    costruisciMenuPrincipale(menuBar(), m_registro);
    costruisciBarraStrumenti();
    costruisciDatiSistema();
    costruisciPannelli();
    collegaComandi();
    Carica();
}

frmMain::~frmMain()
{
    Scarica();
}

void frmMain::Carica()
{
    // The program opens on the desktop's main screen, not on whichever screen holds the corner
    // a new window starts from.
    setScreen(QGuiApplication::primaryScreen());
    // The bars with their groups, as the window is fitted to its screen: a window narrowed later would
    // keep the width it took at its least.
    ImpostaBarre();
    adattaAlloSchermo();
    // The opening size is 12000 by 9000 twips, cut to what the screen offers, and it is set before
    // centring because the position depends on it.
    resize(entroSchermo(*this, QSize(pixelDaTwips(12000, this), pixelDaTwips(9000, this))));
    move(posizioneCentrata(*this));
    if (gStatusForm == 2)
        setWindowState(Qt::WindowMaximized);
    AggiornaDati();
    // Set after AggiornaDati(), whose refresh ran before these flags had their starting values;
    // the AggiornaStato() below passes the new saved flag to the assistant.
    m_sistema->setSalvato(true);
    m_sistema->setMaiSalvato(true);
    ImpostaTitolo();
    AggiornaStato();
    AggiornaMenuRecenti();
}

void frmMain::Scarica()
{
    // Both closeEvent() and the destructor come here, so the flag keeps the settings from being
    // written a second time.
    if (m_chiusa)
        return;
    m_chiusa = true;
    ScriviImpostazioni();
}

void frmMain::ScriviImpostazioni()
{
    annotaStato();
    SalvaImpostazioni();
}

void frmMain::annotaStato()
{
    // A minimised window leaves gStatusForm as it was: one minimised from maximised still has 2
    // and opens maximised at the next start.
    if (!isMinimized())
        gStatusForm = isMaximized() ? 2 : 0;
}

void frmMain::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    // Kept as the user leaves it, as the other settings are, not only as the window closes.
    if (e->type() == QEvent::WindowStateChange)
        annotaStato();
}

void frmMain::closeEvent(QCloseEvent *e)
{
    // Lives until the function returns, so it spans the question to the user as well as the
    // writing of the settings, and is gone again if the close is refused.
    const ChiusuraInCorso chiusura;
    if (!m_documento.ChiusuraConsentita()) {
        e->ignore();
        return;
    }
    Scarica();
    e->accept();
}

void frmMain::AutoStart()
{
    AggiornaStato();
}

void frmMain::ImpostaTitolo()
{
    setWindowTitle(nomeProdotto() + QStringLiteral(" - Release ") + versioneProgramma());
    m_versione->setText(QStringLiteral("Release ") + versioneProgramma());
}

void frmMain::AggiornaDati()
{
    // The system must have the current gDati before the refresh, which computes the state from the
    // system.
    m_sistema->setDati(gDati);
    ImpostaBarre();
    AggiornaStato();
}

void frmMain::AggiornaStato()
{
    StatoFinestra stato = calcolaStato(ingressiDa(*m_sistema, m_dopoProva));
    // The estimate runs inside the refresh, and the state is then computed again from its results,
    // with the first state's code passed along. The second result is not tested for
    // stimaNecessaria, so one refresh runs at most one estimate and cannot loop.
    if (stato.stimaNecessaria) {
        AvviaElaborazione(0);
        stato = calcolaStato(ingressiDa(*m_sistema, m_dopoProva), stato.codiceStato);
    }
    // Must precede the button loops below: abilitato() reads the enabled state that this call has
    // just given to the actions.
    m_registro.applica(stato);
    applicaEtichette(stato);
    // Before the window grows to figures wider than before.
    adattaAlloSchermo();
    m_assistente->AggiornaAssistente(stato.codicePannello, m_sistema->Salvato(), stato.senzaColonne);
    // The index ties three lists together: button i, command i of comandiPulsantiCondizione() and
    // entry i of stato.pulsanti. These buttons also show a mark, so they take both values here
    // instead of going through m_ribbonComandi.
    for (size_t i = 0; i < m_cmdCond.size(); ++i) {
        const QString id = QLatin1String(comandiPulsantiCondizione()[i]);
        m_cmdCond[i]->StatoPulsante(stato.pulsanti[i].abilitato && m_registro.disponibile(id),
                                    stato.pulsanti[i].spuntato);
    }
    for (const auto &[pulsante, comando] : m_ribbonComandi)
        pulsante->setEnabled(abilitato(comando));
    for (const auto &[tasto, comando] : m_tastiBarra)
        tasto->setEnabled(abilitato(comando));
}

void frmMain::applicaEtichette(const StatoFinestra &stato)
{
    for (auto it = stato.testi.cbegin(); it != stato.testi.cend(); ++it) {
        // A name without a registered label gives null and is skipped.
        if (QLabel *l = m_etichette.value(it.key()))
            l->setText(it.value());
    }
    for (auto it = stato.visibili.cbegin(); it != stato.visibili.cend(); ++it) {
        if (QLabel *l = m_etichette.value(it.key()))
            l->setVisible(it.value());
    }
}

void frmMain::riservaCifre()
{
    // Style sheet fonts are in force only once the widget is polished; widths measured earlier
    // could come from another font.
    ensurePolished();
    auto *griglia = static_cast<QGridLayout *>(m_centro->layout());
    int descrizioni = 0;
    for (const QLabel *d : std::as_const(m_descrizioni))
        descrizioni = std::max(descrizioni, d->minimumSizeHint().width());
    griglia->setColumnMinimumWidth(0, descrizioni);
    // The counts share one font, so the first stands for all of them. The cost is measured with
    // m_cifraAdattata, which the caller must have set already.
    griglia->setColumnMinimumWidth(
        1, std::max(m_conteggi.constFirst()->fontMetrics().horizontalAdvance(conteggioPiuLargo()),
                    m_costo->fontMetrics().horizontalAdvance(m_cifraAdattata)));
}

void frmMain::adattaAlloSchermo()
{
    ensurePolished();
    const QString piuLarga = cifraPiuLarga(gCostoColonna, gValutaDecimali);
    const bool altraCifra = piuLarga != m_cifraAdattata;
    // Nothing is left to do when the widest cost is the same and both bar steps are spent. While a
    // bar step is still open the room is measured again, even with the same figure.
    if (!altraCifra && m_barreStrette && m_intestazioniAccorciate)
        return;
    if (altraCifra) {
        m_cifraAdattata = piuLarga;
        // The figures at the desktop's type, bold, as far as the room takes it.
        QFont grassetto;
        // Starting again from the full type lets the figures grow back when the new widest cost is
        // shorter than the last one.
        grassetto.setBold(true);
        for (QLabel *c : std::as_const(m_conteggi))
            c->setFont(grassetto);
        m_costo->setFont(grassetto);
        riservaCifre();
    }
    // The parts just changed, measured now rather than once their layouts have run.
    const auto rimisuraParti = [this] {
        for (QWidget *parte :
             {m_centro, static_cast<QWidget *>(m_barLeft), static_cast<QWidget *>(m_barRight)})
            rimisura(parte);
    };
    // Pixels by which the window's least width exceeds its screen; zero or less means that it
    // fits. Each step calls it anew, because the step before may have freed enough room.
    const auto eccesso = [&] {
        rimisuraParti();
        return minimumSizeHint().width() - spazioFinestra(*this).width();
    };
    // A small screen at a text scale: the bars as narrow as their captions' words, the assistant's
    // text wrapped narrower, so that the system's data keep their room and their figures whole.
    if (!m_barreStrette && eccesso() > 0) {
        m_barreStrette = true;
        m_barLeft->stringi();
        m_barRight->stringi();
        m_assistente->setLarghezzaTesti(pixelDaTwips(1900, this));
    }
    // At a larger type still: a heading wider than its bar is cut there.
    if (!m_intestazioniAccorciate && eccesso() > 0) {
        m_intestazioniAccorciate = true;
        m_barLeft->accorciaIntestazioni();
        m_barRight->accorciaIntestazioni();
    }
    // Then the figures take a smaller type, each the largest that shows it whole in the room left.
    if (const int troppo = eccesso(); troppo > 0) {
        // The figures' column gives up the whole excess: a column of 260 pixels in a window 40 too
        // wide leaves 220 for the longest figure.
        const int spazioCifre =
            static_cast<QGridLayout *>(m_centro->layout())->columnMinimumWidth(1) - troppo;
        const auto adattato = [spazioCifre](const QLabel &cifra, const QString &piuLungo) {
            return carattereAdattato(cifra.font(), {piuLungo},
                                     QSizeF(spazioCifre, cifra.fontMetrics().height()));
        };
        const QFont conteggi = adattato(*m_conteggi.constFirst(), conteggioPiuLargo());
        for (QLabel *c : std::as_const(m_conteggi))
            c->setFont(conteggi);
        m_costo->setFont(adattato(*m_costo, piuLarga));
        // The column still reserves the width of the larger type until it is measured again with
        // the new fonts.
        riservaCifre();
        rimisuraParti();
    }
    // A window the figures or the bars had widened meanwhile comes back within the screen.
    if (isVisible() && !isMaximized() && width() > spazioFinestra(*this).width()) {
        // Brings the layout up to date first, so that an outdated minimum width does not hold the
        // window wide during the resize.
        layout()->activate();
        resize(entroSchermo(*this, size()));
    }
}

void frmMain::AvviaElaborazione(int modo)
{
    frmElaborazione motore(this);
    motore.Elabora(modo, *m_sistema);
    // A development replaces the trial's results, unless it fails and puts them back.
    if (modo == 1)
        m_dopoProva = true;
    else if (modo == 2)
        m_dopoProva = m_dopoProva && esitoElaborazione(*m_sistema) == EsitoElaborazione::ProvaCompletata;
}

void frmMain::sistemaSostituito()
{
    // The trial belonged to the system just replaced, so its message must not carry over to the
    // new one.
    m_dopoProva = false;
}

void frmMain::AggiornaMenuRecenti()
{
    // Widths are taken in the font that menus use, since the captions are shortened to fit there.
    const QFontMetricsF caratteri(QApplication::font("QMenu"));
    const QStringList didascalie = compattaRecenti(
        gRecenti, [](const QString &percorso) { return QFileInfo::exists(percorso); },
        larghezzaNomeMostrato(),
        [&caratteri](const QString &percorso) { return caratteri.horizontalAdvance(percorso); });
    for (int i = 0; i < 10; ++i) {
        // The menu must hold mnuFileRecent0 to mnuFileRecent9 and Div30: the actions are used
        // without a null check.
        QAction *voce = m_registro.azione(QStringLiteral("mnuFileRecent%1").arg(i));
        voce->setVisible(i < didascalie.size());
        if (i < didascalie.size()) {
            voce->setText(didascalie[i]);
            // The caption may shorten the path: its tip shows it whole.
            voce->setToolTip(suggerimentoACapo(gRecenti[size_t(i)]));
            voce->setStatusTip(gRecenti[size_t(i)]);
        }
    }
    m_registro.azione(QStringLiteral("Div30"))->setVisible(!didascalie.isEmpty());
}

void frmMain::RigaDiComando(const QString &percorso)
{
    const Instradamento dove = instradaRigaDiComando(percorso, &TipoBancoDaFile);
    switch (dove.destinazione) {
    case Instradamento::Sistema: m_documento.ApriSistema(dove.percorso); break;
    case Instradamento::Ridotti: ApriRidotti(dove.percorso); break;
    case Instradamento::Banco: ApriBanco(dove.tipoBanco, dove.percorso); break;
    case Instradamento::RAuto: ApriRAuto(dove.percorso); break;
    case Instradamento::Cruciverba: ApriCruciverba(dove.percorso); break;
    // Goes through the registry, so nothing opens while the forecast command is disabled.
    case Instradamento::Pronostico: m_registro.esegui(QStringLiteral("mnuProgettoPronostico")); break;
    case Instradamento::Nessuna: break;
    }
}

void frmMain::ApriRidotti(const QString &percorso)
{
    // The command line passes a path here, while the shop buttons pass an empty one; the same
    // holds for the three methods that follow.
    m_ricevitoria->ApriRidotti(percorso);
}

void frmMain::ApriBanco(int tipoBanco, const QString &percorso)
{
    m_ricevitoria->ApriBanco(tipoBanco, percorso);
}

void frmMain::ApriRAuto(const QString &percorso)
{
    m_ricevitoria->ApriRAuto(percorso);
}

void frmMain::ApriCruciverba(const QString &percorso)
{
    m_ricevitoria->ApriCruciverba(percorso);
}

bool frmMain::abilitato(const QString &idComando) const
{
    const QAction *a = m_registro.azione(idComando);
    // An id that is not registered counts as disabled.
    return a && a->isEnabled();
}

bool frmMain::scriviSistema(clsSistema &sistema, const QString &percorso, bool sovrascrivi)
{
    // Override cursors form a stack, so each set needs its restore; the result is kept in a
    // variable to let the restore run before the return.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool scritto = salvaFileSistema(sistema, percorso, sovrascrivi);
    QGuiApplication::restoreOverrideCursor();
    return scritto;
}

bool frmMain::leggiSistema(clsSistema &sistema, const QString &percorso)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool letto = apriFileSistema(sistema, percorso, gDati);
    QGuiApplication::restoreOverrideCursor();
    return letto;
}

void frmMain::suLinkAssistente(const QString &nome, const QPoint &dove)
{
    // Links in this table run a command, and esegui() does nothing if its item is disabled. Links
    // in the second table open a menu at the clicked point instead, where each item keeps its own
    // enabled state.
    static const QHash<QString, QString> kComandi = {
        {QStringLiteral("lblPronostico"), QStringLiteral("mnuProgettoPronostico")},
        {QStringLiteral("lblConfigura"), QStringLiteral("mnuSviluppoConfigura")},
        {QStringLiteral("lblSviluppa"), QStringLiteral("mnuSviluppoSviluppo")},
        {QStringLiteral("lblSalva"), QStringLiteral("mnuFileSalvaTutto")},
    };
    static const QHash<QString, QString> kMenu = {
        {QStringLiteral("lblCondizioniAND"), QStringLiteral("mnuProgettoAnd")},
        {QStringLiteral("lblCondizioniLINK"), QStringLiteral("mnuProgettoLink")},
        {QStringLiteral("lblGestisci"), QStringLiteral("mnuGestione")},
        {QStringLiteral("lblStampa"), QStringLiteral("mnuStampa")},
    };
    if (kComandi.contains(nome))
        m_registro.esegui(kComandi.value(nome));
    else if (QMenu *menu = m_registro.menu(kMenu.value(nome)))
        menu->popup(dove);
}
