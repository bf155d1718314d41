#pragma once

#include "archive/RecordEstrazione.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>
#include <vector>

// "Estrazioni.dat" in the archive folder.
QString percorsoArchivioEstrazioni();

// The one reader of the draw archive. Draws come in file order, which every user takes as the
// order of time: the first is the oldest. The draws are the whole records the file holds; a
// record cut short at the end is no draw. The reader never creates or changes the file.
class LettoreArchivio
{
public:
    explicit LettoreArchivio(const QString &percorso = percorsoArchivioEstrazioni());

    // False when the file is missing or cannot be opened, is not a regular file (a pipe, a
    // device) or is larger than any archive.
    bool apri();
    int32_t NumeroEstrazioni() const { return m_totale; }
    // The next draw; false after the last one or when the file cannot be read (errore()).
    bool prossima(RecordEstrazione &estrazione);
    bool errore() const { return m_errore; }

private:
    bool riempiBlocco();

    QString m_percorso;
    QFile m_file;
    QByteArray m_blocco;
    qsizetype m_posizione = 0;
    int32_t m_totale = 0;
    int32_t m_letti = 0;
    bool m_errore = false;
};

// Every draw of the archive, oldest first; nullopt when the file cannot be opened or read.
std::optional<std::vector<RecordEstrazione>>
LeggiEstrazioni(const QString &percorso = percorsoArchivioEstrazioni());
