/*
 * Counts how the numbers 1 to 20 are spread over a set of columns and turns the counts into table
 * rows and chart series. Columns come from a file, block by block, or from memory; both ways go
 * through contaTutte and conta, and conclusa refuses a result with nothing in it. Apart from the
 * per-number presences, each table is a histogram: entry v says how many columns had v numbers of
 * that sort. Rows and charts for the histograms share valori, so they list the same values in the
 * same order.
 */
#include "checking/AnalisiColonne.h"

#include "model/LettoreFileColonne.h"

#include <QLocale>

#include <algorithm>

namespace {

// The longest run of numbers two apart that starts at a number of the given parity, over the
// record's own ascending numbers: a number of the other parity between two breaks the run.
int catenaPiuLunga(const std::array<int, 20> &numeri, int quanti, int parita)
{
    // Stays 0 when no number has the parity. For 2, 4, 6, 9, 11 the even run is 3, ended by the
    // step from 6 to 9, and the odd run is 2. For 2, 3, 4 the even run is 1, since 3 lies between.
    int piuLunga = 0;
    for (int m = 0; m < quanti; ++m) {
        if (numeri[size_t(m)] % 2 != parita)
            continue;
        int lunghezza = 1;
        for (int l = m + 1; l < quanti && numeri[size_t(l)] - numeri[size_t(l - 1)] == 2; ++l)
            ++lunghezza;
        piuLunga = std::max(piuLunga, lunghezza);
    }
    return piuLunga;
}

QString intero(int64_t n)
{
    // Written in the default locale, so 12345 appears as 12.345 under Italian settings.
    return QLocale().toString(qlonglong(n));
}

} // namespace

QString AnalisiColonne::messaggioErrore()
{
    return QStringLiteral("Impossibile effettuare l'analisi delle colonne!");
}

// The file is counted block by block, so that its size never decides the memory taken.
std::optional<AnalisiColonne> AnalisiColonne::diFile(const QString &percorso)
{
    LettoreFileColonne lettore;
    if (lettore.apri(percorso) != ErroreFileColonne::Nessuno || lettore.coda().flagAccorpamento > 1)
        return std::nullopt;
    AnalisiColonne a;
    std::vector<Colonna> blocco;
    // An empty block marks the end of the file and adds nothing when counted. A failed read or a
    // refused column drops everything counted so far, so no partial result gets out.
    do {
        if (!lettore.prossime(blocco) || !a.contaTutte(blocco))
            return std::nullopt;
    } while (!blocco.empty());
    return a.conclusa();
}

std::optional<AnalisiColonne> AnalisiColonne::diColonne(const std::vector<Colonna> &colonne)
{
    AnalisiColonne a;
    if (!a.contaTutte(colonne))
        return std::nullopt;
    return a.conclusa();
}

bool AnalisiColonne::contaTutte(const std::vector<Colonna> &colonne)
{
    for (Colonna c : colonne) {
        // Checked before counting, because the amount of numbers in a column becomes an index into
        // the histograms. On refusal earlier columns are already counted but m_record is not
        // raised, so the caller has to discard the object, as both do.
        if (quantiNumeri(c) > MassimoNumeri)
            return false;
        conta(c);
    }
    m_record += int32_t(colonne.size());
    return true;
}

std::optional<AnalisiColonne> AnalisiColonne::conclusa() const
{
    // Covers an empty set as well as one whose columns hold no number at all.
    if (std::all_of(m_presenze.begin(), m_presenze.end(), [](int32_t p) { return p == 0; }))
        return std::nullopt;
    return *this;
}

void AnalisiColonne::conta(Colonna c)
{
    // Filled in ascending order, as catenaPiuLunga requires. A column 2, 4, 6, 9, 11 gives 3 even
    // and 2 odd numbers, runs of 3 and 2, and 4 numbers in the first half against 1 in the second.
    std::array<int, 20> numeri{};
    int k = 0;
    int pari = 0;
    int primaMeta = 0;
    for (int n = 1; n <= 20; ++n) {
        if (!contieneNumero(c, n))
            continue;
        numeri[size_t(k++)] = n;
        ++m_presenze[size_t(n)];
        pari += n % 2 == 0 ? 1 : 0;
        primaMeta += n <= 10 ? 1 : 0;
    }
    // One entry is raised in each histogram for every column, zero included, so each histogram
    // adds up to the number of columns.
    ++m_pari[size_t(pari)];
    ++m_dispari[size_t(k - pari)];
    ++m_pariConsecutivi[size_t(catenaPiuLunga(numeri, k, 0))];
    ++m_dispariConsecutivi[size_t(catenaPiuLunga(numeri, k, 1))];
    ++m_primaMeta[size_t(primaMeta)];
    ++m_secondaMeta[size_t(k - primaMeta)];
}

