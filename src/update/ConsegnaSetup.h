#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// Hands a downloaded program setup over to the user, never running it: on OK the setup is checked
// against the size the service announced and takes its run name (stem + "0" + extension), the
// settings are saved, and the folder holding it is shown in the desktop's file manager with a word on
// how to install it. A file at the run name that no start handed over (another program's, or one an
// earlier release left) is replaced only where the user says so at the question of Salva con nome;
// otherwise the setup keeps its download name and is offered again at the next start. A setup of the
// wrong size is deleted and its record zeroed, so that the next check fetches it again. The setup handed
// over is known in the settings by what it is, and the next offer, whatever its answer, deletes it
// while it is still that file: the user has had it. Nothing else is ever deleted.
class ConsegnaSetup
{
public:
    struct Porte
    {
        // The question window: true on OK.
        std::function<bool()> chiedi;
        // Shows a folder in the file manager; true when it was handed over.
        std::function<bool(const QString &cartella)> apriCartella;
    };

    // dimensioneAnnunciata: the size of the setup as the service gave it when it was
    // downloaded (negative when unknown).
    ConsegnaSetup(QString percorsoSetup, int64_t dimensioneAnnunciata, Porte porte);

    void offri();

    static QString nomeEsecuzione(const QString &percorsoSetup);
    static QString testoIstruzioni(const QString &percorsoEsecuzione);
    static QString testoSetupDanneggiato();

private:
    QString m_setup;
    int64_t m_dimensione;
    Porte m_porte;
};

// Where the download keeps the announced size of the setup it wrote, until it is handed over.
QString voceDimensioneSetup();
// Where the setup handed over to the user is known, by what it was then, until a later start deletes it.
QString voceSetupConsegnato();
