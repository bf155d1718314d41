/*
 * Builds the slip print window once, refills it at every RunMe and turns its buttons into one call
 * of the caller's job. The controls edit the global gImpostazioneSKAttiva directly through their
 * signals, so the job and the calibration print see the current values without a separate save
 * step, and Annulla does not put the earlier ones back. RunMe stores the job in m_esegui, riempi
 * loads the controls, and stampa or cedole go through avvia, which runs the job and closes the
 * window on success. The flag m_lavoroInCorso holds off closing and further presses meanwhile.
 */
#include "print/slips/forms/frmStampaSchedine.h"

#include "core/Arrotonda.h"
#include "core/Globali.h"
#include "core/Impostazioni.h"
#include "core/NumeroIniziale.h"
#include "core/Prompter.h"
#include "core/forms/LavoroInCorso.h"
#include "engine/forms/FinestraDialogo.h"
#include "engine/forms/UpDown.h"
#include "print/document/VPInterrogazioneStampa.h"
#include "print/slips/SceltaStampanteSchedine.h"
#include "print/slips/StampaTaratura.h"
#include "print/slips/StampanteSchedine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSvgWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// Shared by the arrows and by margineDaTesto, so the two ways of entering a margin keep the same
// upper limit.
constexpr int MargineMassimo = 10000;
constexpr int PassoMargine = 50;

// The number a margin box starts with, rounded halves to even, within 0 to 10000.
int32_t margineDaTesto(const QString &testo)
{
    // The clamp works on the double, before the cast, because converting a double too large for
    // int32_t is undefined. A typed 12500 gives 10000.
    return int32_t(std::clamp(ArrotondaPari(NumeroIniziale(testo)), 0.0, double(MargineMassimo)));
}

// The object name is given as Latin-1 text. The box belongs to parent, which deletes it.
QLineEdit *casellaNumero(const char *nome, QWidget *parent)
{
    auto *c = new QLineEdit(parent);
    c->setObjectName(QLatin1String(nome));
    c->setAlignment(Qt::AlignRight);
    c->setFixedWidth(60);
    return c;
}

// Puts the arrows right against their box, with the stretch taking the spare width. The returned
// layout has no owner until the caller hands it to addLayout.
QHBoxLayout *conFrecce(QLineEdit *casella, UpDown *frecce)
{
    auto *riga = new QHBoxLayout;
    riga->setSpacing(0);
    riga->addWidget(casella);
    riga->addWidget(frecce);
    riga->addStretch();
    return riga;
}

} // namespace

// Only the controls are created here. Their values depend on the slip type, which is not known
// until RunMe.
frmStampaSchedine::frmStampaSchedine(QWidget *parent) : QDialog(parent, flagsDialogo(true))
{
    setWindowTitle(QStringLiteral(" Stampa Schedine"));
    costruisci();
}

