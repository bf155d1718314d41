#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The one way a flow asks the user something. The program installs a window-backed
// prompter at start; tests install a scripted one, so every flow runs without a display.
class Prompter
{
public:
    // Button sets and answers keep the classic message-box values, which flows compare with.
    enum Pulsanti {
        SoloOk = 0,
        OkAnnulla = 1,
        InterrompiRiprovaIgnora = 2,
        SiNoAnnulla = 3,
        SiNo = 4,
        RiprovaAnnulla = 5
    };
    enum Icona { NessunaIcona = 0, Critico = 16, Domanda = 32, Avviso = 48, Informazione = 64 };
    enum Risposta { Ok = 1, Annulla = 2, Interrompi = 3, Riprova = 4, Ignora = 5, Si = 6, No = 7 };

    virtual ~Prompter() = default;

    // predefinito is the 1-based button that has the focus (1 = first button).
    virtual Risposta messaggio(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &titolo,
                               int predefinito = 1) = 0;
    // The same with a "Guida" button beside the answers: it opens the manual at that topic and
    // leaves the question open.
    virtual Risposta messaggioConGuida(const QString &testo, Pulsanti pulsanti, Icona icona,
                                       const QString &titolo, int argomento);
    // Returns the typed text, or an empty text when the user cancels.
    virtual QString inputBox(const QString &domanda, const QString &titolo, const QString &predefinito) = 0;
    // A password, typed unseen; none where the user cancels (an empty password is one). A prompter
    // with no way to ask declines.
    virtual std::optional<QString> password(const QString &domanda, const QString &titolo);
    // filtro uses the Qt syntax "Sistemi Corvalindo (*.Cvs);;Tutti i file (*)".
    // Both return the chosen path, or an empty text when the user cancels.
    virtual QString apriFile(const QString &titolo, const QString &percorsoIniziale,
                             const QString &filtro) = 0;
    virtual QString salvaFile(const QString &titolo, const QString &percorsoIniziale,
                              const QString &filtro) = 0;
    // Several files picked at once; an empty list when the user cancels.
    virtual QStringList apriFileMultipli(const QString &titolo, const QString &percorsoIniziale,
                                         const QString &filtro) = 0;

    static Prompter &get();
    // Installs p program-wide (not owned); nullptr restores the silent fallback.
    static void set(Prompter *p);
};
