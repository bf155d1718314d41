#include "core/PasswordAccount.h"

#include "core/Globali.h"
#include "core/Portachiavi.h"
#include "core/Prompter.h"

#include <optional>
#include <utility>

namespace {

// Where the keyring keeps the account password shared with the maker's other programs.
const QString servizioAccount = QStringLiteral("Ombracolino Comune");
const QString voceAccount = QStringLiteral("Password");

// What the run knows of the keyring's entry, and of its questions to the keyring.
struct Conto
{
    // The load of the settings the questions belong to: an answer to an earlier load's is not taken.
    unsigned carico = 0;
    // The secret as the keyring holds it, as far as the run knows: as it gave it at the start, or as it
    // last took it. Only a changed secret is written: a keyring that did not answer at the start must
    // not lose its entry.
    QString nelPortachiavi;
    // Why the keyring did not take the password, once it refused it or the user cancelled its question:
    // it is asked no more in the run, neither as the settings are written nor at the end, so that no
    // question comes back.
    std::optional<QString> rifiuto;
    // A question to the keyring awaits its answer: the next waits its turn, so that a keyring that asks
    // the user something asks it once.
    bool inAttesa = false;
    // The start's read awaits its answer; the user has confirmed a password since it was asked, which
    // its answer leaves in use.
    bool inLettura = false;
    bool confermataDurante = false;
    // The password in use is to go to the keyring once the question on its way is answered: the latest
    // one only, whatever was confirmed between.
    bool daScrivere = false;
    // The user confirmed the password to go: what comes of it is theirs to read.
    bool daDire = false;
};

Conto conto;

void diNonConservata(const QString &motivo)
{
    Prompter::get().messaggio(
        QStringLiteral("La password del servizio aggiornamenti non può essere conservata: ") +
            (motivo.isEmpty() ? QStringLiteral("il desktop non offre un portachiavi.") : motivo) +
            QStringLiteral("\r\n\r\nLa password resta in uso fino alla chiusura del programma; al prossimo "
                           "avvio andrà inserita di nuovo (Strumenti > Configurazione, scheda "
                           "Aggiornamenti)."),
        Prompter::SoloOk, Prompter::Avviso, QStringLiteral("Attenzione!"));
}

void diConservata()
{
    Prompter::get().messaggio(
        QStringLiteral(
            "La password del servizio aggiornamenti è stata conservata nel portachiavi del desktop."),
        Prompter::SoloOk, Prompter::Informazione, QStringLiteral("Password aggiornamenti"));
}

// Hands the password in use to the keyring where it is due and no question is on its way.
void prossima()
{
    if (conto.inAttesa || !conto.daScrivere)
        return;
    conto.daScrivere = false;
    const bool dire = std::exchange(conto.daDire, false);
    if (gPassword == conto.nelPortachiavi)
        return;
    Portachiavi *portachiavi = Portachiavi::get();
    if (!portachiavi || conto.rifiuto) {
        if (dire && !gPassword.isEmpty())
            diNonConservata(conto.rifiuto.value_or(QString()));
        return;
    }
    conto.inAttesa = true;
    const QString password = gPassword;
    portachiavi->scrivi(servizioAccount, voceAccount, password,
                        [carico = conto.carico, password, dire](const Portachiavi::Risposta &risposta) {
                            if (carico != conto.carico)
                                return;
                            conto.inAttesa = false;
                            if (risposta.riuscita) {
                                conto.nelPortachiavi = password;
                                // The user closed the window before the keyring answered: what became
                                // of the password is theirs to read, the latest one's only.
                                if (dire && !conto.daScrivere && gPassword == password && !password.isEmpty())
                                    diConservata();
                                prossima();
                                return;
                            }
                            // One refusal stands for the password confirmed since, which is not asked.
                            conto.rifiuto = risposta.motivo;
                            conto.daScrivere = false;
                            if ((dire || std::exchange(conto.daDire, false)) && !gPassword.isEmpty())
                                diNonConservata(risposta.motivo);
                        });
}

} // namespace

void LeggiPasswordAccount()
{
    const unsigned carico = conto.carico + 1;
    conto = Conto();
    conto.carico = carico;
    gPassword.clear();
    // With no account there is no password to use: a locked keyring is not asked to open for nothing.
    Portachiavi *portachiavi = gUsername.isEmpty() ? nullptr : Portachiavi::get();
    if (!portachiavi)
        return;
    conto.inAttesa = conto.inLettura = true;
    portachiavi->leggi(servizioAccount, voceAccount,
                       [carico = conto.carico](const Portachiavi::Risposta &risposta) {
                           if (carico != conto.carico)
                               return;
                           conto.inAttesa = conto.inLettura = false;
                           if (risposta.segreto) {
                               conto.nelPortachiavi = *risposta.segreto;
                               if (!conto.confermataDurante)
                                   gPassword = *risposta.segreto;
                           }
                           prossima();
                       });
}

void ConfermaPasswordAccount(const QString &password, const QString &mostrata)
{
    // A window that showed the password before the keyring gave it leaves the keyring's in use.
    if (password == mostrata || password == gPassword)
        return;
    gPassword = password;
    conto.confermataDurante = conto.inLettura;
    conto.daScrivere = conto.daDire = true;
    prossima();
}

void SalvaPasswordAccount()
{
    conto.daScrivere = true;
    prossima();
}
