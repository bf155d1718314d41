/*
 * Asks for the account of the update service. The constructor lays out the controls once; RunMe
 * builds a ModelloAccount from the registration state and lock flag, fills the banner, texts and
 * fields from it, and passes the fields back through conferma only if the user confirms. Test
 * Login tries what is typed at that moment, and three other buttons open web pages; none of these
 * four closes the window.
 */
#include "update/forms/frmUpdateRegistrazione.h"

#include "core/Globali.h"
#include "core/mkzFunzioniHTMLBrowser.h"
#include "update/ModelloAccount.h"
#include "update/mkzFunzioniSoap.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

QLabel *etichetta(const QString &testo, QWidget *genitore, bool grassetto)
{
    auto *l = new QLabel(testo, genitore);
    // Plain text keeps Qt from reading a caption as markup.
    l->setTextFormat(Qt::PlainText);
    if (grassetto) {
        // Works on a copy of the label's own font, so family and size stay as they were and only
        // the weight changes.
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

} // namespace

frmUpdateRegistrazione::frmUpdateRegistrazione(ServizioDownload &servizio, QWidget *parent)
    : FinestraAggiornamento(QStringLiteral("Avanti >>"), parent), m_servizio(servizio)
{
    // Left empty because the text and colour depend on the account and arrive in RunMe.
    m_banner = etichetta(QString(), this, false);
    m_banner->setAutoFillBackground(true);
    posiziona(m_banner, 150, 1080, 7095, 225);

    m_cornice = new QGroupBox(this);
    posiziona(m_cornice, 150, 1320, 7095, 2565);
    m_istruzioni = etichetta(QString(), m_cornice, true);
    // Positions are relative to the parent, here the frame: 420, 270 inside it is 570, 1590 in the
    // window.
    posiziona(m_istruzioni, 420, 270, 6435, 195);
    posiziona(etichetta(QStringLiteral("EMail:"), m_cornice, false), 810, 510, 1695, 225);
    m_email = new QLineEdit(m_cornice);
    posiziona(m_email, 810, 720, 3345, 315);
    posiziona(etichetta(QStringLiteral("Password:"), m_cornice, false), 4260, 510, 1695, 225);
    m_password = new QLineEdit(m_cornice);
    m_password->setEchoMode(QLineEdit::Password);
    posiziona(m_password, 4260, 720, 1185, 315);
    m_test = pulsante(QStringLiteral("Test Login"), m_cornice, 5520, 720, 1425, 315);
    posiziona(etichetta(QStringLiteral(">>> Hai dimenticato la PASSWORD?"), m_cornice, true), 420, 1155, 6435,
              195);
    QPushButton *richiesta = pulsante(QStringLiteral("Richiesta PASSWORD"), m_cornice, 810, 1410, 2655, 315);
    posiziona(etichetta(QStringLiteral(">>> Vuoi effettuare la registrazione adesso?"), m_cornice, true), 420,
              1860, 6435, 195);
    QPushButton *registra = pulsante(QStringLiteral("REGISTRAZIONE"), m_cornice, 810, 2100, 2655, 315);

    QLabel *avviso = etichetta(
        QStringLiteral(" Per avere accesso a tutti gli aggiornamenti è necessario abbonarsi al servizio."),
        this, false);
    avviso->setStyleSheet(QStringLiteral("QLabel { color: white; background: rgb(255, 0, 0); }"));
    posiziona(avviso, 150, 3990, 7095, 225);
    auto *abbonamento = new QGroupBox(QStringLiteral("Abbonamento al servizio di aggiornamento:"), this);
    posiziona(abbonamento, 150, 4230, 7095, 855);
    QPushButton *abbona = pulsante(QStringLiteral("EFFETTUA ABBONAMENTO"), abbonamento, 810, 330, 2655, 375);
    QFont grassetto = abbona->font();
    grassetto.setBold(true);
    abbona->setFont(grassetto);

    // Until RunMe creates the model there is no lock flag to pass, so 0 is used.
    connect(m_test, &QPushButton::clicked, this, [this] {
        mkzTestLogin(m_servizio, m_email->text(), m_password->text(), m_modello ? m_modello->lock() : 0);
    });
    connect(richiesta, &QPushButton::clicked, this, [] { mkzApriBrowser(gPaginaRicordaPassword); });
    connect(registra, &QPushButton::clicked, this, [] { mkzApriBrowser(gPaginaRegistrazione); });
    connect(abbona, &QPushButton::clicked, this, [] { mkzApriBrowser(gPaginaAbbonamento); });
    connect(pulsanteAnnulla(), &QPushButton::clicked, this, &QDialog::reject);
    // Confirming neither checks the fields here nor requires a Test Login first.
    connect(pulsanteConferma(), &QPushButton::clicked, this, &QDialog::accept);
}

// Defaulted here, where ModelloAccount is a complete type, as unique_ptr needs it to delete the
// model.
frmUpdateRegistrazione::~frmUpdateRegistrazione() = default;

// Auto-default is off so that Enter in this window goes to "Avanti >>" and not to whichever of
// these buttons has the focus.
QPushButton *frmUpdateRegistrazione::pulsante(const QString &testo, QWidget *genitore, int x, int y,
                                              int larghezza, int altezza)
{
    auto *p = new QPushButton(testo, genitore);
    p->setAutoDefault(false);
    posiziona(p, x, y, larghezza, altezza);
    return p;
}

bool frmUpdateRegistrazione::RunMe(const QString &sRegistrato, int32_t lFlagLock)
{
    // A new model replaces the previous one at each call, so nothing from an earlier opening
    // remains in it.
    m_modello = std::make_unique<ModelloAccount>(sRegistrato, lFlagLock);
    m_banner->setText(m_modello->testoBanner());
    // The colour is written as six hexadecimal digits padded with zeros: 255 becomes #0000ff,
    // where an unpadded "ff" would not be a valid colour.
    m_banner->setStyleSheet(QStringLiteral("QLabel { color: white; background: #%1; }")
                                .arg(m_modello->coloreBanner(), 6, 16, QLatin1Char('0')));
    m_cornice->setTitle(m_modello->titoloCornice());
    m_istruzioni->setText(m_modello->testoIstruzioni());
    // A stored account longer than the typing limits is shown whole rather than cut.
    const QString email = m_modello->emailIniziale();
    const QString password = m_modello->passwordIniziale();
    // Both limits must be set before the texts, because QLineEdit cuts a text to its current
    // maximum. With a limit of 50 and a stored address of 60 characters, the field accepts 60.
    m_email->setMaxLength(std::max<int>(ModelloAccount::LunghezzaEmail, int(email.size())));
    m_password->setMaxLength(std::max<int>(ModelloAccount::LunghezzaPassword, int(password.size())));
    m_email->setText(email);
    m_password->setText(password);
    m_email->setFocus();
    // Annulla, Esc and the close box end here: what was typed is dropped and conferma is not
    // called.
    if (exec() != Accepted)
        return false;
    m_modello->conferma(m_email->text(), m_password->text());
    return true;
}
