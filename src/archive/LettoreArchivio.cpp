/*
 * Reads the draw archive in sequence through a block buffer. apri() resets all the state and fixes
 * the count of whole records; prossima() then decodes one record at a time from m_blocco and has
 * riempiBlocco() refill it once it is used up. A failed open or a short read sets m_errore, which
 * tells a failure from the normal end.
 */
#include "archive/LettoreArchivio.h"

#include "core/FileRegolare.h"
#include "core/Globali.h"
#include "core/StatisticheArchivio.h"

#include <QDir>

#include <algorithm>
#include <limits>

namespace {

// Records read from the disk at once: the archive is read in a few large reads.
constexpr qint64 recordPerBlocco = 8192;

} // namespace

QString percorsoArchivioEstrazioni()
{
    return QDir(gArchivioPath).filePath(QStringLiteral("Estrazioni.dat"));
}

LettoreArchivio::LettoreArchivio(const QString &percorso) : m_percorso(percorso) {}

bool LettoreArchivio::apri()
{
    m_errore = false;
    m_letti = 0;
    m_totale = 0;
    m_blocco.clear();
    m_posizione = 0;
    m_file.close();
    if (apriFileRegolare(m_file, m_percorso, EstrazioniMassimeArchivio * RecordEstrazione::Lunghezza) !=
        EsitoFileRegolare::Aperto) {
        m_errore = true;
        return false;
    }
    // Integer division drops an incomplete tail: 130 bytes give 2 records, and the last 8 bytes
    // are ignored.
    const qint64 record = m_file.size() / RecordEstrazione::Lunghezza;
    m_totale = int32_t(std::min<qint64>(record, std::numeric_limits<int32_t>::max()));
    return true;
}

bool LettoreArchivio::riempiBlocco()
{
    // Asks only for records counted at opening, so a block always ends on a record boundary.
    const qint64 daLeggere =
        std::min<qint64>(m_totale - m_letti, recordPerBlocco) * RecordEstrazione::Lunghezza;
    m_blocco = m_file.read(daLeggere);
    m_posizione = 0;
    // The bytes were there when the file was opened, so fewer now means a failure, not the end.
    if (m_blocco.size() != daLeggere) {
        m_errore = true;
        return false;
    }
    return true;
}

bool LettoreArchivio::prossima(RecordEstrazione &estrazione)
{
    if (m_errore || !m_file.isOpen() || m_letti >= m_totale)
        return false;
    if (m_posizione >= m_blocco.size() && !riempiBlocco())
        return false;
    estrazione = RecordEstrazione::leggi(m_blocco.constData() + m_posizione);
    m_posizione += RecordEstrazione::Lunghezza;
    ++m_letti;
    return true;
}

std::optional<std::vector<RecordEstrazione>> LeggiEstrazioni(const QString &percorso)
{
    LettoreArchivio lettore(percorso);
    if (!lettore.apri())
        return std::nullopt;
    std::vector<RecordEstrazione> estrazioni;
    estrazioni.reserve(std::size_t(lettore.NumeroEstrazioni()));
    RecordEstrazione r;
    while (lettore.prossima(r))
        estrazioni.push_back(r);
    // prossima() also returns false on a read error; the draws gathered so far are then discarded
    // rather than passed off as the whole archive.
    if (lettore.errore())
        return std::nullopt;
    return estrazioni;
}
