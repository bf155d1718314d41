/*
 * Reads a file of 4-byte column records, with or without a 12-byte trailer, in blocks or whole.
 * apri derives the number of columns from the file length and decodes the trailer; prossime then
 * hands out the columns in order, keeping its place in m_lette. leggiFileColonne drives the two to
 * fill one result, and turns failures into an error with no columns.
 */
#include "model/LettoreFileColonne.h"

#include "core/Arrotonda.h"
#include "core/FileRegolare.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <new>
#include <optional>

namespace {

constexpr int RecordCoda = 3;

// Bytes [inizio, inizio + quanti) of the file; those outside it read as 0.
std::optional<QByteArray> leggiBytes(QFile &file, int64_t inizio, int64_t quanti)
{
    // The buffer starts as zeros and only the part inside the file is read over it. For 12 bytes
    // from -4 in a file of 8, da is 0 and a is 8: the 8 bytes land at offset 4 and the first four
    // stay 0.
    QByteArray bytes(qsizetype(quanti), '\0');
    const int64_t da = std::max<int64_t>(inizio, 0);
    const int64_t a = std::min<int64_t>(inizio + quanti, file.size());
    if (da >= a)
        return bytes;
    if (!file.seek(da))
        return std::nullopt;
    const int64_t letti = file.read(bytes.data() + (da - inizio), a - da);
    if (letti < 0 || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// The column records before the trailer, negative when the file cannot hold the trailer.
std::optional<int64_t> contaColonne(int64_t lunghezza, int coda, ConteggioRecord conteggio)
{
    // The modes differ on a partial record. With 22 bytes (5.5 records), a trailer of 3 and ties
    // going to even, the first gives 6 - 3 = 3, the second rounds 2.5 to 2, Troncato gives 5 - 3 =
    // 2 and Esatto refuses.
    const double record = double(lunghezza) / 4.0;
    switch (conteggio) {
    case ConteggioRecord::ArrotondatoPari: return int64_t(ArrotondaPari(record)) - coda;
    case ConteggioRecord::ColonneArrotondatePari: return int64_t(ArrotondaPari(record - coda));
    case ConteggioRecord::Troncato: return lunghezza / 4 - coda;
    case ConteggioRecord::Esatto:
        if (lunghezza % 4 != 0)
            return std::nullopt;
        return lunghezza / 4 - coda;
    }
    return std::nullopt;
}

bool troppoCorto(int64_t colonne, int coda, ConteggioRecord conteggio)
{
    // This mode lets the count go down to -2 with a trailer of 3; the trailer then begins before
    // the file and its missing bytes read as 0.
    if (conteggio == ConteggioRecord::ColonneArrotondatePari)
        return coda > 0 && colonne + coda < 1;
    return colonne < 0;
}

CodaFileColonne codaDa(const QByteArray &b)
{
    const auto *d = reinterpret_cast<const uchar *>(b.constData());
    CodaFileColonne c;
    // Bits outside mascheraNumeri are dropped, as for the columns. The fields are little-endian on
    // any host.
    c.pronostico = qFromLittleEndian<uint32_t>(d) & mascheraNumeri;
    c.colonneSingole = qFromLittleEndian<int32_t>(d + 4);
    c.vinciCon = d[8];
    c.volte = d[9];
    c.flagAccorpamento = d[10];
    c.numerone = d[11];
    return c;
}

ErroreFileColonne erroreApertura(EsitoFileRegolare esito)
{
    return esito == EsitoFileRegolare::Mancante ? ErroreFileColonne::Mancante
                                                : ErroreFileColonne::NonApribile;
}

FileColonneLetto fallito(ErroreFileColonne errore)
{
    FileColonneLetto f;
    f.errore = errore;
    return f;
}

} // namespace

ErroreFileColonne LettoreFileColonne::apri(const QString &percorso, const OpzioniLetturaColonne &opzioni)
{
    // Clearing everything first lets the reader be reused, and after a failed opening prossime
    // finds no columns.
    m_file.close();
    m_coda = CodaFileColonne{};
    m_colonne = 0;
    m_lette = 0;
    const EsitoFileRegolare esito = apriFileRegolare(m_file, percorso, DimensioneMassimaFileColonne);
    if (esito != EsitoFileRegolare::Aperto)
        return erroreApertura(esito);
    const int coda = opzioni.conCoda ? RecordCoda : 0;
    const std::optional<int64_t> conteggio = contaColonne(m_file.size(), coda, opzioni.conteggio);
    if (!conteggio)
        return ErroreFileColonne::LunghezzaNonValida;
    if (troppoCorto(*conteggio, coda, opzioni.conteggio))
        return ErroreFileColonne::TroppoCorto;
    if (opzioni.conCoda) {
        const std::optional<QByteArray> b = leggiBytes(m_file, *conteggio * 4, RecordCoda * 4);
        if (!b)
            return ErroreFileColonne::Lettura;
        m_coda = codaDa(*b);
    }
    m_colonne = std::max<int64_t>(*conteggio, 0);
    // A negative count becomes 0 only now, because the trailer's position needed it as it was. The
    // count in the trailer data is set after codaDa, which replaces the whole structure, and is
    // capped at 32 bits.
    m_coda.numeroColonne = int32_t(std::min<int64_t>(m_colonne, std::numeric_limits<int32_t>::max()));
    return ErroreFileColonne::Nessuno;
}

bool LettoreFileColonne::prossime(std::vector<Colonna> &blocco, std::size_t massimo)
{
    blocco.clear();
    const int64_t quante = std::min<int64_t>(int64_t(massimo), m_colonne - m_lette);
    // The end of the columns is an empty block with true; false means a failed read, which leaves
    // m_lette where it was.
    if (quante <= 0)
        return true;
    const std::optional<QByteArray> b = leggiBytes(m_file, m_lette * 4, quante * 4);
    if (!b)
        return false;
    const auto *d = reinterpret_cast<const uchar *>(b->constData());
    blocco.reserve(std::size_t(quante));
    for (int64_t r = 0; r < quante; ++r)
        blocco.push_back(qFromLittleEndian<uint32_t>(d + r * 4) & mascheraNumeri);
    m_lette += quante;
    return true;
}

FileColonneLetto leggiFileColonne(const QString &percorso, const OpzioniLetturaColonne &opzioni)
{
    LettoreFileColonne lettore;
    const ErroreFileColonne errore = lettore.apri(percorso, opzioni);
    if (errore != ErroreFileColonne::Nessuno)
        return fallito(errore);
    FileColonneLetto letto;
    letto.coda = lettore.coda();
    // Returning before the limit is tested lets a caller get the trailer of a file with too many
    // columns.
    if (opzioni.soloCoda || lettore.colonne() == 0)
        return letto;
    // The limit applies to the columns in the file, even if primeColonne asks for fewer.
    if (lettore.colonne() > opzioni.massimoColonne)
        return fallito(ErroreFileColonne::TroppeColonne);
    // A negative primeColonne counts as 0, so no column is read.
    const int64_t quante = std::min(lettore.colonne(), std::max<int64_t>(opzioni.primeColonne, 0));
    try {
        letto.colonne.reserve(std::size_t(quante));
        std::vector<Colonna> blocco;
        while (int64_t(letto.colonne.size()) < quante) {
            // The last request is cut to what is missing, so the result does not exceed quante.
            const auto mancano = std::size_t(quante - int64_t(letto.colonne.size()));
            if (!lettore.prossime(blocco, std::min(mancano, LettoreFileColonne::RecordPerBlocco)))
                return fallito(ErroreFileColonne::Lettura);
            letto.colonne.insert(letto.colonne.end(), blocco.begin(), blocco.end());
        }
    } catch (const std::bad_alloc &) {
        // A file of more columns than memory holds is refused like one the caller cannot use.
        return fallito(ErroreFileColonne::TroppeColonne);
    }
    return letto;
}

QString descrizioneErrore(ErroreFileColonne errore)
{
    switch (errore) {
    case ErroreFileColonne::Nessuno: return {};
    case ErroreFileColonne::Mancante: return QStringLiteral("Impossibile trovare il file.");
    case ErroreFileColonne::NonApribile: return QStringLiteral("Impossibile aprire il file.");
    case ErroreFileColonne::TroppoCorto: return QStringLiteral("Numero di record non valido.");
    case ErroreFileColonne::LunghezzaNonValida: return QStringLiteral("Lunghezza del file non valida.");
    case ErroreFileColonne::TroppeColonne: return QStringLiteral("Il file contiene troppe colonne.");
    // Leaves the switch for the general text below, which also covers a value outside the
    // enumeration.
    case ErroreFileColonne::Lettura: break;
    }
    return QStringLiteral("Errore di lettura del file.");
}
