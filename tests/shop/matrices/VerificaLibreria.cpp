/*
 * Checks a matrix folder against its plan and gathers the faults as text. The plan is read first,
 * since everything else is compared with it; then come the stamp, the index as a whole and the
 * order of its records. Last, each planned matrix has its index record checked, and when that
 * holds, its file is read row by row into bit masks and searched for a set of positions that no
 * row covers. An unreadable plan or a malformed index ends the check early, while other faults are
 * added and the work goes on.
 */
#include "VerificaLibreria.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <bit>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

// One line of the plan, with the fields in the order in which they are written there.
struct Pianificata
{
    long long id, n, k, m, t, vincite, fisse, obiettivo;
};

// No value means that the file could not be opened; an empty file gives an empty array, which the
// callers judge by its size.
std::optional<QByteArray> contenuto(const QString &percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

// Reads four bytes from the lowest up, so 01 02 00 00 gives 513. The final cast keeps the sign:
// four FF bytes give -1. The caller must ensure that four bytes exist at the offset.
long long intero32(const QByteArray &b, qsizetype da)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | uint8_t(b[da + i]);
    return int32_t(v);
}

// Every set of m out of 1..n (bits 0..n-1) meets some row in t or more positions.
std::optional<uint32_t> primoScoperto(const std::vector<uint32_t> &righe, int n, int m, int t)
{
    // There is no set of m positions to cover when m is above n, so nothing can be uncovered.
    if (m > n)
        return std::nullopt;
    std::size_t ultima = 0;
    // Sets are visited in ascending numeric order, starting from the m lowest bits. The 64-bit
    // counter lets the limit be formed even for n = 32, the most a row mask can hold.
    for (uint64_t s = (uint64_t(1) << m) - 1; s < (uint64_t(1) << n);) {
        // Neighbouring sets tend to be covered by the same row: the scan starts from the last
        // row that covered and goes round all of them.
        bool coperto = false;
        for (std::size_t i = 0; i < righe.size() && !coperto; ++i) {
            // Wraps round the list: with 3 rows and the last hit at index 2, the order tried is 2,
            // 0, 1.
            const std::size_t j = ultima + i < righe.size() ? ultima + i : ultima + i - righe.size();
            if (std::popcount(righe[j] & uint32_t(s)) >= t) {
                ultima = j;
                coperto = true;
            }
        }
        if (!coperto)
            return uint32_t(s);
        // With m = 0 the empty set is the sole one, and going on would divide by a lowest bit of
        // 0.
        if (s == 0)
            break;
        // Steps to the next larger number with the same count of ones. From 0110 the lowest bit is
        // 2 and the sum 1000; their leftover ones move to the bottom, giving 1001.
        const uint64_t basso = s & (~s + 1);
        const uint64_t somma = s + basso;
        s = (((somma ^ s) >> 2) / basso) | somma;
    }
    return std::nullopt;
}

// Bit 0 is position 1, so the mask 1001 is written as "1 4".
QString posizioni(uint32_t s)
{
    QStringList p;
    for (int i = 0; i < 32; ++i)
        if (s & (uint32_t(1) << i))
            p << QString::number(i + 1);
    return p.join(QLatin1Char(' '));
}

void verificaMatrice(const QString &cartella, const Pianificata &v, long long colonne, QStringList &errori)
{
    const QString nome = QStringLiteral("NQP%1.MAT").arg(v.id);
    const auto dati = contenuto(QDir(cartella).filePath(nome));
    if (!dati) {
        errori << nome + QStringLiteral(": manca");
        return;
    }
    // The exact size is checked before any row is read, which keeps the indexing below within the
    // data.
    if (dati->size() != 15 * colonne) {
        errori << nome + QStringLiteral(": %1 byte, attesi 15 x %2").arg(dati->size()).arg(colonne);
        return;
    }
    std::vector<uint32_t> righe;
    for (long long r = 0; r < colonne; ++r) {
        uint32_t riga = 0;
        int precedente = 0;
        for (int j = 0; j < 15; ++j) {
            const int p = uint8_t((*dati)[qsizetype(r * 15 + j)]);
            // Starting from 0, the strict comparison demands positions of at least 1, ascending
            // and without repeats. With k = 3 and n = 11, the row 1 4 11 followed by twelve zeros
            // passes, while 1 4 4 fails at its third byte.
            const bool buona = j < v.k ? (p > precedente && p <= v.n) : p == 0;
            if (!buona) {
                errori << nome + QStringLiteral(": riga %1, byte %2 vale %3").arg(r + 1).arg(j + 1).arg(p);
                return;
            }
            if (j < v.k)
                riga |= uint32_t(1) << (p - 1);
            precedente = p;
        }
        righe.push_back(riga);
    }
    // The search runs once all the rows are known to be well formed, and reports the first
    // uncovered set it meets.
    if (const auto s = primoScoperto(righe, int(v.n), int(v.m), int(v.t)))
        errori << nome + QStringLiteral(": nessuna riga ha %1 punti con %2").arg(v.t).arg(posizioni(*s));
}

// The plan is taken whole or not at all: one bad line gives no value, because a partial plan would
// make good matrices look superfluous.
std::optional<std::vector<Pianificata>> leggiPiano(const QString &percorso, QStringList &errori)
{
    const auto testo = contenuto(percorso);
    if (!testo) {
        errori << percorso + QStringLiteral(": manca");
        return std::nullopt;
    }
    std::vector<Pianificata> piano;
    const QList<QByteArray> righe = testo->split('\n');
    for (qsizetype i = 0; i < righe.size(); ++i) {
        // Runs of blanks, tabs and a trailing carriage return collapse here, so the split on
        // single spaces yields exactly the fields.
        const QByteArray riga = righe[i].simplified();
        if (riga.isEmpty() || riga.startsWith('#'))
            continue;
        const QList<QByteArray> campi = riga.split(' ');
        long long x[8] = {};
        // A wrong field count skips the conversion, and the first field that is not a number stops
        // it.
        bool ok = campi.size() == 8;
        for (qsizetype c = 0; ok && c < 8; ++c)
            x[c] = campi[c].toLongLong(&ok);
        if (!ok) {
            errori << percorso + QStringLiteral(": riga %1 illeggibile").arg(i + 1);
            return std::nullopt;
        }
        piano.push_back({x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7]});
    }
    return piano;
}

