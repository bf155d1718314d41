/*
 * Converts matrix indexes and matrix files between their stored bytes and records or rows. Reading
 * goes through a size limit first, then through a length check or rounding, and for rows through
 * rigaDa, which refuses the whole file on one bad position. Writing builds the complete content in
 * memory and hands it to salva in one piece, so a row that is too long is refused before the disk
 * is touched. matriciSuperate works on records already read and touches no file.
 */
#include "engine/riduzione/IndiceMatrici.h"

#include "core/Arrotonda.h"
#include "core/FileRegolare.h"
#include "core/SalvaFile.h"

#include <QFile>
#include <QtEndian>

#include <map>
#include <tuple>

QString nomeFileMatrice(uint8_t origine, int32_t id)
{
    return (origine == MatriceUtente ? QStringLiteral("NUT") : QStringLiteral("NQP")) + QString::number(id) +
           QStringLiteral(".MAT");
}

// The caller must supply 24 readable bytes; no length is checked here. Bytes 0-3 hold the id, 4-9
// the single-byte fields, 10-19 the condition and 20-23 the row count.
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
    r.condizione = QByteArray(dati + 10, lunghezzaCondizione);
    r.colonne = qFromLittleEndian<int32_t>(b + 20);
    return r;
}

QByteArray RecordMatrice::inByte() const
{
    QByteArray b(lunghezza, '\0');
    qToLittleEndian(id, b.data());
    b[4] = char(tipoGiocata);
    b[5] = char(estratti);
    b[6] = char(garanzia);
    b[7] = char(garanziaNumero);
    b[8] = char(numeri);
    b[9] = char(numeriCondizionati);
    // Cut first, then padded, so the text fills exactly 10 bytes and cannot run into the row count
    // at byte 20.
    const QByteArray testo = condizione.left(lunghezzaCondizione).leftJustified(lunghezzaCondizione, ' ');
    b.replace(10, lunghezzaCondizione, testo);
    qToLittleEndian(colonne, b.data() + 20);
    return b;
}

namespace {

// Far more matrices than a library ships or a user adds.
constexpr qint64 massimoMatrici = 1'000'000;
// The largest matrix over 20 positions has a row for each of the 184,756 sets of ten.
constexpr qint64 massimoRigheMatrice = 184756;

// The positions of one row, or nothing when one lies outside 1..numeri or repeats.
std::optional<RigaMatrice> rigaDa(const uchar *byte, int posizioni, int numeri)
{
    RigaMatrice riga(byte, byte + posizioni);
    uint32_t viste = 0;
    for (uint8_t pos : riga) {
        // The limit of 20 holds even when numeri is larger, and keeps the shift inside the 32 bits
        // of the mask. The range tests come first, so the shift is made only with a position
        // already checked.
        if (pos < 1 || pos > numeri || pos > 20 || (viste & (1u << pos)) != 0)
            return std::nullopt;
        viste |= 1u << pos;
    }
    return riga;
}

std::optional<std::vector<RigaMatrice>> righeDa(const QByteArray &dati, qsizetype quante, int posizioni,
                                                int numeri)
{
    std::vector<RigaMatrice> righe;
    righe.reserve(std::size_t(quante));
    const auto *inizio = reinterpret_cast<const uchar *>(dati.constData());
    for (qsizetype r = 0; r < quante; ++r) {
        // Rows start 15 bytes apart however few positions are used; the bytes after those are not
        // looked at.
        auto riga = rigaDa(inizio + r * lunghezzaRigaMatrice, posizioni, numeri);
        if (!riga)
            return std::nullopt;
        righe.push_back(std::move(*riga));
    }
    return righe;
}

} // namespace

std::optional<std::vector<RecordMatrice>> leggiIndiceMatrici(const QString &percorso,
                                                             ConteggioIndice conteggio)
{
    std::optional<QByteArray> dati = leggiFileRegolare(percorso, massimoMatrici * RecordMatrice::lunghezza);
    if (!dati)
        return std::nullopt;
    // Integer division drops a partial record at the end: 60 bytes count as 2 records.
    qsizetype quanti = dati->size() / RecordMatrice::lunghezza;
    if (conteggio == ConteggioIndice::ArrotondatoPari) {
        quanti = qsizetype(ArrotondaPari(double(dati->size()) / RecordMatrice::lunghezza));
        // Cuts or zero-fills the data to whole records, which the loop below relies on. 60 bytes
        // are 2.5 records, rounded to 2 and cut to 48; 36 bytes are 1.5, rounded to 2 and filled
        // up to 48.
        dati->resize(quanti * RecordMatrice::lunghezza, '\0');
    }
    std::vector<RecordMatrice> record;
    record.reserve(std::size_t(quanti));
    for (qsizetype i = 0; i < quanti; ++i)
        record.push_back(RecordMatrice::daByte(dati->constData() + i * RecordMatrice::lunghezza));
    return record;
}

