/*
 * Reads the archive's binary files from the folder in gArchivioPath and turns them into tables in
 * memory. The rankings load fixed-size records into a table whose rows count from 1, then sort it
 * by one column; a failed load shows a message and gives a blank table. The draw history is read
 * by LeggiStorico, which picks a window of records and can join a second file holding one byte per
 * draw. It reports failure through an error code, which descrizioneErroreStorico turns into text.
 * CaricaStorico builds on it to hand out two parallel arrays, newest draw first.
 */
#include "core/StatisticheArchivio.h"

#include "core/Arrotonda.h"
#include "core/FileRegolare.h"
#include "core/Globali.h"
#include "core/Prompter.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <optional>

namespace {

constexpr qint64 byteStatistica = 16;
constexpr qint64 byteStorico = 36;

QString percorsoArchivio(const QString &file)
{
    return QDir(gArchivioPath).filePath(file);
}

int32_t intero(const char *p)
{
    return qFromLittleEndian<int32_t>(p);
}

// Gives nothing on a short read or on a float that has no rounded value, so a table is never
// partly filled. Row 0 stays unused, so that the row index equals the record's ordinal.
std::optional<Classifica> leggiStatistiche(const QString &file, int righe)
{
    // The builder writes exactly the records of the numbers or pairs.
    QFile f;
    if (apriFileRegolare(f, percorsoArchivio(file), righe * byteStatistica) != EsitoFileRegolare::Aperto)
        return std::nullopt;
    const QByteArray byte = f.read(righe * byteStatistica);
    if (byte.size() != righe * byteStatistica)
        return std::nullopt;
    Classifica c(std::size_t(righe) + 1);
    for (int r = 1; r <= righe; ++r) {
        const char *record = byte.constData() + (r - 1) * byteStatistica;
        const std::optional<int32_t> cicloIntero =
            ArrotondaPariInt32(double(qFromLittleEndian<float>(record + 12)));
        if (!cicloIntero)
            return std::nullopt;
        // The file's second and third integers change places: column 2 comes from offset 8 and
        // column 3 from offset 4. The sort columns chosen by the callers count on this order.
        c[std::size_t(r)] = {r, intero(record), intero(record + 8), intero(record + 4), *cicloIntero};
    }
    return c;
}

} // namespace

// Exchange sort over rows 1 to `quante`; rows after those are neither compared nor moved. The
// table must hold at least row 0, since size() - 1 is unsigned. Equal values can change order:
// ascending 5a, 5b, 3 becomes 3, 5b, 5a.
void OrdinaClassifica(Classifica &c, int colonna, bool decrescente, std::size_t quante)
{
    const std::size_t righe = std::min(quante, c.size() - 1);
    for (std::size_t i = 1; i < righe; ++i)
        for (std::size_t j = i + 1; j <= righe; ++j) {
            const int32_t a = c[i][std::size_t(colonna)];
            const int32_t b = c[j][std::size_t(colonna)];
            if (decrescente ? a < b : a > b)
                std::swap(c[i], c[j]);
        }
}

namespace {

Classifica classifica(const QString &file, int righe, int colonna, bool decrescente)
{
    std::optional<Classifica> c = leggiStatistiche(file, righe);
    if (!c) {
        Prompter::get().messaggio(QStringLiteral("Impossibile leggere gli archivi."), Prompter::SoloOk,
                                  Prompter::Critico, QStringLiteral("Errore!"));
        // Same size as a loaded table, so that callers can still index rows 1 to `righe`.
        return Classifica(std::size_t(righe) + 1);
    }
    OrdinaClassifica(*c, colonna, decrescente, std::size_t(righe));
    return *c;
}

} // namespace

QStringList FileStatistiche()
{
    return {QStringLiteral("Ambate.dat"),  QStringLiteral("Ambi.dat"),     QStringLiteral("Pari.dat"),
            QStringLiteral("Dispari.dat"), QStringLiteral("Cons.dat"),     QStringLiteral("Somma.dat"),
            QStringLiteral("Storico.dat"), QStringLiteral("StoricoN.dat"), QStringLiteral("Numerone.dat")};
}

Classifica ClassificaAmbateDecrescente()
{
    return classifica(QStringLiteral("Ambate.dat"), 20, 1, true);
}

Classifica ClassificaAmbateCrescente()
{
    return classifica(QStringLiteral("Ambate.dat"), 20, 2, false);
}

Classifica ClassificaAmbiCrescente()
{
    // 190 is the number of pairs among 20 numbers: 20 * 19 / 2.
    return classifica(QStringLiteral("Ambi.dat"), 190, 2, false);
}

Classifica ClassificaAmbiDecrescente()
{
    return classifica(QStringLiteral("Ambi.dat"), 190, 1, true);
}

