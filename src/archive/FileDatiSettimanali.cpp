/*
 * Exports and imports the weekly data as a plain list of lines whose meaning depends on position
 * alone: draw number, date, 11 draw boxes, then for each picchetto its description and 20 weights.
 * Writer and reader must therefore walk the fields in the same order. Writing builds the whole
 * contents in memory before saving, while reading fills the copy as it goes and stops at the first
 * failure.
 */
#include "archive/FileDatiSettimanali.h"

#include "core/Arrotonda.h"
#include "core/DataBreve.h"
#include "core/FileRegolare.h"
#include "core/NumeroIniziale.h"
#include "core/SalvaFile.h"
#include "core/Testo1252.h"
#include "core/mkzFunzioniGeneriche.h"

#include <cmath>
#include <optional>

namespace {

// 1 number + 1 date + 11 boxes + 20 picchetti x (1 description + 20 weights) = 433. The reader
// finds a short file by running out of lines and ignores surplus ones, so this figure serves the
// message.
constexpr int righeFile = 433;
// Far more than 433 lines of numbers and picchetto names can take.
constexpr qint64 dimensioneMassima = 1024 * 1024;

QString numeroDecimale(double v)
{
    return QString::number(v, 'g', 15);
}

} // namespace

QString NomeFileDatiSettimanali(const QString &numero, const QDate &data)
{
    const double v = std::fabs(ArrotondaPari(NumeroIniziale(numero)));
    // Below 1e15 the value fits a qint64; larger ones are printed as doubles without decimals,
    // which avoids an overflowing conversion. Of the digits the last four are kept: 12345 gives
    // "2345", 7 gives "0007".
    const QString cifre = v < 1e15 ? QString::number(qint64(v)) : QString::number(v, 'f', 0);
    return QLatin1Char('C') + cifre.rightJustified(4, QLatin1Char('0')).right(4) +
           QStringLiteral("_%1_%2_%3")
               .arg(data.year(), 4, 10, QLatin1Char('0'))
               .arg(data.month(), 2, 10, QLatin1Char('0'))
               .arg(data.day(), 2, 10, QLatin1Char('0'));
}

EsitoSalvataggio ScriviFileDatiSettimanali(const QString &percorso, const CopiaDatiSettimanali &c)
{
    QByteArray contenuto;
    contenuto += rigaIn1252(c.numero);
    contenuto += rigaIn1252(testoDataBreve(c.data));
    // A box without a number in 1..20 still writes an empty line, since a missing one would shift
    // all that follow.
    for (const QString &casella : c.estrazione)
        contenuto += rigaIn1252(numeroDaTesto(casella) > 0 ? casella : QString());
    for (int p = 1; p <= CopiaDatiSettimanali::Picchetti; ++p) {
        contenuto += rigaIn1252(c.descrizioni[std::size_t(p)]);
        for (int n = 1; n <= 20; ++n) {
            const int peso = c.pesi[std::size_t(p)][std::size_t(n)];
            // A blank in the sign's place, one after the number.
            contenuto += rigaIn1252((peso < 0 ? QString() : QStringLiteral(" ")) + QString::number(peso) +
                                    QLatin1Char(' '));
        }
    }
    return salvaFileIntero(percorso, contenuto);
}

QString LeggiFileDatiSettimanali(const QString &percorso, CopiaDatiSettimanali &c)
{
    const std::optional<QByteArray> contenuto = leggiFileRegolare(percorso, dimensioneMassima);
    if (!contenuto)
        return QStringLiteral("Impossibile aprire il file <") + percorso + QStringLiteral(">.");
    const QStringList righe = righeDa1252(*contenuto);

    int indice = 0;
    // Moves indice past the line it returns, so afterwards indice is that line's number counted
    // from 1, as the weight message reports it.
    auto prossima = [&]() -> std::optional<QString> {
        if (indice >= righe.size())
            return std::nullopt;
        return righe[indice++];
    };
    const QString incompleto = QStringLiteral("Il file <") + percorso +
                               QStringLiteral("> è incompleto: i dati settimanali hanno ") +
                               QString::number(righeFile) + QStringLiteral(" righe.");

    std::optional<QString> riga = prossima();
    if (!riga)
        return incompleto;
    c.numero = senzaBlanchiEsterni(*riga);
    if (!(riga = prossima()))
        return incompleto;
    // The date is checked before it is stored, so a bad one leaves the copy's date as it was,
    // though the number has already been replaced.
    const QDate data = dataDaTestoBreve(*riga);
    if (!data.isValid())
        return QStringLiteral("Data non valida nel file <") + percorso + QStringLiteral(">: ") +
               riga->trimmed();
    c.data = data;
    for (QString &casella : c.estrazione) {
        if (!(riga = prossima()))
            return incompleto;
        const double v = NumeroIniziale(*riga);
        // The value is kept unrounded, so 2.5 shows as "2.5" and becomes 2 when numeroDaTesto
        // reads the box.
        casella = v >= 1 && v <= 20 ? numeroDecimale(v) : QString();
    }
    for (int p = 1; p <= CopiaDatiSettimanali::Picchetti; ++p) {
        if (!(riga = prossima()))
            return incompleto;
        // Taken as it stands, blanks included, unlike the draw number.
        c.descrizioni[std::size_t(p)] = *riga;
        for (int n = 1; n <= 20; ++n) {
            if (!(riga = prossima()))
                return incompleto;
            // Fails just for a weight that does not fit 16 bits, such as 40000. One such as 1500
            // is accepted here although it lies outside 1..999; normalizzaPicchetto would turn it
            // into 0.
            const std::optional<int16_t> peso = ArrotondaPariInt16(NumeroIniziale(*riga));
            if (!peso)
                return QStringLiteral("Peso fuori dall'intervallo consentito alla riga ") +
                       QString::number(indice) + QStringLiteral(" del file <") + percorso +
                       QStringLiteral(">.");
            c.pesi[std::size_t(p)][std::size_t(n)] = *peso;
        }
    }
    return {};
}
