#pragma once

#include "update/forms/FinestraAggiornamento.h"

#include <cstdint>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ModelloAccount;
class ServizioDownload;

// The account window: type or change the update account, test it against the service, or
// open the registration, password-reminder and subscription pages. The close box is Annulla.
class frmUpdateRegistrazione : public FinestraAggiornamento
{
    Q_OBJECT
public:
    // Test Login asks `servizio`.
    explicit frmUpdateRegistrazione(ServizioDownload &servizio, QWidget *parent = nullptr);
    ~frmUpdateRegistrazione() override;

    // True on "Avanti >>"; gUsername and gPassword then hold what was typed.
    bool RunMe(const QString &sRegistrato, int32_t lFlagLock);

    QLabel *lblUtente() const { return m_banner; }
    QGroupBox *fraRegistrazione() const { return m_cornice; }
    QLineEdit *txtEMail() const { return m_email; }
    QLineEdit *txtPassword() const { return m_password; }
    QPushButton *cmdTest() const { return m_test; }

private:
    QPushButton *pulsante(const QString &testo, QWidget *genitore, int x, int y, int larghezza, int altezza);

    ServizioDownload &m_servizio;
    std::unique_ptr<ModelloAccount> m_modello;
    QLabel *m_banner;
    QGroupBox *m_cornice;
    QLabel *m_istruzioni;
    QLineEdit *m_email;
    QLineEdit *m_password;
    QPushButton *m_test;
};
