/*
 * Holds a table as texts and derives numbers from them only when sorting or comparing.
 * TestoCella() formats values, and ValoreCella() and NumeroInizialeCella() read them back under
 * the same default locale, so cells written under one locale must be read under it. m_celle and
 * m_segnate run parallel, one entry per row with the heading at 0; setRows() and Ordina() keep
 * them in step.
 */
#include "archive/TabellaArchivio.h"

#include "core/NumeroIniziale.h"

#include <QLocale>

#include <utility>

namespace {

// Grouping is omitted in writing and rejected in reading, so a text with separators is not taken
// for a number.
QLocale localeCelle()
{
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return l;
}

// The parsed number is kept beside the text so that each cell is parsed once per sort, not at each
// comparison.
struct Chiave
{
    std::optional<double> numero;
    QString testo;
};

// Whether a sorts before b in ascending order.
bool prima(const Chiave &a, const Chiave &b)
{
    // Mixed columns can compare in a circle: 9 < 10 as numbers, but "10" < "1a" and "1a" < "9" as
    // texts. Library sorts require a consistent order, so this must not be handed to std::sort.
    if (a.numero && b.numero)
        return *a.numero < *b.numero;
    return QString::compare(a.testo, b.testo) < 0;
}

} // namespace

TabellaArchivio::TabellaArchivio(int righe, int colonne) : m_colonne(colonne)
{
    // New rows take their width from m_colonne, which the initialiser has already set.
    setRows(righe);
}

void TabellaArchivio::setRows(int righe)
{
    righe = std::max(righe, 0);
    while (m_celle.size() > righe)
        m_celle.removeLast();
    while (m_celle.size() < righe)
        m_celle.append(QStringList(m_colonne, QString()));
    // Surviving rows keep their marks; added rows start unmarked.
    m_segnate.resize(std::size_t(righe), false);
}

void TabellaArchivio::setTextMatrix(int riga, int colonna, const QString &testo)
{
    if (riga >= 0 && riga < Rows() && colonna >= 0 && colonna < m_colonne)
        m_celle[riga][colonna] = testo;
}

void TabellaArchivio::Ordina(int colonna, bool decrescente)
{
    // Fewer than three rows means at most one data row, with nothing to reorder.
    if (colonna < 0 || colonna >= m_colonne || Rows() < 3)
        return;
    struct Riga
    {
        Chiave chiave;
        QStringList celle;
        bool segnata;
    };
    std::vector<Riga> righe;
    for (int r = 1; r < Rows(); ++r)
        righe.push_back({{ValoreCella(m_celle[r][colonna]), m_celle[r][colonna]}, m_celle[r], Segnata(r)});
    // An insertion sort: stable, and sound even where numbers and texts meet in one column.
    for (std::size_t i = 1; i < righe.size(); ++i) {
        Riga corrente = std::move(righe[i]);
        std::size_t j = i;
        // The comparison is strict in both directions, so an equal row stops the shift and stays
        // ahead. Descending order swaps the arguments instead of reversing the result, which would
        // break that.
        while (j > 0 && (decrescente ? prima(righe[j - 1].chiave, corrente.chiave)
                                     : prima(corrente.chiave, righe[j - 1].chiave))) {
            righe[j] = std::move(righe[j - 1]);
            --j;
        }
        righe[j] = std::move(corrente);
    }
    for (std::size_t i = 0; i < righe.size(); ++i) {
        // Index 0 of righe is table row 1; the heading stays in place.
        m_celle[qsizetype(i) + 1] = righe[i].celle;
        m_segnate[i + 1] = righe[i].segnata;
    }
}

int TabellaArchivio::SegnaRitardiMassimi()
{
    // With 6 columns, the delay is column 3 and the longest delay column 4.
    const int ritardo = m_colonne - 3;
    const int massimo = m_colonne - 2;
    if (ritardo < 0)
        return 0;
    int segnate = 0;
    for (int r = 1; r < Rows(); ++r) {
        // Compares the leading numbers, so differences in blanks or decimals don't matter.
        if (NumeroInizialeCella(m_celle[r][ritardo]) == NumeroInizialeCella(m_celle[r][massimo])) {
            m_segnate[std::size_t(r)] = true;
            ++segnate;
        }
    }
    // Sorting comes after marking, as Ordina() carries each mark along with its row.
    if (segnate > 0)
        Ordina(ritardo, true);
    return segnate;
}

QString TestoCella(double valore, int decimali)
{
    return localeCelle().toString(valore, 'f', decimali) + QStringLiteral("   ");
}

std::optional<double> ValoreCella(const QString &testo)
{
    bool ok = false;
    // Trimming removes the blanks TestoCella() appends: with a decimal comma, "12,5   " reads as
    // 12.5.
    const double v = localeCelle().toDouble(testo.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return v;
}

double NumeroInizialeCella(const QString &testo)
{
    // The cells carry the regional decimal sign, without grouping; the leading-number reader
    // takes a point.
    QString t = testo;
    return NumeroIniziale(t.replace(QLocale().decimalPoint(), QStringLiteral(".")));
}