// Connects the handlers while the controls are still empty, so the later filling by riempi runs
// through them too. textChanged and toggled also fire on changes made by code, whereas textEdited
// and QComboBox::activated fire for the user alone; the choice of signal below relies on that
// difference.
void frmStampaSchedine::costruisci()
{
    auto *stampante = new QGroupBox(QStringLiteral("Stampante:"), this);
    m_stampante = new QComboBox(stampante);
    m_stampante->setObjectName(QStringLiteral("cboSKStampante"));
    m_avvisoStampante = new QLabel(stampante);
    m_avvisoStampante->setObjectName(QStringLiteral("lblSKStampante"));
    m_avvisoStampante->setWordWrap(true);
    auto *colonnaStampante = new QVBoxLayout(stampante);
    colonnaStampante->addWidget(m_stampante);
    colonnaStampante->addWidget(m_avvisoStampante);

    m_banco = new QCheckBox(QStringLiteral("Usa stile sistemi da banco"), this);
    m_banco->setObjectName(QStringLiteral("chkBanco"));
    connect(m_banco, &QCheckBox::toggled, this, [this](bool v) { m_stileBanco = v ? 1 : 0; });

    m_colonne = casellaNumero("txtSKCol", this);
    // Typing is blocked, so the text handler below needs no clamp of its own: the number comes
    // from riempi or from the arrows.
    m_colonne->setReadOnly(true);
    // The upper limit of 1 is provisional; riempi replaces it with the one of the slip type.
    m_frecceColonne = new UpDown(m_colonne, 1, 1, this);
    m_frecceColonne->setObjectName(QStringLiteral("UpDown4"));
    connect(m_colonne, &QLineEdit::textChanged, this,
            [](const QString &t) { gImpostazioneSKAttiva.ColonnePerSchedina = int32_t(NumeroIniziale(t)); });

    m_cornice = new QGroupBox(this);
    m_tutte = new QRadioButton(QStringLiteral("Tutte"), m_cornice);
    m_tutte->setObjectName(QStringLiteral("optTutte"));
    m_parziale = new QRadioButton(m_cornice);
    m_parziale->setObjectName(QStringLiteral("optParziale"));
    m_schedine = new QLineEdit(m_cornice);
    m_schedine->setObjectName(QStringLiteral("txtSchedine"));
    m_suggerimento = new QLabel(m_cornice);
    m_suggerimento->setObjectName(QStringLiteral("Label2"));
    m_suggerimento->setWordWrap(true);
    auto *elenco = new QGridLayout(m_cornice);
    elenco->addWidget(m_tutte, 0, 0);
    elenco->addWidget(m_parziale, 1, 0);
    elenco->addWidget(m_schedine, 1, 1);
    elenco->addWidget(m_suggerimento, 2, 0, 1, 2);
    // Typing a list selects the list option, which unchecks m_tutte and so reaches aggiornaCedole
    // through the next connection. With textChanged, the clear() in riempi would select it as
    // well.
    connect(m_schedine, &QLineEdit::textEdited, this, [this] { m_parziale->setChecked(true); });
    connect(m_tutte, &QRadioButton::toggled, this, [this] { aggiornaCedole(); });

    m_margineAlto = casellaNumero("txtSKMargineAlto", this);
    m_margineSinistro = casellaNumero("txtSKMargineSinistro", this);
    auto *frecceAlto = new UpDown(m_margineAlto, 0, MargineMassimo, this);
    frecceAlto->setObjectName(QStringLiteral("UpDown2"));
    auto *frecceSinistro = new UpDown(m_margineSinistro, 0, MargineMassimo, this);
    frecceSinistro->setObjectName(QStringLiteral("UpDown3"));
    // Both margins get the same wiring; campo is a pointer to the member of the record that the
    // box edits. The lambdas capture by value because the loop variables are gone when the signals
    // arrive.
    for (auto [casella, frecce, campo] :
         {std::tuple{m_margineAlto, frecceAlto, &ImpostazioniVPSK::MargineAlto},
          std::tuple{m_margineSinistro, frecceSinistro, &ImpostazioniVPSK::MargineSinistro}}) {
        frecce->setPassoFrecce(PassoMargine);
        connect(casella, &QLineEdit::textChanged, this,
                [campo](const QString &t) { gImpostazioneSKAttiva.*campo = margineDaTesto(t); });
        // A value out of range is shown as the one kept once the box is left.
        connect(casella, &QLineEdit::editingFinished, this, [casella, campo] {
            // While 99999 is being typed the record already holds 10000, but the box keeps the
            // typed text so as not to disturb the typing. Leaving the box or pressing Enter then
            // shows 10000.
            const QString kept = QString::number(gImpostazioneSKAttiva.*campo);
            if (casella->text() != kept)
                casella->setText(kept);
        });
    }

    auto *orientamento = new QGroupBox(QStringLiteral("Orientamento"), this);
    m_verticale = new QRadioButton(QStringLiteral("Verticale"), orientamento);
    m_verticale->setObjectName(QStringLiteral("optOrientamento0"));
    m_orizzontale = new QRadioButton(QStringLiteral("Orizzontale"), orientamento);
    m_orizzontale->setObjectName(QStringLiteral("optOrientamento1"));
    m_immagine = new QSvgWidget(orientamento);
    m_immagine->setObjectName(QStringLiteral("imgOrientamento"));
    m_immagine->setFixedSize(64, 64);
    auto *griglia = new QGridLayout(orientamento);
    griglia->addWidget(m_verticale, 0, 0);
    griglia->addWidget(m_orizzontale, 1, 0);
    griglia->addWidget(m_immagine, 0, 1, 2, 1);
    // A change of orientation toggles both buttons, one off and one on. Reacting to the one turned
    // on gives a single call for each change.
    connect(m_verticale, &QRadioButton::toggled, this, [this](bool scelto) {
        if (scelto)
            sceltaOrientamento(true);
    });
    connect(m_orizzontale, &QRadioButton::toggled, this, [this](bool scelto) {
        if (scelto)
            sceltaOrientamento(false);
    });

    auto *taratura = new QPushButton(QStringLiteral("Taratura"), this);
    taratura->setObjectName(QStringLiteral("cmdTaratura"));
    // The local button has the same name as the method, so the method must be reached through
    // this; the Stampa button below needs the same.
    connect(taratura, &QPushButton::clicked, this, [this] { this->taratura(); });
    m_cedole = new QPushButton(QStringLiteral("Cedole"), this);
    m_cedole->setObjectName(QStringLiteral("cmdCedole"));
    connect(m_cedole, &QPushButton::clicked, this, [this] { cedole(); });
    auto *stampa = new QPushButton(QStringLiteral("Stampa"), this);
    stampa->setObjectName(QStringLiteral("cmdStampa"));
    QFont grassetto = stampa->font();
    grassetto.setBold(true);
    stampa->setFont(grassetto);
    stampa->setDefault(true);
    connect(stampa, &QPushButton::clicked, this, [this] { this->stampa(); });
    auto *annulla = new QPushButton(QStringLiteral("Annulla"), this);
    annulla->setObjectName(QStringLiteral("cmdCancel"));
    // Buttons in a dialog are auto-default, so with the focus on Annulla the Enter key would
    // cancel. Turned off, Enter stays with Stampa.
    annulla->setAutoDefault(false);
    // reject is virtual, so this reaches the override below and is ignored while a job runs.
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);

    auto *impostazioni = new QGridLayout;
    impostazioni->addWidget(new QLabel(QStringLiteral("Colonne per Schedina"), this), 0, 0);
    impostazioni->addLayout(conFrecce(m_colonne, m_frecceColonne), 0, 1);
    impostazioni->addWidget(new QLabel(QStringLiteral("Margine ALTO:"), this), 1, 0);
    impostazioni->addLayout(conFrecce(m_margineAlto, frecceAlto), 1, 1);
    impostazioni->addWidget(new QLabel(QStringLiteral("Margine SINISTRO:"), this), 2, 0);
    impostazioni->addLayout(conFrecce(m_margineSinistro, frecceSinistro), 2, 1);

    auto *destra = new QVBoxLayout;
    destra->addLayout(impostazioni);
    destra->addWidget(orientamento);
    destra->addStretch();
    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(stampante);
    sinistra->addWidget(m_banco);
    sinistra->addWidget(m_cornice);
    auto *corpo = new QHBoxLayout;
    corpo->addLayout(sinistra, 3);
    corpo->addLayout(destra, 2);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(taratura);
    pulsanti->addWidget(m_cedole);
    pulsanti->addStretch();
    pulsanti->addWidget(stampa);
    pulsanti->addWidget(annulla);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(corpo);
    layout->addLayout(pulsanti);
    // The window follows the size its contents ask for and cannot be resized by hand, so it adapts
    // when the printer notice appears or disappears.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // A pick of the printer already shown is a pick too: it changes no index.
    connect(m_stampante, &QComboBox::activated, this, [this](int i) {
        gImpostazioneSKAttiva.Device = m_stampante->itemText(i);
        m_stampanteScelta = true;
    });
}

