#include "model/LettoreFileColonne.h"

#include "core/Arrotonda.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

constexpr int RecordCoda = 3;

// Bytes [inizio, inizio + quanti) of the file; those outside it read as 0.
std::optional<QByteArray> leggiBytes(QFile &file, int64_t inizio, int64_t quanti)
{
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
    if (conteggio == ConteggioRecord::ColonneArrotondatePari)
        return coda > 0 && colonne + coda < 1;
    return colonne < 0;
}

CodaFileColonne codaDa(const QByteArray &b)
{
    const auto *d = reinterpret_cast<const uchar *>(b.constData());
    CodaFileColonne c;
    c.pronostico = qFromLittleEndian<uint32_t>(d) & mascheraNumeri;
    c.colonneSingole = qFromLittleEndian<int32_t>(d + 4);
    c.vinciCon = d[8];
    c.volte = d[9];
    c.flagAccorpamento = d[10];
    c.numerone = d[11];
    return c;
}

FileColonneLetto fallito(ErroreFileColonne errore)
{
    FileColonneLetto f;
    f.errore = errore;
    return f;
}

} // namespace

FileColonneLetto leggiFileColonne(const QString &percorso, const OpzioniLetturaColonne &opzioni)
{
    const QFileInfo info(percorso);
    if (!info.exists())
        return fallito(ErroreFileColonne::Mancante);
    if (!info.isFile())
        return fallito(ErroreFileColonne::NonApribile);
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return fallito(ErroreFileColonne::NonApribile);
    const int coda = opzioni.conCoda ? RecordCoda : 0;
    const std::optional<int64_t> conteggio = contaColonne(file.size(), coda, opzioni.conteggio);
    if (!conteggio)
        return fallito(ErroreFileColonne::LunghezzaNonValida);
    if (troppoCorto(*conteggio, coda, opzioni.conteggio))
        return fallito(ErroreFileColonne::TroppoCorto);
    const int64_t colonne = std::max<int64_t>(*conteggio, 0);

    FileColonneLetto letto;
    if (opzioni.conCoda) {
        const std::optional<QByteArray> b = leggiBytes(file, *conteggio * 4, RecordCoda * 4);
        if (!b)
            return fallito(ErroreFileColonne::Lettura);
        letto.coda = codaDa(*b);
    }
    letto.coda.numeroColonne = int32_t(std::min<int64_t>(colonne, std::numeric_limits<int32_t>::max()));
    if (opzioni.soloCoda || colonne == 0)
        return letto;
    const std::optional<QByteArray> b = leggiBytes(file, 0, colonne * 4);
    if (!b)
        return fallito(ErroreFileColonne::Lettura);
    const auto *d = reinterpret_cast<const uchar *>(b->constData());
    letto.colonne.reserve(size_t(colonne));
    for (int64_t r = 0; r < colonne; ++r)
        letto.colonne.push_back(qFromLittleEndian<uint32_t>(d + r * 4) & mascheraNumeri);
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
    case ErroreFileColonne::Lettura: break;
    }
    return QStringLiteral("Errore di lettura del file.");
}
