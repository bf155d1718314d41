/*
 * Picks the account window's texts by whether a user name was given, and stores the account on
 * confirmation. The password shown is copied once, at construction, so conferma can pass on both
 * it and the typed one even if gPassword has changed meanwhile.
 */
#include "update/ModelloAccount.h"

#include "core/Globali.h"
#include "core/PasswordAccount.h"

// Calling registrato() here relies on m_registrato being declared, and so initialised, before
// m_passwordMostrata; reordering the fields would break it.
ModelloAccount::ModelloAccount(QString utente, int32_t lock)
    : m_registrato(std::move(utente)), m_lock(lock), m_passwordMostrata(registrato() ? gPassword : QString())
{}

QString ModelloAccount::testoBanner() const
{
    return registrato()
               ? QStringLiteral(" Utente registrato: ") + m_registrato
               : QStringLiteral(
                     " Per avere accesso agli aggiornamenti gratuiti è necessario essere utenti registrati.");
}

QString ModelloAccount::titoloCornice() const
{
    return registrato() ? QStringLiteral("Cambio Utente:") : QStringLiteral("Registrazione:");
}

QString ModelloAccount::testoIstruzioni() const
{
    return registrato() ? QStringLiteral(">>> Per cambiare il tuo accesso modifica EMAIL e PASSWORD")
                        : QStringLiteral(">>> Se sei già registrato inserisci EMAIL e PASSWORD");
}

QString ModelloAccount::emailIniziale() const
{
    return registrato() ? gUsername : QString();
}

QString ModelloAccount::passwordIniziale() const
{
    return m_passwordMostrata;
}

void ModelloAccount::conferma(const QString &email, const QString &password) const
{
    // Nothing typed is no new account: the one stored stays.
    if (email.isEmpty() && password.isEmpty())
        return;
    gUsername = email;
    ConfermaPasswordAccount(password, m_passwordMostrata);
}
