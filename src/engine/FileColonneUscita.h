#pragma once

#include "core/Colonna.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <array>
#include <cstdint>

// A column file being written by a development: column records one after the other, then the
// trailer (the forecast union, the count of single columns, the four play bytes).
class FileColonneUscita
{
public:
    struct Coda
    {
        Colonna unione = 0;
        std::array<uint8_t, 4> byte{}; // play type, subscription, merged flag, Numerone
    };

    // Deletes any file at the path and creates it anew; false when it cannot be created.
    bool crea(const QString &percorso);
    bool aperto() const { return m_file.isOpen(); }
    void scrivi(Colonna c);
    // Writes the trailer and closes; false when the file could not be written in full.
    bool chiudi(const Coda &coda, int32_t colonneSingole);
    // Closes and deletes; a file never created costs nothing.
    void elimina();
    int64_t colonneScritte() const { return m_scritte; }
    QString percorso() const { return m_file.fileName(); }

private:
    void svuota();

    QFile m_file;
    QByteArray m_buffer;
    int64_t m_scritte = 0;
    bool m_errore = false;
};
