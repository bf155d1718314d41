#include "core/PasswordAccount.h"

#include "core/Globali.h"
#include "core/Portachiavi.h"
#include "core/Prompter.h"

#include <QScopeGuard>

#include <optional>

namespace {

// Where the keyring keeps the account password shared with the maker's other programs.
const QString servizioAccount = QStringLiteral("Ombracolino Comune");
const QString voceAccount = QStringLiteral("Password");
// The secret as the keyring holds it, as far as the run knows: as it gave it at start, or as it last
// took it. Only a changed secret is written: a keyring that did not answer at start must not lose
// its entry.
QString passwordNelPortachiavi;
// Why the keyring did not take the password, once it refused it or the user cancelled its question:
// it is asked no more in the run, neither as the settings are written nor at the end, so that no
// question comes back and no end waits for one.
std::optional<QString> rifiutoDellaCorsa;

// True where the keyring took the password, or already held it.
bool scrivi()
{
    // The keyring's answer is waited for in a loop of its own, whose turns write the settings changed and
    // come back here: the write on its way is the one, not a second question to the keyring.
    static bool inCorso = false;
    if (gPassword == passwordNelPortachiavi)
        return true;
    Portachiavi *portachiavi = Portachiavi::get();
    if (!portachiavi || inCorso || rifiutoDellaCorsa)
        return false;
    inCorso = true;
    const auto fine = qScopeGuard([] { inCorso = false; });
    const QString password = gPassword;
    if (!portachiavi->scrivi(servizioAccount, voceAccount, password)) {
        rifiutoDellaCorsa = portachiavi->motivoRifiuto();
        return false;
    }
    passwordNelPortachiavi = password;
    return true;
}

} // namespace

void LeggiPasswordAccount()
{
    rifiutoDellaCorsa.reset();
    // With no account there is no password to use: a locked keyring is not asked to open for nothing.
    Portachiavi *portachiavi = gUsername.isEmpty() ? nullptr : Portachiavi::get();
    gPassword =
        portachiavi ? portachiavi->leggi(servizioAccount, voceAccount).value_or(QString()) : QString();
    passwordNelPortachiavi = gPassword;
}

void ConfermaPasswordAccount(const QString &password)
{
    if (password == gPassword)
        return;
    gPassword = password;
    if (scrivi() || gPassword.isEmpty())
        return;
    const QString motivo = rifiutoDellaCorsa.value_or(QString());
    Prompter::get().messaggio(
        QStringLiteral("La password del servizio aggiornamenti non può essere conservata: ") +
            (motivo.isEmpty() ? QStringLiteral("il desktop non offre un portachiavi.") : motivo) +
            QStringLiteral("\r\n\r\nLa password resta in uso fino alla chiusura del programma; al prossimo "
                           "avvio andrà inserita di nuovo (Strumenti > Configurazione, scheda "
                           "Aggiornamenti)."),
        Prompter::SoloOk, Prompter::Avviso, QStringLiteral("Attenzione!"));
}

void SalvaPasswordAccount()
{
    scrivi();
}
