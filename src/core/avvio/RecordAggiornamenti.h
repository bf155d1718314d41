#pragma once

#include <QByteArray>
#include <QString>

// The update record "Update.dat": fixed records of 8 bytes numbered from 1, no header, each a
// date as a little-endian double counting days from 30 December 1899 (the time of day as the
// fraction). Record 1 is the last check that reached the download service; record n, for an
// update item's server id n, the server date of the copy of that item last downloaded.
class RecordAggiornamenti
{
public:
    // Record numbers that may be written: the item ids are 550 to 552.
    static constexpr int RecordMassimo = 1024;
    // A larger file is no record of ours and is not read.
    static constexpr qint64 DimensioneMassima = 64 * 1024;

    RecordAggiornamenti() = default;
    // The records as the file's bytes hold them.
    explicit RecordAggiornamenti(QByteArray byte);

    // Reads the file; false, with no records, when it is missing, not a regular file, larger
    // than DimensioneMassima or unreadable. Never creates it.
    bool leggi(const QString &percorso);
    // Record n as a day count: 0 for a record never written, one beyond the end and one that
    // is not a date the calendar holds.
    double data(int n) const;
    // Sets record n, growing the records with zero ones in between; false, changing nothing,
    // for n outside 1..RecordMassimo. The records never shrink.
    bool impostaData(int n, double data);
    const QByteArray &byte() const { return m_byte; }
    // Replaces the file whole, or leaves it as it was; false on failure.
    bool scrivi(const QString &percorso) const;

private:
    QByteArray m_byte;
};
