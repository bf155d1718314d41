#pragma once

#include <QByteArray>

class clsDati;
class clsSistema;

// Fills a system from the content of a system file (.Cvs). Every value goes through the
// document's setters in file order, so each setting takes its effects as if the user had made
// it; the stored development flags, read last, decide what is stale.
class LettoreSistema
{
public:
    enum class Esito {
        Riuscito,
        GiocoIncompatibile,    // another game's file
        VersioneSuperiore,     // written by a newer release
        VersioneIncompatibile, // an older layout, or a board larger than the program holds
        ErroreLettura          // the file ends early or holds a value out of its range
    };
    struct Risultato
    {
        Esito esito = Esito::ErroreLettura;
        // The stored picchetti differ from the current weekly data.
        bool picchettiDiversi = false;
        // The system uses the archive filter, whose result depends on the current archive.
        bool usaFiltroArchivio = false;
    };

    // datiSettimanali are the weekly data the stored picchetti are compared with. After a
    // failure the system holds whatever was read before it: the caller resets it.
    static Risultato leggi(clsSistema &sistema, const QByteArray &contenuto, const clsDati &datiSettimanali);
};