// Tells which way round the record's Orientation reads for this slip type. A type outside the
// table counts as a clear flag, and index 0 is not used.
bool frmStampaSchedine::flagOrientamento() const
{
    return m_numeroSchedina >= 1 && m_numeroSchedina < int32_t(gSKTipoOrientamento.size()) &&
           gSKTipoOrientamento[size_t(m_numeroSchedina)] != 0;
}

// Returns true only when a job has succeeded. The three references are written just before the job
// runs, so after a declined job followed by Annulla they hold the declined choice although the
// result is false.
bool frmStampaSchedine::RunMe(int32_t &StileBanco, int32_t &Operazione, QString &Pagine,
                              int32_t NumeroSchedina, int32_t TipoShow, const Lavoro &lavoro)
{
    m_risultato = false;
    m_stileBanco = StileBanco != 0 ? 1 : 0;
    m_tipoShow = TipoShow;
    m_numeroSchedina = NumeroSchedina;
    // The pick counts for one run: a dialog used again must not treat the previous user choice as
    // a new one.
    m_stampanteScelta = false;
    // Captures the caller's references and the job by reference, so it is valid only until RunMe
    // returns.
    m_esegui = [&](int32_t operazione, const QString &pagine) {
        Operazione = operazione;
        Pagine = pagine;
        StileBanco = m_stileBanco;
        // The job writes the working record into the record: the printer standing in for the stored
        // one, or for none named, goes with it for the session, not into the settings.
        if (m_stampanteScelta)
            StampanteSceltaSchedina(NumeroSchedina);
        else if (m_alPosto)
            SostituisciStampanteSchedina(NumeroSchedina, m_alPosto->memorizzata, m_alPosto->stampante);
        return lavoro();
    };
    // Needs the slip type, the show type and the bank style set above, and must come before exec
    // so that the window opens already filled.
    riempi();
    exec();
    // Dropped as soon as the window closes, since the references it captured end with this call.
    // avvia does nothing while it is empty.
    m_esegui = nullptr;
    return m_risultato;
}

