#pragma once

#include <QDialog>

class Avanzamento;
class DialogoStampaSchedine;
class QTableWidget;
class UscitaSchedine;
class clsBancoBase;
class clsBancoGenerati;
class clsBancoSistemi;
class frmAnteprima;
struct PianoColonne;

// "Menu Stampa" of a generation of the automatic or bank tool: the slips, the tool's system
// file, the columns one file per system or all in one file, the generation report and the
// coupons on continuous paper. It only reads the generated systems and their temporary file;
// saving the system file names the system and moves it to the chosen folder, and the later
// dialogs propose them. Each tool supplies its system file, the layout of its columns in the
// temporary file, its slip job and its coupons.
class MenuStampaBanco : public QDialog
{
    Q_OBJECT
public:
    // Slip jobs go to uscita instead of the printer of the slip type (tests record them).
    void impostaUscitaSchedine(UscitaSchedine *uscita) { m_uscitaSchedine = uscita; }

protected:
    // filtroSistema in the stored form "description|patterns|"; estensioneSistema with its dot,
    // given to a name typed without one.
    MenuStampaBanco(const QString &filtroSistema, const QString &estensioneSistema, QWidget *parent);

    // Keeps the documents while the menu is shown modally; they are let go when it closes.
    void esegui(clsBancoBase &banco, clsBancoSistemi &sistemi, clsBancoGenerati &generati,
                const QTableWidget &griglia);

    clsBancoBase &banco() const { return *m_banco; }
    clsBancoSistemi &sistemi() const { return *m_sistemi; }
    clsBancoGenerati &generati() const { return *m_generati; }

    // Writes the tool's system file, asking before replacing one; true when it was written.
    virtual bool scriviSistema(const QString &percorso) = 0;
    virtual PianoColonne pianoColonne() const = 0;
    virtual void stampaSchedine(DialogoStampaSchedine &dialogo, UscitaSchedine &uscita,
                                Avanzamento &avanzamento) = 0;
    virtual void apriCedole(frmAnteprima &anteprima) = 0;

private:
    // The save dialog on the system's folder and name.
    QString scegliFile(const QString &titolo, const QString &filtro, const QString &estensione) const;
    void StampaSchedine();
    void SalvaSistema();
    // 0: one file per system, 1: one file for all.
    void SalvaColonne(int indice);
    void Prospetto();
    void Cedole();

    QString m_filtroSistema;
    QString m_estensioneSistema;
    clsBancoBase *m_banco = nullptr;
    clsBancoSistemi *m_sistemi = nullptr;
    clsBancoGenerati *m_generati = nullptr;
    const QTableWidget *m_griglia = nullptr;
    UscitaSchedine *m_uscitaSchedine = nullptr;
};
