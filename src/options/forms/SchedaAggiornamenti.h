#pragma once

#include "options/ModelloOpzioni.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QListWidget;

// "Aggiornamenti": the subscription and account links, the update account and its test, the
// update items wanted and the check at start-up.
class SchedaAggiornamenti : public QWidget
{
    Q_OBJECT
public:
    explicit SchedaAggiornamenti(ModelloOpzioni &modello, QWidget *parent = nullptr);

    void mostra();

private:
    void testLogin();

    ModelloOpzioni &m_modello;
    QLineEdit *m_email = nullptr;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_servizio = nullptr;
    QListWidget *m_aggiornamenti = nullptr;
    QCheckBox *m_avvio = nullptr;
};
