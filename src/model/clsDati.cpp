/*
 * Holds the weekly data and carries it between a clsDati object and a text file with one value a
 * line. Reader and writer go through the fields in the same fixed order, with nothing in the file
 * to name them, so a change to one needs the same change in the other. Reading fills a separate
 * copy that replaces the caller's object when the whole file has been accepted; a refused file
 * resets that object instead. The last two functions apply this to gDati.
 */
#include "model/clsDati.h"

#include "core/Arrotonda.h"
#include "core/CartellaDati.h"
#include "core/DataBreve.h"
#include "core/FileRegolare.h"
#include "core/NumeroIniziale.h"
#include "core/Prompter.h"
#include "core/SalvaFile.h"
#include "core/Testo1252.h"
#include "core/mkzFunzioniGeneriche.h"

#include <QDate>
#include <QDir>

#include <limits>
#include <optional>

// The constructor runs Azzera, so the object holds the defaults even before the file has been
// read.
clsDati gDati;

namespace {

bool picchettoValido(int k)
{
    return k >= 1 && k <= clsDati::NumeroPicchetti;
}

bool entra16(int32_t v)
{
    return v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max();
}

// 3 contest lines, 11 winning numbers and, for each of 20 picchetti, a description and 20 values:
// 3 + 11 + 420 = 434.
constexpr int righeFile = 3 + clsDati::VociColonnaVincente + clsDati::NumeroPicchetti * 21;

// Far more than 434 lines of numbers and picchetto names can take.
constexpr qint64 dimensioneMassima = 1024 * 1024;

// A number line of the file: a blank in front when not negative.
QByteArray rigaNumero(int v)
{
    return (v < 0 ? QByteArray() : QByteArray(" ")) + QByteArray::number(v) + "\r\n";
}

} // namespace

int clsDati::ColonnaVincente(int i) const
{
    // The arrays have one slot more than their entries, so the numbers from 1 index them directly
    // and slot 0 stays unused.
    return i >= 1 && i <= VociColonnaVincente ? m_colonnaVincente[std::size_t(i)] : 0;
}

void clsDati::setColonnaVincente(int i, int32_t valore)
{
    if (i >= 1 && i <= VociColonnaVincente && entra16(valore))
        m_colonnaVincente[std::size_t(i)] = int16_t(valore);
}

QString clsDati::PicchettoDescrizione(int picchetto) const
{
    return picchettoValido(picchetto) ? m_picchettoDescrizione[std::size_t(picchetto)] : QString();
}

void clsDati::setPicchettoDescrizione(int picchetto, const QString &testo)
{
    if (picchettoValido(picchetto))
        m_picchettoDescrizione[std::size_t(picchetto)] = testo;
}

int clsDati::PicchettoValore(int picchetto, int casella) const
{
    if (!picchettoValido(picchetto) || casella < 1 || casella > 20)
        return 0;
    return m_picchettoValore[std::size_t(picchetto)][std::size_t(casella)];
}

void clsDati::setPicchettoValore(int picchetto, int casella, int32_t valore)
{
    if (picchettoValido(picchetto) && casella >= 1 && casella <= 20 && entra16(valore))
        m_picchettoValore[std::size_t(picchetto)][std::size_t(casella)] = int16_t(valore);
}

void clsDati::Azzera()
{
    m_concorsoNumero.clear();
    m_concorsoData = testoDataBreve(QDate::currentDate());
    m_concorsoOra = QStringLiteral("08:00");
    for (int k = 1; k <= NumeroPicchetti; ++k) {
        m_picchettoDescrizione[std::size_t(k)] = QStringLiteral("Picchetto N. ") + QString::number(k);
        // The fill also covers the unused slot 0, which is then put back to 0; the defaulted
        // operator== compares that slot too.
        m_picchettoValore[std::size_t(k)].fill(1);
        m_picchettoValore[std::size_t(k)][0] = 0;
    }
    m_colonnaVincente.fill(0);
}