namespace {

bool salva(const QString &percorso, const QByteArray &dati, QString *motivo)
{
    const EsitoSalvataggio esito = salvaFileIntero(percorso, dati);
    if (!esito && motivo)
        *motivo = esito.motivo();
    return esito.riuscito();
}

} // namespace

bool scriviIndiceMatrici(const QString &percorso, const std::vector<RecordMatrice> &record, QString *motivo)
{
    QByteArray dati;
    dati.reserve(qsizetype(record.size()) * RecordMatrice::lunghezza);
    for (const RecordMatrice &r : record)
        dati.append(r.inByte());
    return salva(percorso, dati, motivo);
}

std::optional<std::vector<RigaMatrice>> leggiRigheMatrice(const QString &percorso,
                                                          const RecordMatrice &record)
{
    // Checked before the file is opened: a row cannot use more positions than its 15 bytes, and a
    // matrix without rows counts as unreadable.
    if (record.colonne < 1 || record.tipoGiocata < 1 || record.tipoGiocata > lunghezzaRigaMatrice)
        return std::nullopt;
    QFile file;
    if (apriFileRegolare(file, percorso, massimoRigheMatrice * lunghezzaRigaMatrice) !=
        EsitoFileRegolare::Aperto)
        return std::nullopt;
    // Widened before multiplying, because a row count taken from the index could overflow 32 bits.
    const qint64 serve = qint64(record.colonne) * lunghezzaRigaMatrice;
    // A longer file is accepted, and only the rows the record states are read.
    if (file.size() < serve)
        return std::nullopt;
    const QByteArray dati = file.read(serve);
    if (dati.size() != serve)
        return std::nullopt;
    return righeDa(dati, record.colonne, record.tipoGiocata, record.numeri);
}

RigheMatriceLette leggiTutteLeRigheMatrice(const QString &percorso, int posizioni, int numeri)
{
    RigheMatriceLette letta;
    const std::optional<QByteArray> dati =
        leggiFileRegolare(percorso, massimoRigheMatrice * lunghezzaRigaMatrice);
    if (!dati) {
        letta.errore = ErroreRigheMatrice::NonApribile;
        return letta;
    }
    std::optional<std::vector<RigaMatrice>> righe;
    // The row count comes from the length alone, so it must divide evenly: 30 bytes are 2 rows, 20
    // bytes are damaged. When a test fails righe stays empty and falls into the same error as a
    // bad position.
    if (posizioni >= 0 && posizioni <= lunghezzaRigaMatrice && dati->size() % lunghezzaRigaMatrice == 0)
        righe = righeDa(*dati, dati->size() / lunghezzaRigaMatrice, posizioni, numeri);
    if (!righe)
        letta.errore = ErroreRigheMatrice::Danneggiato;
    else
        letta.righe = std::move(*righe);
    return letta;
}

bool scriviRigheMatrice(const QString &percorso, const std::vector<RigaMatrice> &righe, QString *motivo)
{
    QByteArray dati;
    dati.reserve(qsizetype(righe.size()) * lunghezzaRigaMatrice);
    for (const RigaMatrice &riga : righe) {
        // One row too long abandons the save, leaving the existing file as it was.
        if (riga.size() > std::size_t(lunghezzaRigaMatrice)) {
            if (motivo)
                *motivo = QStringLiteral("Una colonna ha più di %1 numeri.").arg(lunghezzaRigaMatrice);
            return false;
        }
        // Starts as zeros, so the bytes after a short row's positions are defined.
        QByteArray record(lunghezzaRigaMatrice, '\0');
        std::copy(riga.begin(), riga.end(), record.begin());
        dati.append(record);
    }
    return salva(percorso, dati, motivo);
}

std::vector<bool> matriciSuperate(const std::vector<RecordMatrice> &indice)
{
    // Every record of a request but its best one is replaced: one pass finds each request's best,
    // so an index of any size costs no more than sorting it.
    using Richiesta = std::tuple<uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, QByteArray>;
    // Maps each request to the position of its best record so far. The id is not part of the key,
    // so matrices with different ids compete when all else is equal, condition bytes included.
    std::map<Richiesta, std::size_t> migliore;
    for (std::size_t i = 0; i < indice.size(); ++i) {
        const RecordMatrice &r = indice[i];
        const auto [posto, nuova] =
            migliore.try_emplace(Richiesta(r.tipoGiocata, r.estratti, r.garanzia, r.garanziaNumero, r.numeri,
                                           r.numeriCondizionati, r.condizione),
                                 i);
        // The equal case lets the later record win: rows of 30, 28 and 28 for one request leave
        // the third as best.
        if (!nuova && r.colonne <= indice[posto->second].colonne)
            posto->second = i;
    }
    // Everything starts as replaced and only the winners are cleared, so a request with a single
    // record is never marked.
    std::vector<bool> superate(indice.size(), true);
    for (const auto &voce : migliore)
        superate[voce.second] = false;
    return superate;
}