// A negative `ultime` or `primaDi` sets no limit. The records come back in file order, and on
// failure the list is empty.
StoricoLetto LeggiStorico(bool conNumeroni, int32_t ultime, int32_t primaDi)
{
    StoricoLetto letto;
    const auto fallito = [&letto](ErroreStorico errore) {
        letto.errore = errore;
        letto.estrazioni.clear();
        return letto;
    };
    QFile storico;
    if (apriFileRegolare(storico, percorsoArchivio(QStringLiteral("Storico.dat")),
                         EstrazioniMassimeArchivio * byteStorico) != EsitoFileRegolare::Aperto)
        return fallito(ErroreStorico::StoricoMancante);
    const qint64 totale = storico.size() / byteStorico;
    // With 1000 records, `primaDi` 900 and `ultime` 100, `fine` is 900, `n` 100 and `primo` 800:
    // records 800 to 899 are read.
    const qint64 fine = primaDi < 0 ? totale : std::min<qint64>(totale, primaDi);
    const qint64 n = ultime < 0 ? fine : std::min<qint64>(fine, ultime);
    const qint64 primo = fine - n;
    QByteArray numeroni;
    if (conNumeroni) {
        QFile fileNumeroni;
        if (apriFileRegolare(fileNumeroni, percorsoArchivio(QStringLiteral("StoricoN.dat")),
                             EstrazioniMassimeArchivio) != EsitoFileRegolare::Aperto)
            return fallito(ErroreStorico::NumeroniMancanti);
        // Compared with the whole history, not with the window: the files are matched by position
        // alone, so one draw more or less would pair bytes with the wrong draws.
        if (fileNumeroni.size() != totale)
            return fallito(ErroreStorico::ConteggiDiversi);
        if (!fileNumeroni.seek(primo))
            return fallito(ErroreStorico::Lettura);
        numeroni = fileNumeroni.read(n);
        if (numeroni.size() != n)
            return fallito(ErroreStorico::Lettura);
    }
    if (!storico.seek(primo * byteStorico))
        return fallito(ErroreStorico::Lettura);
    const QByteArray byte = storico.read(n * byteStorico);
    if (byte.size() != n * byteStorico)
        return fallito(ErroreStorico::Lettura);
    letto.estrazioni.resize(std::size_t(n));
    for (qint64 k = 0; k < n; ++k) {
        const char *record = byte.constData() + k * byteStorico;
        RecordStorico &r = letto.estrazioni[std::size_t(k)];
        // Only the low ten bits are kept, whatever the upper six hold.
        r.Parola1 = qFromLittleEndian<uint16_t>(record) & 0x03FF;
        r.Parola2 = qFromLittleEndian<uint16_t>(record + 2) & 0x03FF;
        r.Vincita10 = qFromLittleEndian<float>(record + 4);
        r.Vincita9 = qFromLittleEndian<float>(record + 8);
        r.Vincita8 = qFromLittleEndian<float>(record + 12);
        r.Vincita7 = qFromLittleEndian<float>(record + 16);
        r.Vincita9Piu = qFromLittleEndian<float>(record + 24);
        r.Vincita8Piu = qFromLittleEndian<float>(record + 28);
        r.Vincita7Piu = qFromLittleEndian<float>(record + 32);
        if (conNumeroni)
            r.Numerone = uint8_t(numeroni[k]);
    }
    return letto;
}

QString descrizioneErroreStorico(ErroreStorico errore)
{
    switch (errore) {
    case ErroreStorico::Nessuno: return {};
    case ErroreStorico::StoricoMancante: return QStringLiteral("Impossibile aprire il file Storico.dat.");
    case ErroreStorico::NumeroniMancanti: return QStringLiteral("Impossibile aprire il file StoricoN.dat.");
    case ErroreStorico::ConteggiDiversi:
        return QStringLiteral(
            "I file Storico.dat e StoricoN.dat non contengono lo stesso numero di concorsi.");
    // Leaves the switch for the general text below, which also serves a value outside the
    // enumeration.
    case ErroreStorico::Lettura: break;
    }
    return QStringLiteral("Errore di lettura degli archivi.");
}

// Returns 0 for an empty history and for a failed read alike, leaving both vectors as they were.
// Otherwise they get n + 1 entries, with a zero at index 0.
int32_t CaricaStorico(std::vector<uint16_t> &primeParole, std::vector<uint16_t> &secondeParole)
{
    const StoricoLetto storico = LeggiStorico(false, EstrazioniStoricoFiltro);
    const auto n = int32_t(storico.estrazioni.size());
    if (n == 0)
        return 0;
    primeParole.assign(std::size_t(n) + 1, 0);
    secondeParole.assign(std::size_t(n) + 1, 0);
    // The newest draws are the last records of the file.
    for (int32_t k = 1; k <= n; ++k) {
        // With n = 3, k = 1 takes record 2 and k = 3 takes record 0.
        const RecordStorico &r = storico.estrazioni[std::size_t(n - k)];
        primeParole[std::size_t(k)] = r.Parola1;
        secondeParole[std::size_t(k)] = r.Parola2;
    }
    return n;
}

// Capped by the same limit CaricaStorico uses, so that the count agrees with what it loads; 0 when
// the file cannot be opened.
int32_t NumeroEstrazioniStorico()
{
    QFile f;
    if (apriFileRegolare(f, percorsoArchivio(QStringLiteral("Storico.dat")),
                         EstrazioniMassimeArchivio * byteStorico) != EsitoFileRegolare::Aperto)
        return 0;
    // A record cut short at the end is no draw.
    return int32_t(std::min<qint64>(f.size() / byteStorico, EstrazioniStoricoFiltro));
}
