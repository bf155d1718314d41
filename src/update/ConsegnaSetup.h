#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// Hands a downloaded program setup over to the user, never running it: on OK the setup takes
// its run name (stem + "0" + extension, replacing an older one), is checked against the size
// the service announced, the settings are saved, and the folder holding it is shown in the
// desktop's file manager with a word on how to install it. A setup of the wrong size is deleted
// and its record zeroed, so that the next check fetches it again. With no setup, or on
// Annulla, a run-name file left from an earlier start is deleted.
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
