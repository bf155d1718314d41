#include "model/CodaFileColonne.h"

#include "core/Arrotonda.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Record r (from 1) of a file of 4-byte records. Bytes past the end of a short last record
// read as 0, as a record read past the end of a file does.
bool leggiRecord(QFile &file, int64_t r, std::array<uchar, 4> &byte)
{
    byte.fill(0);
    if (r < 1 || !file.seek((r - 1) * 4))
        return false;
    return file.read(reinterpret_cast<char *>(byte.data()), 4) >= 0;
}

} // namespace

bool leggiCodaFileColonne(const QString &percorso, CodaFileColonne &coda)
{
    // Only a regular file: a path taken from a system file could name a pipe or a device.
    if (!QFileInfo(percorso).isFile())
        return false;
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const int64_t n = int64_t(ArrotondaPari(double(file.size()) / 4.0));
    std::array<uchar, 4> byte{};
    if (!leggiRecord(file, n, byte))
        return false;
    coda.vinciCon = byte[0];
    coda.volte = byte[1];
    coda.flagAccorpamento = byte[2];
    coda.numerone = byte[3];
    if (!leggiRecord(file, n - 1, byte))
        return false;
    coda.colonneSingole = qFromLittleEndian<int32_t>(byte.data());
    if (!leggiRecord(file, n - 2, byte))
        return false;
    coda.pronostico = qFromLittleEndian<uint32_t>(byte.data()) & mascheraNumeri;
    coda.numeroColonne = int32_t(std::min<int64_t>(n - 3, std::numeric_limits<int32_t>::max()));
    return true;
}
