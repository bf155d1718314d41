#pragma once

#include <QDialog>

class QPushButton;
class QVBoxLayout;
class UscitaSchedine;
class clsCruciverba;

// "Menu Stampa" of a developed crossword or figure system: its .Cvu file, its columns (a file
// per sub-system or one file), its slips, the previews of its report, coupons and columns, and
// its association. It works on the caller's document while the temporary column file of the
// development exists.
//
//     frmCruciverbaStampa menu(owner);
//     menu.RunMe(cruciverba);
class frmCruciverbaStampa : public QDialog
{
    Q_OBJECT
public:
    explicit frmCruciverbaStampa(QWidget *parent = nullptr);

    void RunMe(clsCruciverba &cruciverba);

    // Slip jobs go to uscita instead of the printer of the slip record (tests record them).
    void impostaUscitaSchedine(UscitaSchedine *uscita) { m_uscitaSchedine = uscita; }

private:
    void SalvaSistema();
    void SalvaColonne(bool unico);
    void StampaSchedine();
    QPushButton *comando(const char *nome, const char *testo);
    void riga(std::initializer_list<QPushButton *> pulsanti);

    clsCruciverba *m_cruciverba = nullptr;
    QVBoxLayout *m_comandi;
    UscitaSchedine *m_uscitaSchedine = nullptr;
};
