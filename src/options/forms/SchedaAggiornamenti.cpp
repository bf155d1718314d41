/*
 * Builds the page for the update account, the update items and the start-up check, and ties it to
 * the options model. Typing in a box or clicking a tick writes straight into the model, while
 * mostra copies the model into the controls. The login test reads the boxes themselves, and the
 * link buttons open pages in the browser. The model is held by reference, so it must outlive the
 * page.
 */
#include "options/forms/SchedaAggiornamenti.h"

#include "core/Globali.h"
#include "core/mkzFunzioniHTMLBrowser.h"
#include "options/forms/LimiteDigitazione.h"
#include "update/ServizioDownloadSoap.h"
#include "update/mkzFunzioniSoap.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *pulsante(const char *nome, const QString &testo, QWidget *parent)
{
    auto *p = new QPushButton(testo, parent);
    p->setObjectName(QLatin1String(nome));
    // A push button in a dialog is auto-default unless told otherwise, and Enter typed in a box
    // could then press it, opening a browser page or starting the login test.
    p->setAutoDefault(false);
    return p;
}

// Ties a box to a model string: each change of text, typed or set by mostra, is copied into
// valore. The string is captured by reference, so it must stay in place as long as the box exists.
// The box is also the connection's context, which ends the copying with it.
QLineEdit *casella(const char *nome, QString &valore, QWidget *parent)
{
    auto *c = new QLineEdit(parent);
    c->setObjectName(QLatin1String(nome));
    QObject::connect(c, &QLineEdit::textChanged, c, [&valore](const QString &testo) { valore = testo; });
    return c;
}

} // namespace

SchedaAggiornamenti::SchedaAggiornamenti(ModelloOpzioni &modello, QWidget *parent)
    : QWidget(parent), m_modello(modello)
{
    auto *abbonamento = new QGroupBox(
        QStringLiteral(" Per avere accesso a tutti gli aggiornamenti è necessario abbonarsi al servizio:"),
        this);
    abbonamento->setObjectName(QStringLiteral("Frame14"));
    auto *abbona = pulsante("cmdAbbona", QStringLiteral("EFFETTUA ABBONAMENTO"), abbonamento);
    (new QVBoxLayout(abbonamento))->addWidget(abbona);

    auto *registrazione = new QGroupBox(
        QStringLiteral("Per effettuare gli aggiornamenti gratuiti è necessario essere utenti registrati:"),
        this);
    registrazione->setObjectName(QStringLiteral("fraRegistrazione"));
    m_email = casella("txtEMail", m_modello.email, registrazione);
    m_password = casella("txtPassword", m_modello.password, registrazione);
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    m_servizio = casella("txtServizio", m_modello.servizio, registrazione);
    m_servizio->setPlaceholderText(QStringLiteral("https://..."));
    auto *registra = pulsante("cmdRegistra", QStringLiteral("REGISTRAZIONE"), registrazione);
    auto *richiesta = pulsante("cmdRichiesta", QStringLiteral("Richiesta PASSWORD"), registrazione);
    auto *test = pulsante("cmdTest", QStringLiteral("Test Login"), registrazione);
    auto *griglia = new QGridLayout(registrazione);
    griglia->addWidget(
        new QLabel(QStringLiteral(">>> Se sei già registrato inserisci EMAIL e PASSWORD"), registrazione), 0,
        0, 1, 3);
    auto *account = new QFormLayout;
    account->addRow(QStringLiteral("EMail:"), m_email);
    account->addRow(QStringLiteral("Password:"), m_password);
    account->addRow(QStringLiteral("Indirizzo del servizio:"), m_servizio);
    griglia->addLayout(account, 1, 0, 1, 2);
    griglia->addWidget(test, 1, 2, Qt::AlignBottom);
    griglia->addWidget(
        new QLabel(QStringLiteral(">>> Vuoi effettuare la registrazione adesso?"), registrazione), 2, 0, 1,
        2);
    griglia->addWidget(registra, 2, 2);
    griglia->addWidget(new QLabel(QStringLiteral(">>> Hai dimenticato la PASSWORD?"), registrazione), 3, 0, 1,
                       2);
    griglia->addWidget(richiesta, 3, 2);

    auto *elenco = new QGroupBox(QStringLiteral("Aggiornamenti da controllare:"), this);
    elenco->setObjectName(QStringLiteral("Frame8"));
    m_aggiornamenti = new QListWidget(elenco);
    m_aggiornamenti->setObjectName(QStringLiteral("lstAggiornamenti"));
    (new QVBoxLayout(elenco))->addWidget(m_aggiornamenti);

    m_avvio = new QCheckBox(
        QStringLiteral("Controlla aggiornamenti all'avvio del programma se si è connessi ad internet."),
        this);
    m_avvio->setObjectName(QStringLiteral("chkUpdate"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(abbonamento);
    layout->addWidget(registrazione);
    layout->addWidget(elenco);
    layout->addWidget(m_avvio);

    // These lambdas capture nothing: the page addresses are read from the globals at the moment of
    // the click.
    connect(abbona, &QPushButton::clicked, this, [] { mkzApriBrowser(gPaginaAbbonamento); });
    connect(registra, &QPushButton::clicked, this, [] { mkzApriBrowser(gPaginaRegistrazione); });
    connect(richiesta, &QPushButton::clicked, this, [] { mkzApriBrowser(gPaginaRicordaPassword); });
    connect(test, &QPushButton::clicked, this, &SchedaAggiornamenti::testLogin);
    // clicked is raised by the user and not by setChecked, so filling the page in mostra leaves
    // the stored value as it was.
    connect(m_avvio, &QCheckBox::clicked, this,
            [this](bool spuntata) { m_modello.aggiornamentoAvvio = spuntata; });
}

void SchedaAggiornamenti::mostra()
{
    m_email->setText(m_modello.email);
    m_password->setText(m_modello.password);
    m_servizio->setText(m_modello.servizio);
    // The limits go on after the texts, because each validator starts from the text its box shows.
    // A stored text of 12 characters under a limit of 10 stays whole and can be edited up to 12,
    // the larger of the two; once cut to 11 it can grow back to 11 only.
    LimiteDigitazione::applica(m_email, 50);
    LimiteDigitazione::applica(m_password, 10);
    m_aggiornamenti->clear();
    for (size_t i = 1; i <= 3; ++i) {
        // Giving the list as parent already appends the entry, so no separate insertion follows.
        // Row 0 shows element 1 of the tables, which is why the handler below adds 1 to the row.
        auto *voce = new QListWidgetItem(gUpdateFileDescrizione[i], m_aggiornamenti);
        voce->setFlags(voce->flags() | Qt::ItemIsUserCheckable);
        // Only 1 shows as ticked; another stored number shows unticked.
        voce->setCheckState(m_modello.aggiornamenti[i] == 1 ? Qt::Checked : Qt::Unchecked);
    }
    // Connected after the fill, so that an entry the user leaves alone keeps its stored value.
    connect(m_aggiornamenti, &QListWidget::itemChanged, this, [this](QListWidgetItem *voce) {
        m_modello.aggiornamenti[size_t(m_aggiornamenti->row(voce) + 1)] =
            voce->checkState() == Qt::Checked ? 1 : 0;
    });
    m_avvio->setChecked(m_modello.aggiornamentoAvvio == 1);
}

void SchedaAggiornamenti::testLogin()
{
    // The account and address as typed: nothing is stored until OK.
    ServizioDownloadSoap servizio(m_servizio->text());
    mkzTestLogin(servizio, m_email->text(), m_password->text(), 1);
}