std::vector<AnalisiColonne::Riga> AnalisiColonne::righeNumeri(const QString &nomeAnalisi,
                                                              const std::array<int16_t, 21> &pronostico) const
{
    std::vector<Riga> righe;
    for (int n = 1; n <= 20; ++n) {
        const int32_t p = m_presenze[size_t(n)];
        if (p > 0) {
            // The share of columns containing the number, not of all numbers: 30 presences in 120
            // columns give 25.0. The shares can therefore add up to more than 100.
            const double percento = double(p) / double(m_record) * 100.0;
            righe.push_back({{QString::number(n), intero(p), QLocale().toString(percento, 'f', 1)}, false});
        } else if (!nomeAnalisi.isEmpty() && pronostico[size_t(n)] > 0) {
            // A number found in no column is listed only if an analysis is named and its forecast
            // includes it; the true flag sets such a row apart. Other absent numbers are left out.
            righe.push_back({{QString::number(n), QStringLiteral("0"), QStringLiteral("0")}, true});
        }
    }
    return righe;
}

AnalisiColonne::Grafico AnalisiColonne::graficoNumeri() const
{
    Grafico g;
    g.nomiSerie = QStringList{QString()};
    g.serie.resize(1);
    for (int n = 1; n <= 20; ++n) {
        // Absent numbers are skipped even when forecast, so the chart can have fewer entries than
        // the table.
        if (m_presenze[size_t(n)] > 0) {
            g.categorie << QStringLiteral(" %1").arg(n);
            g.serie[0].push_back(m_presenze[size_t(n)]);
        }
    }
    return g;
}

// Finds the values worth a row: those for which at least one of the given tables has a count. If
// one table has counts only at 4 and another only at 1, the result is 1 and 4, and each table
// shows 0 where it has none.
std::vector<int> AnalisiColonne::valori(std::initializer_list<const Conteggi *> tabelle) const
{
    std::vector<int> v;
    for (int i = 0; i <= MassimoNumeri; ++i) {
        int64_t somma = 0;
        for (const Conteggi *t : tabelle)
            somma += (*t)[size_t(i)];
        if (somma > 0)
            v.push_back(i);
    }
    return v;
}

std::vector<AnalisiColonne::Riga> AnalisiColonne::righe(std::initializer_list<const Conteggi *> tabelle) const
{
    std::vector<Riga> r;
    for (int v : valori(tabelle)) {
        Riga riga{{QString::number(v)}, false};
        for (const Conteggi *t : tabelle)
            riga.celle << intero((*t)[size_t(v)]);
        r.push_back(riga);
    }
    return r;
}

// Each series gets a point for every category, zeros included, so all have equal length. The names
// must follow the order of the tables.
AnalisiColonne::Grafico AnalisiColonne::grafico(std::initializer_list<const Conteggi *> tabelle,
                                                const QStringList &nomi) const
{
    Grafico g;
    g.nomiSerie = nomi;
    g.serie.resize(tabelle.size());
    for (int v : valori(tabelle)) {
        g.categorie << QStringLiteral(" %1").arg(v);
        size_t s = 0;
        for (const Conteggi *t : tabelle)
            g.serie[s++].push_back((*t)[size_t(v)]);
    }
    return g;
}

std::vector<AnalisiColonne::Riga> AnalisiColonne::righePariDispari() const
{
    return righe({&m_pari, &m_pariConsecutivi, &m_dispari, &m_dispariConsecutivi});
}

AnalisiColonne::Grafico AnalisiColonne::graficoPariDispari() const
{
    // Same table order as righePariDispari, so series and row cells correspond; change both
    // together.
    return grafico({&m_pari, &m_pariConsecutivi, &m_dispari, &m_dispariConsecutivi},
                   {QStringLiteral("Pari"), QStringLiteral("Par. Cons."), QStringLiteral("Dispari"),
                    QStringLiteral("Dis. Cons.")});
}

std::vector<AnalisiColonne::Riga> AnalisiColonne::righeMeta() const
{
    return righe({&m_primaMeta, &m_secondaMeta});
}

AnalisiColonne::Grafico AnalisiColonne::graficoMeta() const
{
    return grafico({&m_primaMeta, &m_secondaMeta}, {QStringLiteral("I Metà"), QStringLiteral("II Metà")});
}
