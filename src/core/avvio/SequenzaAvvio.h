#pragma once

#include <QString>

class AmbienteAvvio;

// The start-up from the screen check to the moment the main window may open: constants,
// folders, settings, update check, downloaded setup, the shipped matrices, data packages, the
// empty draw archive of a first start and the draw archive's statistics.
class SequenzaAvvio
{
public:
    enum Esito { Prosegui, Termina };

    // cartellaProgramma is where the program keeps its own files (with a trailing separator).
    SequenzaAvvio(AmbienteAvvio &ambiente, QString cartellaProgramma);

    Esito esegui();

    // The single steps, in the order esegui runs them.
    bool ControllaRisoluzione();
    void ImpostaNotaStampa();
    void ImpostaPercorsi();
    void ControllaAggiornamenti();
    bool OffriSetup();
    void ScompattaPacchetti();
    void InstallaArchivio();
    void ControllaArchivio();
    void PreparaArchivio();

private:
    AmbienteAvvio &m_ambiente;
    QString m_programma;
};
