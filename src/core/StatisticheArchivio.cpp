#include "core/StatisticheArchivio.h"

#include "core/Arrotonda.h"
#include "core/FileRegolare.h"
#include "core/Globali.h"
#include "core/Prompter.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <optional>

namespace {

constexpr qint64 byteStatistica = 16;
constexpr qint64 byteStorico = 36;
constexpr int32_t massimoStorico = 30000;

QString percorsoArchivio(const QString &file)
{
    return QDir(gArchivioPath).filePath(file);
}

int32_t intero(const char *p)
{
    return qFromLittleEndian<int32_t>(p);
}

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
        c[std::size_t(r)] = {r, intero(record), intero(record + 8), intero(record + 4), *cicloIntero};
    }
    return c;
}

} // namespace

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
        return Classifica(std::size_t(righe) + 1);
    }
    OrdinaClassifica(*c, colonna, decrescente, std::size_t(righe));
    return *c;
}

// The draws that will be loaded and the draws in the file; nullopt when the file cannot be read.
struct ConteggioStorico
{
    int32_t caricate;
    qint64 totale;
};

std::optional<ConteggioStorico> contaStorico(QFile &f)
{
    if (apriFileRegolare(f, percorsoArchivio(QStringLiteral("Storico.dat")),
                         EstrazioniMassimeArchivio * byteStorico) != EsitoFileRegolare::Aperto)
        return std::nullopt;
    // A record cut short at the end is no draw.
    const qint64 totale = f.size() / byteStorico;
    return ConteggioStorico{int32_t(std::min<qint64>(totale, massimoStorico)), totale};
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
    return classifica(QStringLiteral("Ambi.dat"), 190, 2, false);
}

Classifica ClassificaAmbiDecrescente()
{
    return classifica(QStringLiteral("Ambi.dat"), 190, 1, true);
}

int32_t CaricaStorico(std::vector<uint16_t> &primeParole, std::vector<uint16_t> &secondeParole)
{
    QFile f;
    const std::optional<ConteggioStorico> conta = contaStorico(f);
    if (!conta || conta->caricate == 0)
        return 0;
    const int32_t n = conta->caricate;
    // The newest draws are the last records of the file.
    if (!f.seek((conta->totale - n) * byteStorico))
        return 0;
    const QByteArray byte = f.read(n * byteStorico);
    if (byte.size() != n * byteStorico)
        return 0;
    primeParole.assign(std::size_t(n) + 1, 0);
    secondeParole.assign(std::size_t(n) + 1, 0);
    for (int32_t k = 1; k <= n; ++k) {
        const char *record = byte.constData() + (n - k) * byteStorico;
        primeParole[std::size_t(k)] = qFromLittleEndian<uint16_t>(record) & 0x03FF;
        secondeParole[std::size_t(k)] = qFromLittleEndian<uint16_t>(record + 2) & 0x03FF;
    }
    return n;
}

int32_t NumeroEstrazioniStorico()
{
    QFile f;
    const std::optional<ConteggioStorico> conta = contaStorico(f);
    return conta ? conta->caricate : 0;
}
