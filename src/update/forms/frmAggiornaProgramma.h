#pragma once

#include <QDialog>

class QPushButton;

// Offers a downloaded program setup at start-up: OK hands it over (see ConsegnaSetup), Annulla
// leaves it for the next start. No close box: Enter is OK, Esc is Annulla.
class frmAggiornaProgramma : public QDialog
{
    Q_OBJECT
public:
    explicit frmAggiornaProgramma(QWidget *parent = nullptr);

    // NomeFile is the full path of the downloaded setup; the program never ends here.
    void RunMe(const QString &NomeFile);

    QPushButton *cmdOK() const { return m_ok; }
    QPushButton *cmdCancel() const { return m_annulla; }

    static QString testoDomanda();

private:
    QPushButton *m_ok;
    QPushButton *m_annulla;
};
