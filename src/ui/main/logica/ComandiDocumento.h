#pragma once

#include <QString>

class clsSistema;

// The File menu's work on the current system: new, open, save, save as, save all, rename, a
// recent entry and the save question of closing. Every question goes through the Prompter,
// so the flows run the same with the real dialogs and with a scripted prompter.
class ComandiDocumento
{
public:
    // What the commands need of the main window and of the system-file layer.
    class Finestra
    {
    public:
        virtual ~Finestra() = default;
        virtual bool abilitato(const QString &idComando) const = 0;
        virtual void AggiornaStato() = 0;
        virtual void AggiornaMenuRecenti() = 0;
        virtual void RigaDiComando(const QString &percorso) = 0;
        // The system-file writer and reader; each asks and reports through the Prompter. The
        // writer asks before replacing a file unless sovrascrivi, marks the system saved and
        // puts the path first among the recent files.
        virtual bool scriviSistema(clsSistema &sistema, const QString &percorso, bool sovrascrivi) = 0;
        virtual bool leggiSistema(clsSistema &sistema, const QString &percorso) = 0;
        // A new or an opened system takes the place of the current one.
        virtual void sistemaSostituito() = 0;
    };

    ComandiDocumento(clsSistema &sistema, Finestra &finestra);

    void Nuovo();
    void Apri();
    bool Salva();
    bool SalvaConNome();
    void SalvaTutto();
    void CambiaNome();
    void ApriRecente(const QString &percorso);
    // The closing request: true when the window may close.
    bool ChiusuraConsentita();

    // Opens a system file as the current system; a file that cannot be read leaves a new,
    // unnamed system.
    bool ApriSistema(const QString &percorso);
    // Writes the current system; without sovrascrivi an existing file is replaced only after
    // the user agrees.
    bool SalvaSistema(const QString &percorso, bool sovrascrivi);

    // The system's own file: its folder and name with the extension of the file it was opened
    // from or saved to, or ".Cvs" for a system that has no file yet.
    QString percorsoFileSistema() const;
    // The column file saved beside a system file.
    static QString percorsoFileColonne(const QString &percorsoSistema);
    // A typed system name stays inside the systems folder.
    static bool nomeSistemaValido(const QString &nome);

private:
    // The save-changes question; true when the command may go on.
    bool salvaModifiche();
    bool salvaSenzaControllo();
    // The name typed for the system, or empty; a name refused says why. cartella is where the
    // system will be saved under that name.
    QString chiediNome(const QString &domanda, const QString &predefinito, const QString &cartella);

    clsSistema &m_sistema;
    Finestra &m_finestra;
    // The file the system was last opened from or saved to: saving there again needs no
    // question, saving anywhere else asks before replacing a file.
    QString m_percorsoNoto;
};
