#pragma once

#include <QString>

class AmbienteAvvio;

// The start-up from the screen check to the moment the main window may open: constants,
// folders, settings, the check of the data folder and of the folders picked in its place, update
// check, downloaded setup, the shipped matrices, data packages, the empty draw archive of a first
// start and the draw archive's statistics. The start makes the data folder's own folders only: a folder
// picked in their place that is missing stays missing and picked. A data folder, or a folder picked, that
// cannot be written is told once; the steps that would write there are then left out, so that nothing
// else fails with a message of its own. Settings that cannot be written are told once too, here, where
// telling holds nothing: the writes that fail later in the run, at its end among them, tell nothing
// more. A request from outside to end the program that comes meanwhile ends the start after the step it
// came in.
class SequenzaAvvio
{
public:
    enum Esito { Prosegui, Termina };

    // cartellaProgramma is where the program keeps its own files (with a trailing separator).
    SequenzaAvvio(AmbienteAvvio &ambiente, QString cartellaProgramma);

    Esito esegui();

    // The single steps, in the order esegui runs them. Those that return false end the start; those
    // that run several works stop between them once a request to end the program has come.
    bool ControllaRisoluzione();
    void ImpostaNotaStampa();
    void ImpostaPercorsi();
    void ControllaCartellaDati();
    void ControllaImpostazioni();
    void ControllaAggiornamenti();
    bool OffriSetup();
    bool ScompattaPacchetti();
    void InstallaArchivio();
    void ControllaArchivio();
    bool PreparaArchivio();

private:
    // The folders the user picked in Configurazione > Percorsi that are missing, which the start makes
    // none of, and, where ancheNonScrivibili (the data folder can be written), those that take no file.
    void ControllaCartelleScelte(bool ancheNonScrivibili);

    AmbienteAvvio &m_ambiente;
    QString m_programma;
    // What the start may write: the data folder, the draw archive's folder and the matrices folder.
    bool m_datiScrivibili = true;
    bool m_archivioScrivibile = true;
    // The archive folder picked is missing: what its disk's bare mount point holds is not its archive.
    bool m_archivioMancante = false;
    bool m_matriciScrivibili = true;
};
