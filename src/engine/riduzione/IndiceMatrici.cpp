#include "engine/riduzione/IndiceMatrici.h"

#include "core/FileRegolare.h"

#include <QFile>
#include <QtEndian>

RecordMatrice RecordMatrice::daByte(const char *dati)
{
    const auto *b = reinterpret_cast<const uchar *>(dati);
    RecordMatrice r;
    r.id = qFromLittleEndian<int32_t>(b);
    r.tipoGiocata = b[4];
    r.estratti = b[5];
    r.garanzia = b[6];
    r.garanziaNumero = b[7];
    r.numeri = b[8];
    r.numeriCondizionati = b[9];
    r.condizione = QByteArray(dati + 10, 10);
    r.colonne = qFromLittleEndian<int32_t>(b + 20);
    return r;
}

namespace {

// Far more matrices than a library ships or a user adds.
constexpr qint64 massimoMatrici = 1'000'000;
// The largest matrix over 20 positions has a row for each of the 184,756 sets of ten.
constexpr qint64 massimoRigheMatrice = 184756;

} // namespace

std::optional<std::vector<RecordMatrice>> leggiIndiceMatrici(const QString &percorso)
{
    const std::optional<QByteArray> letti =
        leggiFileRegolare(percorso, massimoMatrici * RecordMatrice::lunghezza);
    if (!letti)
        return std::nullopt;
    const QByteArray &dati = *letti;
    std::vector<RecordMatrice> record;
    for (qsizetype i = 0; i + RecordMatrice::lunghezza <= dati.size(); i += RecordMatrice::lunghezza)
        record.push_back(RecordMatrice::daByte(dati.constData() + i));
    return record;
}

std::optional<std::vector<RigaMatrice>> leggiRigheMatrice(const QString &percorso,
                                                          const RecordMatrice &record)
{
    if (record.colonne < 1 || record.tipoGiocata < 1 || record.tipoGiocata > lunghezzaRigaMatrice)
        return std::nullopt;
    QFile file;
    if (apriFileRegolare(file, percorso, massimoRigheMatrice * lunghezzaRigaMatrice) !=
        EsitoFileRegolare::Aperto)
        return std::nullopt;
    const qint64 serve = qint64(record.colonne) * lunghezzaRigaMatrice;
    if (file.size() < serve)
        return std::nullopt;
    const QByteArray dati = file.read(serve);
    if (dati.size() != serve)
        return std::nullopt;
    std::vector<RigaMatrice> righe;
    righe.reserve(std::size_t(record.colonne));
    for (int r = 0; r < record.colonne; ++r) {
        const auto *b =
            reinterpret_cast<const uchar *>(dati.constData()) + qsizetype(r) * lunghezzaRigaMatrice;
        RigaMatrice riga(b, b + record.tipoGiocata);
        uint32_t viste = 0;
        for (uint8_t pos : riga) {
            if (pos < 1 || pos > record.numeri || pos > 20 || (viste & (1u << pos)) != 0)
                return std::nullopt;
            viste |= 1u << pos;
        }
        righe.push_back(std::move(riga));
    }
    return righe;
}
