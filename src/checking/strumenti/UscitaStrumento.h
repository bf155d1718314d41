#pragma once

#include "checking/strumenti/EsitoStrumento.h"
#include "core/Colonna.h"
#include "model/CodaFileColonne.h"
#include "model/ScrittoreFileColonne.h"

#include <QString>

#include <cstdint>

// The file a column tool writes. It replaces an existing file only once it is complete;
// cancelled or failed, it leaves that file as it was. A temporary file of the program's own goes on
// in the program's private folder where its disk runs out of room.
class UscitaStrumento
{
public:
    explicit UscitaStrumento(const QString &percorso, bool temporaneo = false);

    // False, with the Italian text, when the file cannot be started.
    bool apri(QString &errore);
    void aggiungi(Colonna c) { m_scrittore.aggiungi(c); }
    int32_t record() const { return m_scrittore.colonne(); }
    // The single columns of the records written, each counted as its numbers make it.
    int64_t colonneSingole() const { return m_scrittore.colonneSingole(); }

    // Writes the trailer, with the single-column count given, and replaces the old file.
    EsitoStrumento chiudi(CodaFileColonne coda, double colonneSingole);
    // The same with the single columns of the records written, and what the tool produced, where.
    RisultatoStrumento concludi(const CodaFileColonne &coda);
    // Leaves the old file as it was.
    EsitoStrumento annulla();
    EsitoStrumento fallisci(const QString &errore);

private:
    ScrittoreFileColonne m_scrittore;
    // What a failure tells before its reason.
    QString m_nonScritto;
};
