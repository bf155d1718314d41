#pragma once

#include "ui/main/logica/RegistraComando.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class clsSistema;

// The column outputs of the Stampa menu and the Strumenti menu's work on any column file and
// on the program's own files: columns to disk, listing and slips of a picked file, file
// deletion, the counter reset and the configuration. The windows are lent by the main
// window; a command whose window is missing stays disabled.
class ComandiStrumenti
{
public:
    struct Finestra
    {
        std::function<bool(const QString &idComando)> abilitato;
        std::function<void()> aggiornaStato;
        std::function<void()> aggiornaMenuRecenti;

        // The slips of a column file, with the name printed on them ("": the file's name).
        std::function<void(const QString &file, const QString &nomeSistema)> schedine;
        // The columns listing of a column file in the preview, with its print profile.
        std::function<void(const QString &file, int32_t profilo, const QString &nomeSistema)> tabulato;
        // The configuration dialog, with the busy pointer while it loads.
        std::function<void()> opzioni;
    };

    ComandiStrumenti(clsSistema &sistema, Finestra finestra);

    void collega(const RegistraComando &registra);

    void ColonneSuSchedine();
    void ColonneSuTabulato();
    // The save dialog, then the copy, then the refresh.
    void ColonneSuDisco();
    // Copies the system's columns to the path after the replace question. A failed copy is
    // reported and keeps the old file; the system's own column file is never a target.
    void CopiaColonneSuDisco(const QString &destinazione);

    void SchedineDiUnFile();
    void TabulatoDiUnFile();
    // Deletes the files picked after a question; the recent-files menu is rebuilt in every case.
    void CancellazioneFile();
    void AzzeraContatori();
    void Configurazione();

    // The question of the file deletion for the files picked.
    static QString domandaCancellazione(const QStringList &file);

private:
    clsSistema &m_sistema;
    Finestra m_finestra;
};