// The automatic catalogue lists the matrices in the installed index's order, and a saved
// automatic system names its rows by position: the index must follow the plan line by line.
// Records the plan lacks, and planned matrices the index lacks, are faults of their own; the
// order is that of the rest.
void verificaOrdine(const QByteArray &indice, const std::vector<Pianificata> &piano, QStringList &errori)
{
    std::set<long long> pianificati;
    for (const Pianificata &v : piano)
        pianificati.insert(v.id);
    // Records whose ID is not in the plan are left out, but record numbers still count them, so a
    // message points at the real place in the index.
    std::vector<std::pair<long long, qsizetype>> presenti; // ID, record number from 1
    std::set<long long> nellIndice;
    for (qsizetype o = 0; o < indice.size(); o += 24) {
        const long long id = intero32(indice, o);
        nellIndice.insert(id);
        if (pianificati.count(id))
            presenti.emplace_back(id, o / 24 + 1);
    }
    // Walks the plan beside the index. With plan 5, 7, 9 and index 5, 9, the absent 7 is skipped
    // and the order is good. With index 9, 5, 7 the first record is reported, as 5 was due.
    auto atteso = piano.begin();
    for (const auto &[id, numero] : presenti) {
        while (atteso != piano.end() && !nellIndice.count(atteso->id))
            ++atteso;
        // Repeated IDs can use up the plan before the records end; the caller has already reported
        // them.
        if (atteso == piano.end())
            return;
        // One report is enough, because a single displaced record puts those after it out of step
        // too.
        if (id != atteso->id) {
            errori << QStringLiteral(
                          "QPNumeri.DSC: il record %1 è l'ID %2, nell'ordine del piano viene l'ID %3")
                          .arg(numero)
                          .arg(id)
                          .arg(atteso->id);
            return;
        }
        ++atteso;
    }
}

} // namespace

QStringList VerificaLibreria(const QString &pianoPath, const QString &cartella)
{
    QStringList errori;
    const auto piano = leggiPiano(pianoPath, errori);
    if (!piano)
        return errori;

    const auto timbro = contenuto(QDir(cartella).filePath(QStringLiteral("QPNumeri.ver")));
    bool timbroBuono = false;
    // The text must end with a newline. A conversion that fails gives 0, so the one comparison
    // rejects both bad text and numbers that are too small.
    if (timbro && timbro->endsWith('\n'))
        timbroBuono = timbro->chopped(1).toLongLong() > 0;
    if (!timbroBuono)
        errori << QStringLiteral("QPNumeri.ver: manca o non è un numero maggiore di 0");

    const auto indice = contenuto(QDir(cartella).filePath(QStringLiteral("QPNumeri.DSC")));
    // Whole records are required before going on, since the loops below read at fixed offsets in
    // steps of 24.
    if (!indice || indice->size() % 24 != 0) {
        errori << QStringLiteral("QPNumeri.DSC: manca o non è fatto di record di 24 byte");
        return errori;
    }
    std::map<long long, qsizetype> record; // ID -> offset
    for (qsizetype o = 0; o < indice->size(); o += 24) {
        const long long id = intero32(*indice, o);
        // On a repeated ID the map keeps the first record, and that is the one compared with the
        // plan.
        if (!record.emplace(id, o).second)
            errori << QStringLiteral("QPNumeri.DSC: l'ID %1 compare due volte").arg(id);
    }
    if (record.size() != piano->size())
        errori << QStringLiteral("QPNumeri.DSC: %1 record per %2 matrici pianificate")
                      .arg(indice->size() / 24)
                      .arg(piano->size());
    verificaOrdine(*indice, *piano, errori);

    for (const Pianificata &v : *piano) {
        const auto trovato = record.find(v.id);
        if (trovato == record.end()) {
            errori << QStringLiteral("QPNumeri.DSC: manca l'ID %1").arg(v.id);
            continue;
        }
        const QByteArray r = indice->mid(trovato->second, 24);
        const long long colonne = intero32(r, 20);
        // Bytes 4 to 9 of the record, in this order; the closing 0 is the count of conditioned
        // numbers. Bytes 10 to 19, the condition, must be spaces, and the row count fills bytes 20
        // to 23.
        const long long attesi[] = {v.k, v.m, v.t, v.vincite, v.n, 0};
        bool campiBuoni = r.mid(10, 10) == QByteArray(10, ' ');
        for (int c = 0; c < 6; ++c)
            campiBuoni = campiBuoni && uint8_t(r[4 + c]) == attesi[c];
        if (!campiBuoni) {
            errori << QStringLiteral("QPNumeri.DSC: i campi dell'ID %1 non sono quelli del piano").arg(v.id);
            continue;
        }
        // Fewer rows than the target are welcome, none or more are a fault. The file is opened
        // after this check, so the count handed on is positive.
        if (colonne < 1 || colonne > v.obiettivo) {
            errori << QStringLiteral("QPNumeri.DSC: l'ID %1 ha %2 righe, obiettivo %3")
                          .arg(v.id)
                          .arg(colonne)
                          .arg(v.obiettivo);
            continue;
        }
        verificaMatrice(cartella, v, colonne, errori);
    }
    return errori;
}