QString percorsoDatiSettimanali()
{
    return QDir(cartellaDati()).filePath(QStringLiteral("Corvalindo.dat"));
}

namespace {

// Reads into a copy of the data held, so that a winning number the object drops keeps the
// value it had; only a refused file resets them.
std::optional<clsDati> datiLetti(const QString &percorso, const clsDati &prima)
{
    const std::optional<QByteArray> contenuto = leggiFileRegolare(percorso, dimensioneMassima);
    if (!contenuto)
        return std::nullopt;
    const QStringList r = righeDa1252(*contenuto);
    // This one check covers the r[riga++] reads below, which take exactly righeFile lines. Further
    // lines are ignored.
    if (r.size() < righeFile)
        return std::nullopt;

    clsDati letti = prima;
    qsizetype riga = 0;
    letti.setConcorsoNumero(senzaBlanchiEsterni(r[riga++]));
    letti.setConcorsoData(senzaBlanchiEsterni(r[riga++]));
    letti.setConcorsoOra(senzaBlanchiEsterni(r[riga++]));
    for (int i = 1; i <= clsDati::VociColonnaVincente; ++i) {
        // Read as 32 bits, so a number such as 40000 does not refuse the file: setColonnaVincente
        // drops it and the copy keeps its earlier value.
        const std::optional<int32_t> v = ArrotondaPariInt32(NumeroIniziale(r[riga++]));
        if (!v)
            return std::nullopt;
        letti.setColonnaVincente(i, *v);
    }
    for (int k = 1; k <= clsDati::NumeroPicchetti; ++k) {
        // Taken as it stands, blanks included, unlike the three contest lines.
        letti.setPicchettoDescrizione(k, r[riga++]);
        for (int c = 1; c <= 20; ++c) {
            // Read as 16 bits, so here a value without a 16-bit result refuses the whole file,
            // where a winning number would just be dropped.
            const std::optional<int16_t> v = ArrotondaPariInt16(NumeroIniziale(r[riga++]));
            if (!v)
                return std::nullopt;
            letti.setPicchettoValore(k, c, *v);
        }
    }
    return letti;
}

} // namespace

bool leggiDatiSettimanali(const QString &percorso, clsDati &dati)
{
    // dati serves as the starting copy and is not changed until the outcome is known, so a file
    // refused halfway leaves no mixture of old and new values.
    const std::optional<clsDati> letti = datiLetti(percorso, dati);
    if (!letti) {
        dati.Azzera();
        return false;
    }
    dati = *letti;
    return true;
}

EsitoSalvataggio scriviDatiSettimanali(const QString &percorso, const clsDati &dati)
{
    QByteArray contenuto;
    contenuto += rigaIn1252(dati.ConcorsoNumero());
    contenuto += rigaIn1252(dati.ConcorsoData());
    contenuto += rigaIn1252(dati.ConcorsoOra());
    for (int i = 1; i <= clsDati::VociColonnaVincente; ++i)
        contenuto += rigaNumero(dati.ColonnaVincente(i));
    for (int k = 1; k <= clsDati::NumeroPicchetti; ++k) {
        contenuto += rigaIn1252(dati.PicchettoDescrizione(k));
        for (int c = 1; c <= 20; ++c)
            contenuto += rigaNumero(dati.PicchettoValore(k, c));
    }

    return salvaFileIntero(percorso, contenuto);
}

void CaricaDatiSettimanali()
{
    // The answer can be dropped because a refused file has already left gDati with the defaults.
    leggiDatiSettimanali(percorsoDatiSettimanali(), gDati);
}

void SalvaDatiSettimanali()
{
    // Comes before the save because the file's path lies in cartellaDati().
    assicuraCartellaDati();
    const QString percorso = percorsoDatiSettimanali();
    scriviDatiSettimanali(percorso, gDati)
        .mostra(QStringLiteral("Impossibile salvare i dati settimanali nel file <") + percorso +
                    QStringLiteral(">."),
                Prompter::Critico, QStringLiteral("Errore!"));
}
