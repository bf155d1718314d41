/*
 * Builds the tables of the statistics viewer in two steps: Griglia makes a grid with its size and
 * headings, then CaricaStatistiche, CaricaSpia or CaricaAnalisi writes the cells. The view kind
 * steers both steps and is also the index into kViste, which holds captions, file names and record
 * counts. The loaders write to rows by number and count on a grid made for the same kind, with a
 * row count that matches the result for the analysis and spy tables.
 */
#include "archive/VisteArchivio.h"

#include "core/Arrotonda.h"
#include "core/FileRegolare.h"
#include "core/Globali.h"

#include <QDir>
#include <QLocale>
#include <QtEndian>

#include <array>

namespace VisteArchivio {

namespace {

struct Descrizione
{
    const char *didascalia;
    const char *intestazione; // column 0
    const char *nome;
    const char *file;
    int record; // records of the file
};

// Indexed by Tipo, so the entries must keep the order of the enum. The consecutive kinds share the
// file of the plain even and odd ones, and 0 records marks a kind that is not read from a file,
// which is what daFile tests.
const std::array<Descrizione, 12> kViste = {{
    {"Archivio [NUMERI]", "NUMERO", "I 20 numeri ", "Ambate.dat", 20},
    {"Archivio [AMBI]", "N.", "Ambi ", "Ambi.dat", 190},
    {"Archivio [NUMERI PARI]", "PARI", "Numeri PARI ", "Pari.dat", 22},
    {"Archivio [NUMERI DISPARI]", "DISPARI", "Numeri DISPARI ", "Dispari.dat", 22},
    {"Archivio [NUMERI PARI CONSECUTIVI]", "PARI CONS.", "Numeri PARI CONSECUTIVI ", "Pari.dat", 22},
    {"Archivio [NUMERI DISPARI CONSECUTIVI]", "DISPARI CONS.", "Numeri DISPARI CONSECUTIVI ", "Dispari.dat",
     22},
    {"Archivio [NUMERI CONSECUTIVI]", "CONSECUTIVI", "Numeri CONSECUTIVI ", "Cons.dat", 10},
    {"Archivio [SOMMA NUMERI]", "SOMMA", "SOMMA numeri ", "Somma.dat", 155},
    {"Archivio [ANALISI NUMERI]", "NUMERI", "ANALISI numeri ", "", 0},
    {"Archivio [NUMERI SPIA]", "NUMERO", "Numeri SPIA ", "", 0},
    {"Archivio [NUMERI SPIA]", "AMBO", "Numeri SPIA ", "", 0},
    {"Archivio [NUMERONE]", "NUMERO", "NUMERONE ", "Numerone.dat", 20},
}};

// A kind out of range falls back to entry 0, so the captions can be asked for without checking
// first.
const Descrizione &vista(int tipo)
{
    return kViste[std::size_t(valido(tipo) ? tipo : 0)];
}

// Three 32-bit integers and a 32-bit float, all little-endian in the file.
constexpr int lunghezzaRecord = 16;

struct Statistica
{
    int32_t ritardo, massimo, frequenza;
    float ciclo;
};

// Records count from 1, so record 3 starts at byte 32. Nothing is checked here: the caller must
// have made sure that the file is long enough.
Statistica statistica(const QByteArray &file, int record)
{
    const char *p = file.constData() + (record - 1) * lunghezzaRecord;
    return {qFromLittleEndian<int32_t>(p), qFromLittleEndian<int32_t>(p + 4),
            qFromLittleEndian<int32_t>(p + 8), qFromLittleEndian<float>(p + 12)};
}

// A row of a statistics table: its label column(s), then frequency, delay, longest delay, cycle.
void riga(TabellaArchivio &t, int r, const QStringList &etichette, const Statistica &s)
{
    // The column runs on from the labels: with one label the frequency lands in column 1 and the
    // cycle in 4, with the two labels of the pairs in 2 and 5. This must agree with the headings
    // of Griglia.
    int c = 0;
    for (const QString &e : etichette)
        t.setTextMatrix(r, c++, e);
    t.setTextMatrix(r, c++, TestoCella(s.frequenza, 0));
    t.setTextMatrix(r, c++, TestoCella(s.ritardo, 0));
    t.setTextMatrix(r, c++, TestoCella(s.massimo, 0));
    t.setTextMatrix(r, c, TestoCella(double(s.ciclo), 2));
}

QString ambo(int k)
{
    return QString::number(gAmboPrimo[std::size_t(k)]) + QLatin1Char('-') +
           QString::number(gAmboSecondo[std::size_t(k)]);
}

// A combination or value outside the result counts as 0, so a short result gives empty counts
// instead of a read past its end.
int64_t frequenza(const RisultatoSpia &spia, int k, int x)
{
    if (k < 0 || std::size_t(k) >= spia.frequenze.size())
        return 0;
    const std::vector<int64_t> &colonna = spia.frequenze[std::size_t(k)];
    return x >= 0 && std::size_t(x) < colonna.size() ? colonna[std::size_t(x)] : 0;
}

template <class T>
T voce(const std::vector<T> &v, int i)
{
    // T{} is 0 for the counters and an empty list for the combinations, so an index out of range
    // yields a blank text or a zero further on.
    return i >= 0 && std::size_t(i) < v.size() ? v[std::size_t(i)] : T{};
}

} // namespace

bool valido(int tipo)
{
    return tipo >= 0 && tipo < int(kViste.size());
}

bool daFile(int tipo)
{
    return valido(tipo) && kViste[std::size_t(tipo)].record > 0;
}

bool spia(int tipo)
{
    return tipo == SpiaNumeri || tipo == SpiaAmbi;
}

QString Didascalia(int tipo)
{
    return QString::fromLatin1(vista(tipo).didascalia);
}

QString NomeTabella(int tipo, bool interaGiocata)
{
    if (tipo == Analisi && interaGiocata)
        return QStringLiteral("ANALISI giocata ");
    return QString::fromLatin1(vista(tipo).nome);
}

QString MessaggioNessunRitardo(int tipo)
{
    const QString chi = tipo == Numeri ? QStringLiteral("Nessun numero")
                        : tipo == Ambi ? QStringLiteral("Nessun ambo")
                                       : QStringLiteral("Nessun valore");
    return chi + QStringLiteral(" è giunto al proprio ritardo massimo!");
}

TabellaArchivio Griglia(int tipo, int righeDati, bool interaGiocata)
{
    // The rows include the heading: 191 is 190 pairs plus one, and 12 is the counts 0 to 10 plus
    // one. The default of 21 serves the tables of the 20 numbers.
    int colonne = 5, righe = 0;
    switch (tipo) {
    case Ambi:
        colonne = 6;
        righe = 191;
        break;
    case Pari:
    case Dispari:
    case PariConsecutivi:
    case DispariConsecutivi: righe = 12; break;
    case Consecutivi: righe = 11; break;
    case Somma: righe = 156; break;
    case Analisi: righe = righeDati + 1; break;
    case SpiaNumeri:
    case SpiaAmbi:
        colonne = 4;
        righe = righeDati + 1;
        break;
    default: righe = 21; break;
    }
    TabellaArchivio t(righe, colonne);
    t.setTextMatrix(0, colonne - 1, QStringLiteral("CICLO"));
    if (spia(tipo)) {
        t.setTextMatrix(0, 2, QStringLiteral("%%"));
        t.setTextMatrix(0, 1, QStringLiteral("FREQUENZA"));
    } else {
        // Placed from the right, because the last four columns are the same whether the grid has
        // five columns or, for the pairs, six.
        t.setTextMatrix(0, colonne - 2, QStringLiteral("RIT. MAX"));
        t.setTextMatrix(0, colonne - 3, QStringLiteral("RITARDO"));
        t.setTextMatrix(0, colonne - 4, QStringLiteral("FREQUENZA"));
    }
    t.setTextMatrix(0, 0,
                    tipo == Analisi && interaGiocata ? QStringLiteral("GIOCATA")
                                                     : QString::fromLatin1(vista(tipo).intestazione));
    if (tipo == Ambi)
        t.setTextMatrix(0, 1, QStringLiteral("AMBO"));
    return t;
}

std::vector<int> LarghezzeColonne(int tipo, int larghezza)
{
    const int utile = larghezza - 360;
    switch (tipo) {
    case Ambi: {
        // Five full columns and a first one of half width make eleven halves: 5500 usable twips
        // give 1000 for each full column and 500 for the first.
        const int c = 2 * utile / 11;
        std::vector<int> l(6, c);
        l[0] = int(ArrotondaPari(c / 2.0));
        return l;
    }
    case Analisi: {
        std::vector<int> l(5, utile / 6);
        l[0] = 2 * l[1];
        return l;
    }
    case SpiaNumeri:
    case SpiaAmbi: {
        std::vector<int> l(4, utile / 6);
        // Two double columns and two single ones fill the six shares: 6000 usable twips give 2000,
        // 2000, 1000 and 1000.
        l[0] = l[1] = 2 * l[2];
        return l;
    }
    default: return std::vector<int>(5, utile / 5);
    }
}

int ColonnaOrdinamento(int tipo, int ordineTipo)
{
    if (spia(tipo))
        return 1;
    if (ordineTipo <= 0)
        return 0;
    // The pairs carry an extra label column, so every statistic sits one further right: sort kind
    // 2, the delay, is column 3 there and column 2 elsewhere.
    return tipo == Ambi ? ordineTipo + 1 : ordineTipo;
}

bool CaricaStatistiche(int tipo, TabellaArchivio &t)
{
    if (!daFile(tipo))
        return false;
    const Descrizione &d = vista(tipo);
    const qint64 lunghezza = qint64(d.record) * lunghezzaRecord;
    const std::optional<QByteArray> contenuto =
        leggiFileRegolare(QDir(gArchivioPath).filePath(QString::fromLatin1(d.file)), lunghezza);
    // The length must match exactly, 3040 bytes for the 190 pairs, since statistica reads at
    // computed offsets without checking. The table is still untouched at this point, so a failure
    // leaves it as it was.
    if (!contenuto || contenuto->size() != lunghezza)
        return false;
    const QByteArray &file = *contenuto;

    switch (tipo) {
    case Ambi:
        for (int k = 1; k <= 190; ++k)
            riga(t, k, {QString::number(k), ambo(k)}, statistica(file, k));
        break;
    case Pari:
    case Dispari:
    case PariConsecutivi:
    case DispariConsecutivi: {
        // The two kinds alternate in the file: count c has its plain record at 2c + 1 and its
        // consecutive one at 2c + 2. Count 10 therefore reads records 21 and 22, the last of the
        // file.
        const int scarto = tipo == Pari || tipo == Dispari ? 1 : 2;
        for (int c = 0; c <= 10; ++c)
            riga(t, c + 1, {QString::number(c)}, statistica(file, 2 * c + scarto));
        break;
    }
    case Consecutivi:
        for (int c = 1; c <= 10; ++c)
            riga(t, c, {QString::number(c)}, statistica(file, c));
        break;
    case Somma: {
        // Only sums that have come out get a row, so r counts the rows written and the label keeps
        // the real sum. If just 60 and 62 had come out, they would fill rows 1 and 2 and the table
        // would shrink to 3 rows with its heading.
        int r = 0;
        for (int s = 1; s <= d.record; ++s) {
            const Statistica st = statistica(file, s);
            if (st.frequenza > 0)
                riga(t, ++r, {QString::number(s)}, st);
        }
        t.setRows(r + 1);
        break;
    }
    default:
        for (int n = 1; n <= 20; ++n)
            riga(t, n, {QString::number(n)}, statistica(file, n));
        break;
    }
    return true;
}

QString NumeriCombinazione(const RisultatoSpia &spia, int k)
{
    QStringList numeri;
    for (uint8_t n : voce(spia.numeri, k))
        numeri.append(QString::number(n));
    return numeri.join(QLatin1Char('-'));
}

QString DidascaliaSchedaSpia(const RisultatoSpia &spia, int k)
{
    // The length of combination 1 stands for all of them. With more than five combinations of
    // three numbers, tab 7 reads "C.7"; with pairs it shows the numbers.
    const std::size_t g = voce(spia.numeri, 1).size();
    if (spia.K() <= 5 || g <= 2)
        return NumeriCombinazione(spia, k);
    return QStringLiteral("C.") + QString::number(k);
}

void CaricaSpia(const RisultatoSpia &s, int k, TabellaArchivio &t)
{
    const int64_t totale = voce(s.trovati, k);
    t.setTextMatrix(0, 1,
                    QStringLiteral("FREQUENZA (") + QLocale().toString(qint64(totale)) + QLatin1Char(')'));
    const QString prefisso = k == 0 ? QStringLiteral("(SOMMA) > ")
                                    : QLatin1Char('(') + NumeriCombinazione(s, k) + QStringLiteral(") > ");
    t.setTextMatrix(0, 0, prefisso + QString::fromLatin1(vista(s.ambi ? SpiaAmbi : SpiaNumeri).intestazione));
    for (int x = 1; x <= s.X(); ++x) {
        const int64_t f = frequenza(s, k, x);
        t.setTextMatrix(x, 0, s.ambi ? ambo(x) : QString::number(x));
        t.setTextMatrix(x, 1, TestoCella(double(f), 0));
        // Keeps both divisions below away from zero. Otherwise 5 hits out of 40 give 12.5 per cent
        // and a cycle of 8.
        if (f <= 0 || totale <= 0) {
            t.setTextMatrix(x, 2, QStringLiteral("0 %   "));
            t.setTextMatrix(x, 3, QStringLiteral("0   "));
        } else {
            // The last three characters of the cell text are cut off so that the percent sign can
            // go before three closing blanks.
            t.setTextMatrix(
                x, 2, TestoCella(double(f) * 100.0 / double(totale), 1).chopped(3) + QStringLiteral(" %   "));
            t.setTextMatrix(x, 3, TestoCella(double(totale) / double(f), 2));
        }
    }
    // Sorting has to come last, because the loop addresses each row by its value x.
    t.Ordina(1, true);
}

void CaricaAnalisi(const RisultatoAnalisi &a, TabellaArchivio &t)
{
    const bool intera = a.interaGiocata();
    for (int r = 1; r <= a.R(); ++r) {
        QString etichetta = QStringLiteral("Intera Giocata");
        if (!intera) {
            QStringList numeri;
            const std::vector<uint8_t> combinazione = voce(a.numeri, r);
            // Read from the back and without the zeros, which mark unused places: 12, 7, 0 becomes
            // "7-12".
            for (auto n = combinazione.rbegin(); n != combinazione.rend(); ++n)
                if (*n != 0)
                    numeri.append(QString::number(*n));
            etichetta = numeri.join(QLatin1Char('-'));
        }
        const int64_t f = voce(a.frequenze, r);
        t.setTextMatrix(r, 0, etichetta);
        t.setTextMatrix(r, 1, TestoCella(double(f), 0));
        t.setTextMatrix(r, 2, TestoCella(double(voce(a.ritardi, r)), 0));
        t.setTextMatrix(r, 3, TestoCella(double(voce(a.ritardiMassimi, r)), 0));
        // The cycle is the number of draws analysed per hit: 100 draws with 8 hits give 12.5. A
        // combination that never came out shows 0 instead of dividing by zero.
        t.setTextMatrix(r, 4,
                        f == 0 ? QStringLiteral("0   ") : TestoCella(double(a.analizzate) / double(f), 2));
    }
}

} // namespace VisteArchivio
