#pragma once

#include "core/Colonna.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <cstdint>

// Writes a column file from a list of columns of 10 to 14 numbers: the column records, then
// the trailer that follows from them (the union of their numbers as forecast, the single
// 10-number columns they stand for, merged when that count differs from the records). The
// old file at the path is replaced only when the whole new file has been written.
class ScrittoreFileColonne
{
public:
    explicit ScrittoreFileColonne(const QString &percorso);

    bool apri();
    void aggiungi(Colonna colonna);
    // Writes the trailer with the play type, subscription index and Numerone, and replaces
    // the old file. False when anything failed; the old file is then kept.
    bool chiudi(uint8_t vinciCon, uint8_t volte, uint8_t numerone);

    int32_t colonne() const { return m_colonne; }
    int64_t colonneSingole() const { return m_colonneSingole; }
    Colonna unione() const { return m_unione; }

private:
    void svuota();

    QSaveFile m_file;
    QByteArray m_buffer;
    Colonna m_unione = 0;
    int32_t m_colonne = 0;
    int64_t m_colonneSingole = 0;
    bool m_errore = false;
};