// Annulla, Escape and the window's close button all end up here, so this one test covers them.
void frmStampaSchedine::reject()
{
    if (!m_lavoroInCorso)
        QDialog::reject();
}

void frmStampaSchedine::riempi()
{
    // A live reference, not a copy: the handlers fired by the setText calls below write into the
    // same record that is being read.
    const ImpostazioniVPSK &r = gImpostazioneSKAttiva;
    // The list holds what the printing system answers now, within its bound.
    VPInterrogazioneStampa::interroga();
    QStringList memorizzate;
    // Slip types count from 1, so entry 0 is left out.
    for (size_t n = 1; n < gImpostazioniSK.size(); ++n)
        memorizzate.append(StampanteMemorizzataSchedina(int(n), gImpostazioniSK[n].Device));
    const SceltaStampanteSchedine scelta =
        SceltaStampanteSchedine::per(StampanteMemorizzataSchedina(m_numeroSchedina, r.Device),
                                     StampanteScrittaSchedina(m_numeroSchedina, r.Device), memorizzate,
                                     VPInterrogazioneStampa::risposta());
    // The printer the system answered with in place of the stored one, or of none named, goes with
    // the slips.
    m_alPosto.reset();
    // Both names are kept because the job wrapper in RunMe passes them on. The working record
    // takes the substitute at once, so a calibration slip goes to the printer shown in the box.
    if (scelta.alPostoDi) {
        m_alPosto = AlPosto{*scelta.alPostoDi, scelta.scelta};
        gImpostazioneSKAttiva.Device = scelta.scelta;
    }
    m_stampante->clear();
    m_stampante->addItems(scelta.elenco);
    // If the name is not found the index is -1 and the box shows no printer. Setting the index
    // does not fire activated, so this does not count as a pick by the user.
    m_stampante->setCurrentIndex(
        m_stampante->findText(scelta.scelta, Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_avvisoStampante->setText(scelta.avviso);
    m_avvisoStampante->setVisible(!scelta.avviso.isEmpty());
    m_banco->setChecked(m_stileBanco != 0);
    const bool tipoValido = m_numeroSchedina >= 1 && m_numeroSchedina < int32_t(gSKTipoMaxColonne.size());
    // An unknown slip type is limited to one column, which also avoids reading outside the table.
    m_frecceColonne->setMassimo(tipoValido ? gSKTipoMaxColonne[size_t(m_numeroSchedina)] : 1);
    m_colonne->setText(QString::number(r.ColonnePerSchedina));
    m_margineAlto->setText(QString::number(r.MargineAlto));
    m_margineSinistro->setText(QString::number(r.MargineSinistro));
    // Showing the stored orientation writes it back as 0 or 1.
    const bool verticale = flagOrientamento() == (r.Orientation == 1);
    (verticale ? m_verticale : m_orizzontale)->setChecked(true);
    // Called explicitly because setChecked fires nothing when the button was already checked, as
    // on a second RunMe. The picture and the record would then stay those of the earlier slip
    // type.
    sceltaOrientamento(verticale);
    // Show type 1 is about systems rather than slips: it changes the wording here and the rule for
    // the Cedole button.
    const bool sistemi = m_tipoShow == 1;
    m_cornice->setTitle(sistemi ? QStringLiteral("Sistemi da stampare:")
                                : QStringLiteral("Schedine da stampare:"));
    m_parziale->setText(sistemi ? QStringLiteral("Sistemi:") : QStringLiteral("Schedine:"));
    m_suggerimento->setText(
        sistemi ? QStringLiteral("Immettere il numero di sistema e/o gli intervalli di sistema "
                                 "separati da virgole. Es.: 1,3,5-12")
                : QStringLiteral("Immettere i numeri di schedina e/o gli intervalli di "
                                 "schedina separati da virgole. Es.: 1,3,5-12"));
    m_schedine->clear();
    m_tutte->setChecked(true);
    // Not redundant with the toggled signal: m_tutte may have been checked already while the show
    // type changed.
    aggiornaCedole();
}

// The record stores 1 when the choice agrees with the flag of the slip type. With the flag set,
// vertical is 1 and horizontal 0; with it clear, vertical is 0 and horizontal 1. riempi applies
// the inverse, so the two must change together. The picture depends on the type as well: vertical
// for type 3 loads schedina-verticale3.svg.
void frmStampaSchedine::sceltaOrientamento(bool verticale)
{
    gImpostazioneSKAttiva.Orientation = verticale == flagOrientamento() ? 1 : 0;
    m_immagine->load(QStringLiteral(":/print/schedina-%1%2.svg")
                         .arg(verticale ? QStringLiteral("verticale") : QStringLiteral("orizzontale"))
                         .arg(m_numeroSchedina));
}

// Coupons are unavailable in just one case, show type 1 with Tutte selected; there a list has to
// be chosen first.
void frmStampaSchedine::aggiornaCedole()
{
    m_cedole->setEnabled(m_tipoShow != 1 || !m_tutte->isChecked());
}

// Operation 0 means everything, with an empty list, and -1 means the typed list. Positive values
// are left for the number of coupon copies sent by cedole.
void frmStampaSchedine::stampa()
{
    const bool elenco = m_parziale->isChecked();
    avvia(elenco ? -1 : 0, elenco ? m_schedine->text() : QString());
}

void frmStampaSchedine::cedole()
{
    // Tested before the question as well as in avvia, so that no input box opens over a running
    // job.
    if (m_lavoroInCorso)
        return;
    const QString risposta = Prompter::get().inputBox(QStringLiteral("Inserire il numero copie:"),
                                                      QStringLiteral("Stampa Cedole"), QStringLiteral("1"));
    const double copie = ArrotondaPari(NumeroIniziale(risposta));
    // The range is checked on the double before the cast to int32_t. Writing it as a negated test
    // also rejects a value that is not a number.
    if (!(copie >= 1 && copie <= double(std::numeric_limits<int32_t>::max())))
        return;
    avvia(int32_t(copie), m_schedine->text());
}

// The common path of stampa and cedole. A false result from the job leaves the window open with
// its choices; a true one closes it and makes RunMe return true.
void frmStampaSchedine::avvia(int32_t operazione, const QString &pagine)
{
    // The job lets the window's events through as it goes: a second press waits for it.
    if (m_lavoroInCorso || !m_esegui)
        return;
    m_lavoroInCorso = true;
    {
        // An error that escapes the job, told by the program's safety net, leaves the window free to
        // close.
        const auto fine = qScopeGuard([this] { m_lavoroInCorso = false; });
        // Declared after the guard, so it is destroyed first: the flag is cleared once this object
        // is gone, and accept comes after both.
        const LavoroInCorso lavoro;
        // Returning from inside the block still runs the guard, so the user can change something
        // and press again.
        if (!m_esegui(operazione, pagine))
            return;
    }
    m_risultato = true;
    accept();
}

// Prints with the working record as it stands, so a margin just typed can be tried at once. It
// bypasses m_esegui: the caller's references stay untouched and the window stays open.
void frmStampaSchedine::taratura()
{
    if (m_lavoroInCorso)
        return;
    StampanteSchedine stampante;
    StampaTaratura(gImpostazioneSKAttiva, m_numeroSchedina,
                   m_banco->isChecked() ? TipoTaratura::Banco : TipoTaratura::Schedina, stampante);
}
