/*
 * Gathers column records in a memory buffer of 64 KiB and writes them to a file that ends with a
 * twelve-byte trailer. A short write only raises m_errore, which stays up until the next crea(),
 * so scrivi() reports nothing and chiudi() gives the one answer for the whole file. crea() comes
 * first, since it resets the buffer, the count and that flag.
 */
#include "engine/FileColonneUscita.h"

#include <QtEndian>

namespace {
constexpr qsizetype bufferMassimo = 64 * 1024;
}

bool FileColonneUscita::crea(const QString &percorso)
{
    // Must run before setFileName(), while m_file still names the file of an earlier use.
    elimina();
    m_file.setFileName(percorso);
    QFile::remove(percorso);
    m_buffer.clear();
    m_scritte = 0;
    m_errore = false;
    if (percorso.isEmpty() || !m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_file.close();
        return false;
    }
    return true;
}

void FileColonneUscita::scrivi(Colonna c)
{
    char record[4];
    qToLittleEndian<uint32_t>(c & mascheraNumeri, record);
    m_buffer.append(record, 4);
    ++m_scritte;
    if (m_buffer.size() >= bufferMassimo)
        svuota();
}

void FileColonneUscita::svuota()
{
    if (!m_buffer.isEmpty() && m_file.write(m_buffer) != m_buffer.size())
        m_errore = true;
    m_buffer.clear();
}

bool FileColonneUscita::chiudi(const Coda &coda, int32_t colonneSingole)
{
    char record[12];
    qToLittleEndian<uint32_t>(coda.unione & mascheraNumeri, record);
    qToLittleEndian<int32_t>(colonneSingole, record + 4);
    for (int i = 0; i < 4; ++i)
        record[8 + i] = char(coda.byte[size_t(i)]);
    m_buffer.append(record, 12);
    svuota();
    const bool riuscito = !m_errore && m_file.flush();
    m_file.close();
    return riuscito;
}

void FileColonneUscita::elimina()
{
    m_buffer.clear();
    if (m_file.isOpen())
        m_file.close();
    if (!m_file.fileName().isEmpty())
        QFile::remove(m_file.fileName());
}
