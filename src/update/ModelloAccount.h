#pragma once

#include <QString>

#include <cstdint>

// What the account window shows and stores. A registered user (an e-mail given) sees a green
// banner naming it and the stored account in the fields; anyone else a red banner and empty
// fields. "Avanti >>" stores what was typed, the password in the keyring at once (the user is told as
// its answer comes where it is not kept), except that two empty fields leave the stored account as it
// was.
class ModelloAccount
{
public:
    static constexpr int LunghezzaEmail = 50;
    static constexpr int LunghezzaPassword = 10;

    ModelloAccount(QString utente, int32_t lock);

    bool registrato() const { return !m_registrato.isEmpty(); }
    int32_t lock() const { return m_lock; }
    QString testoBanner() const;
    // 0xRRGGBB
    uint32_t coloreBanner() const { return registrato() ? 0x00C000 : 0xFF0000; }
    QString titoloCornice() const;
    QString testoIstruzioni() const;
    QString emailIniziale() const;
    QString passwordIniziale() const;

    void conferma(const QString &email, const QString &password) const;

private:
    QString m_registrato;
    int32_t m_lock;
    // The password the fields show: the keyring may give the one in use only later.
    QString m_passwordMostrata;
};
