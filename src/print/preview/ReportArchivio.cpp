/*
 * Prepares and draws the reports taken from the archive's statistics. Each Prepara function reads
 * rankings, re-sorts them by delay and stores them in the preview; the Stampa function of the same
 * name then lays them out as tables. The random draws are made in the preparation alone, so the
 * two passes of GeneraDocumento draw the same figures. Rows count from 1 in the rankings and in
 * the stored tables, and row 0 is not used.
 */
#include "print/preview/ReportArchivio.h"

#include "core/Casuale.h"
#include "core/Globali.h"
#include "core/StatisticheArchivio.h"
#include "print/preview/BlocchiReport.h"

#include <cmath>
#include <functional>
#include <optional>

namespace {

// Columns of a ranking row: the number (or pair), delay, frequency, longest delay, cycle.
constexpr int colNumero = 0;
// Pairs use the same columns, with the pair's index in place of the number.
constexpr int colRitardo = 1;
constexpr int colMassimo = 3;

// The fixed starting point of the suggestions: the same statistics give the same report.
constexpr double semeSuggerimenti = -1;

// A ranking as the preview keeps it, rows 1..R; nothing when the file could not be read (the
// ranking gave its table of zeros, which names no number).
std::optional<TabellaLong> tabella(const Classifica &c)
{
    // The size is tested first because row 1 may not exist. A zero in its first column marks the
    // table of zeros.
    if (c.size() < 2 || c[1][colNumero] == 0)
        return std::nullopt;
    TabellaLong t;
    t.dimensiona(int(c.size()), 4);
    for (std::size_t r = 1; r < c.size(); ++r)
        for (int k = 0; k <= 4; ++k)
            t(int(r), k) = c[r][std::size_t(k)];
    return t;
}

// The least frequent rows re-sorted by delay, longest first.
Classifica ritardatariTra(Classifica c, std::size_t righe)
{
    // The ranking was passed by value, so the sort works on this function's own copy.
    OrdinaClassifica(c, colRitardo, true, righe);
    return c;
}

// Reads the rankings in turn, stopping at the first that fails so its message comes once.
bool prepara(DatiAnteprima &a, Classifica (*numeri)(), std::size_t righeNumeri, Classifica (*ambi)(),
             std::size_t righeAmbi)
{
    // The numbers are stored before the pairs are read, so a failure on the pairs leaves Tabella
    // already renewed; the false result keeps the report from opening.
    const std::optional<TabellaLong> t = tabella(ritardatariTra(numeri(), righeNumeri));
    if (!t)
        return false;
    a.Tabella = *t;
    // A null ambi means a report without pairs, and TabellaAmbi keeps what it held.
    if (!ambi)
        return true;
    const std::optional<TabellaLong> ta = tabella(ritardatariTra(ambi(), righeAmbi));
    if (!ta)
        return false;
    a.TabellaAmbi = *ta;
    return true;
}

// Turns a draw from 0 up to, but not including, 1 into a whole number from 1 to quanti: 0.5 with
// quanti 15 gives 8.5, cut to 8.
int sceltaDa(Casuale &c, int quanti)
{
    return int(std::floor(double(c.prossimo()) * quanti + 1));
}

// Twenty numbers form 20 * 19 / 2 = 190 pairs, indexed from 1. An index outside that range gives
// an empty text instead of reading beyond the two tables.
QString ambo(int32_t k)
{
    if (k < 1 || k > 190)
        return {};
    return QString::number(gAmboPrimo[std::size_t(k)]) + QLatin1Char('-') +
           QString::number(gAmboSecondo[std::size_t(k)]);
}

// The report's opening and its name in a one-cell table.
void titolo(DatiAnteprima &a, const QString &nome, int bordo, float dimensione, int bordoDopo)
{
    VPDocumento &vp = a.vp;
    // Opens the report first, so the title table starts below whatever the opening has drawn. The
    // border named by bordoDopo stays set on return, ready for the caller's own table.
    ApriReport(vp, a.ProfiloStampa);
    vp.setTableBorder(bordo);
    vp.StartTable();
    vp.setTableCell(VP::Righe, 1);
    vp.setTableCell(VP::Colonne, 1);
    vp.setTableCell(VP::LarghezzaColonna, vp.LarghezzaStampabile());
    vp.setTableCell(VP::Grassetto, true);
    vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    vp.setTableCell(VP::DimensioneFont, dimensione);
    vp.setTableCell(VP::Testo, VP::cella(1, 1), nome);
    vp.EndTable();
    vp.setCurrentY(vp.CurrentY() + 50);
    vp.setTableBorder(bordoDopo);
}

// Leaves the table open: the caller fills the cells and must call EndTable. The width is given to
// all columns and can be changed for one afterwards, as StampaTabellone does.
void tabella(VPDocumento &vp, int righe, int colonne, double larghezzaColonna)
{
    vp.StartTable();
    vp.setTableCell(VP::Righe, righe);
    vp.setTableCell(VP::Colonne, colonne);
    vp.setTableCell(VP::LarghezzaColonna, larghezzaColonna);
}

QString numero(int32_t v)
{
    return QString::number(v);
}

} // namespace

// Uses both rankings, since the report sets numbers and pairs side by side.
bool PreparaRitardatari(DatiAnteprima &a)
{
    return prepara(a, &ClassificaAmbateDecrescente, 0, &ClassificaAmbiDecrescente, 0);
}

bool PreparaTabellone(DatiAnteprima &a)
{
    return prepara(a, &ClassificaAmbateDecrescente, 0, nullptr, 0);
}

// Takes the 15 least frequent numbers by delay, then shuffles them. StampaNumeriCaldi shows the
// first 10 rows, so the swaps decide which numbers appear as well as their order.
bool PreparaNumeriCaldi(DatiAnteprima &a)
{
    if (!prepara(a, &ClassificaAmbateCrescente, 15, nullptr, 0))
        return false;
    Casuale casuale;
    // Must come before the first draw, or the same statistics could give a different list.
    casuale.riavvia(semeSuggerimenti);
    for (int scambio = 0; scambio < 12; ++scambio) {
        const int p = sceltaDa(casuale, 15);
        const int q = sceltaDa(casuale, 15);
        // Swaps whole rows, so each number keeps its own delay and frequency. Equal p and q change
        // nothing.
        for (int k = 0; k <= 4; ++k)
            std::swap(a.Tabella(p, k), a.Tabella(q, k));
    }
    return true;
}

// The re-sorting covers the first 15 numbers and 35 pairs, of which StampaPrevisioni shows 10
// each.
bool PreparaPrevisioni(DatiAnteprima &a)
{
    return prepara(a, &ClassificaAmbateCrescente, 15, &ClassificaAmbiCrescente, 35);
}

bool PreparaPicchetti(DatiAnteprima &a)
{
    if (!prepara(a, &ClassificaAmbateCrescente, 13, nullptr, 0))
        return false;
    Casuale casuale;
    casuale.riavvia(semeSuggerimenti);
    // Clears the weights of an earlier run; a number that does not turn up in the 20 rows keeps 0.
    a.Picchetto.fill(0);
    int32_t peso = 100;
    for (int r = 1; r <= 20; ++r) {
        // Each row takes off 1 to 4, so weights fall strictly down the ranking: the first lies
        // between 96 and 99, the twentieth between 20 and 80. The draw comes before the number is
        // checked, so a skipped row still lowers the weights after it.
        peso -= sceltaDa(casuale, 4);
        const int32_t n = a.Tabella(r, colNumero);
        // The number is used as an index into Picchetto, hence the range check.
        if (n >= 1 && n <= 20)
            a.Picchetto[std::size_t(n)] = peso;
    }
    return true;
}

void StampaRitardatari(DatiAnteprima &a)
{
    VPDocumento &vp = a.vp;
    // Read before the title sets its own size; the other sizes are steps up from this one.
    const float f = vp.FontSize();
    titolo(a, QStringLiteral("I RITARDATARI"), VP::BordoGriglia, f + 10, VP::BordoCornice);
    // Shares the height left under the title, less 100, among the heading and 20 rows: 10600 left
    // gives 500 each. It has to follow titolo, which moves the current position.
    const double altezza = (vp.FondoCorpo() - vp.CurrentY() - 100) / 21;
    tabella(vp, 21, 4, vp.LarghezzaStampabile() / 4);
    vp.setTableCell(VP::RigheIntestazione, 1);
    vp.setTableCell(VP::Allineamento, VP::SinistraBasso);
    vp.setTableCell(VP::AltezzaRiga, altezza);
    // Each heading covers a value column and its delay column: 1 with 2, and 3 with 4.
    vp.setTableCell(VP::SpanColonne, VP::cella(1, 1), 2);
    vp.setTableCell(VP::SpanColonne, VP::cella(1, 3), 2);
    vp.setTableCell(VP::Testo, VP::cella(1, 1), QStringLiteral("NUMERI"));
    vp.setTableCell(VP::Testo, VP::cella(1, 3), QStringLiteral("AMBI"));
    vp.setTableCell(VP::Allineamento, VP::riga(1), VP::CentroBasso);
    vp.setTableCell(VP::DimensioneFont, VP::riga(1), f + 8);
    vp.setTableCell(VP::Grassetto, VP::riga(1), true);
    // Numbers and pairs are set to the right, next to their delays, which keep the left alignment
    // given to the whole table.
    for (int c : {1, 3}) {
        vp.setTableCell(VP::DimensioneFont, VP::celle(2, c, 21, c), f + 8);
        vp.setTableCell(VP::Allineamento, VP::celle(2, c, 21, c), VP::DestraBasso);
        vp.setTableCell(VP::Grassetto, VP::celle(2, c, 21, c), true);
    }
    for (int c : {2, 4}) {
        vp.setTableCell(VP::DimensioneFont, VP::celle(2, c, 21, c), f);
        vp.setTableCell(VP::Corsivo, VP::celle(2, c, 21, c), true);
    }
    for (int r = 1; r <= 20; ++r) {
        vp.setTableCell(VP::Testo, VP::cella(r + 1, 1), numero(a.Tabella(r, colNumero)));
        vp.setTableCell(VP::Testo, VP::cella(r + 1, 2),
                        QLatin1Char('(') + numero(a.Tabella(r, colRitardo)) + QLatin1Char(')'));
        vp.setTableCell(VP::Testo, VP::cella(r + 1, 3), ambo(a.TabellaAmbi(r, colNumero)));
        vp.setTableCell(VP::Testo, VP::cella(r + 1, 4),
                        QLatin1Char('(') + numero(a.TabellaAmbi(r, colRitardo)) + QLatin1Char(')'));
    }
    vp.EndTable();
    // titolo left the frame border set for this table; the grid is put back for what is drawn
    // next.
    vp.setTableBorder(VP::BordoGriglia);
}

void StampaTabellone(DatiAnteprima &a)
{
    VPDocumento &vp = a.vp;
    const float f = vp.FontSize();
    titolo(a, QStringLiteral("TABELLONE ANALITICO"), VP::BordoCornice, f + 4, VP::BordoGriglia);

    // Rows of one delay each, ten numbers a row: a delay shared by more numbers goes on.
    struct Riga
    {
        QString ritardo;
        QStringList numeri;
    };
    QList<Riga> righe;
    for (int r = 1; r <= 20; ++r) {
        const int32_t ritardo = a.Tabella(r, colRitardo);
        // Compares with the row before, which works because the preparation sorted by delay and so
        // put equal delays together.
        const bool nuovoGruppo = r == 1 || ritardo != a.Tabella(r - 1, colRitardo);
        // The first row always opens a group, so last() is not called on an empty list. Twelve
        // numbers with one delay give a row of ten, then a row of two with the delay left blank.
        if (nuovoGruppo || righe.last().numeri.size() == 10)
            righe.append({nuovoGruppo ? numero(ritardo) : QString(), {}});
        righe.last().numeri.append(numero(a.Tabella(r, colNumero)));
    }
    const int g = int(righe.size());
    const double w = vp.LarghezzaStampabile();
    // Widths are in twelfths: the delay column takes two and the ten number columns one each,
    // which fills the printable width.
    tabella(vp, g + 1, 11, w / 12);
    vp.setTableCell(VP::RigheIntestazione, 1);
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(1), 2 * w / 12);
    vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    vp.setTableCell(VP::DimensioneFont, f - 2);
    vp.setTableCell(VP::Testo, VP::cella(1, 1), QStringLiteral("RITARDO"));
    vp.setTableCell(VP::Testo, VP::cella(1, 2), QStringLiteral("NUMERI"));
    vp.setTableCell(VP::SpanColonne, VP::cella(1, 2), 10);
    vp.setTableCell(VP::ColoreSfondo, VP::riga(1), qint64(a.Impostazioni.udtColorA));
    vp.setTableCell(VP::Grassetto, VP::riga(1), true);
    vp.setTableCell(VP::Grassetto, VP::colonna(1), true);
    vp.setTableCell(VP::Corsivo, VP::celle(2, 2, g + 1, 11), true);
    for (int i = 0; i < g; ++i) {
        vp.setTableCell(VP::Testo, VP::cella(i + 2, 1), righe[i].ritardo);
        // value() gives an empty text past the end of the list, so a short row leaves its last
        // cells blank.
        for (int c = 0; c < 10; ++c)
            vp.setTableCell(VP::Testo, VP::cella(i + 2, c + 2), righe[i].numeri.value(c));
    }
    vp.EndTable();
}

void StampaNumeriCaldi(DatiAnteprima &a)
{
    VPDocumento &vp = a.vp;
    const float f = vp.FontSize();
    titolo(a, QStringLiteral("I NUMERI CALDI"), VP::BordoGriglia, f + 10, VP::BordoGriglia);
    // Ten number rows take ten of twelve parts, leaving two for the heading and some slack: 12000
    // left gives 1000 a row and 2000 over.
    const double altezza = (vp.FondoCorpo() - vp.CurrentY()) / 12;
    tabella(vp, 11, 3, vp.LarghezzaStampabile() / 3);
    vp.setTableCell(VP::RigheIntestazione, 1);
    vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    vp.setTableCell(VP::AltezzaRiga, VP::righe(2, 11), altezza);
    vp.setTableCell(VP::DimensioneFont, VP::celle(2, 1, 11, 1), f + 14);
    vp.setTableCell(VP::DimensioneFont, VP::celle(2, 2, 11, 3), f + 8);
    vp.setTableCell(VP::Corsivo, VP::celle(2, 2, 11, 3), true);
    vp.setTableCell(VP::Testo, VP::cella(1, 1), QStringLiteral("NUMERO"));
    vp.setTableCell(VP::Testo, VP::cella(1, 2), QStringLiteral("RITARDO ATTUALE"));
    vp.setTableCell(VP::Testo, VP::cella(1, 3), QStringLiteral("RITARDO MASSIMO"));
    vp.setTableCell(VP::Grassetto, VP::riga(1), true);
    vp.setTableCell(VP::ColoreSfondo, VP::riga(1), qint64(a.Impostazioni.udtColorA));
    vp.setTableCell(VP::Grassetto, VP::colonna(1), true);
    for (int r = 1; r <= 10; ++r) {
        vp.setTableCell(VP::Testo, VP::cella(r + 1, 1), numero(a.Tabella(r, colNumero)));
        vp.setTableCell(VP::Testo, VP::cella(r + 1, 2), numero(a.Tabella(r, colRitardo)));
        vp.setTableCell(VP::Testo, VP::cella(r + 1, 3), numero(a.Tabella(r, colMassimo)));
    }
    vp.EndTable();
}

void StampaPrevisioni(DatiAnteprima &a)
{
    VPDocumento &vp = a.vp;
    const float f = vp.FontSize();
    titolo(a, QStringLiteral("PREVISIONI"), VP::BordoCornice, f + 4, VP::BordoGriglia);
    // Draws one block of ten entries under a heading that spans its five columns. voce supplies
    // the text of entry r, so numbers and pairs share one layout.
    const auto blocco = [&](const QString &intestazione, const std::function<QString(int)> &voce) {
        tabella(vp, 3, 5, vp.LarghezzaStampabile() / 5);
        vp.setTableCell(VP::RigheIntestazione, 1);
        vp.setTableCell(VP::Allineamento, VP::CentroBasso);
        vp.setTableCell(VP::DimensioneFont, f + 6);
        vp.setTableCell(VP::Testo, VP::cella(1, 1), intestazione);
        vp.setTableCell(VP::SpanColonne, VP::cella(1, 1), 5);
        vp.setTableCell(VP::ColoreSfondo, VP::riga(1), qint64(a.Impostazioni.udtColorA));
        vp.setTableCell(VP::Grassetto, VP::riga(1), true);
        vp.setTableCell(VP::DimensioneFont, VP::righe(2, 3), f + 10);
        // Entries 1 to 5 fill row 2 and 6 to 10 row 3: entry 7 lands in row 3, column 2.
        for (int r = 1; r <= 10; ++r)
            vp.setTableCell(VP::Testo, VP::cella(r <= 5 ? 2 : 3, (r - 1) % 5 + 1), voce(r));
        vp.EndTable();
    };
    blocco(QStringLiteral("NUMERI DA GIOCARE"), [&](int r) { return numero(a.Tabella(r, colNumero)); });
    vp.setCurrentY(vp.CurrentY() + 50);
    blocco(QStringLiteral("AMBI DA GIOCARE"), [&](int r) { return ambo(a.TabellaAmbi(r, colNumero)); });
}

void StampaPicchetti(DatiAnteprima &a)
{
    VPDocumento &vp = a.vp;
    const float f = vp.FontSize();
    titolo(a, QStringLiteral("PICCHETTO"), VP::BordoCornice, f + 4, VP::BordoCorniceRighe);
    // No heading row here, so the height is shared by the ten rows alone.
    const double altezza = (vp.FondoCorpo() - vp.CurrentY() - 100) / 10;
    tabella(vp, 10, 4, vp.LarghezzaStampabile() / 4);
    vp.setTableCell(VP::AltezzaRiga, altezza);
    vp.setTableCell(VP::DimensioneFont, f + 10);
    for (int c : {1, 3}) {
        vp.setTableCell(VP::Allineamento, VP::colonna(c), VP::DestraBasso);
        vp.setTableCell(VP::Grassetto, VP::colonna(c), true);
        vp.setTableCell(VP::Allineamento, VP::colonna(c + 1), VP::SinistraBasso);
    }
    // Numbers 1 to 10 run down the left pair of columns and 11 to 20 down the right: 13 goes to
    // row 3, column 3, with its weight in column 4.
    for (int n = 1; n <= 20; ++n) {
        const int r = (n - 1) % 10 + 1;
        const int c = n <= 10 ? 1 : 3;
        vp.setTableCell(VP::Testo, VP::cella(r, c), numero(n) + QStringLiteral(" :"));
        vp.setTableCell(VP::Testo, VP::cella(r, c + 1), numero(a.Picchetto[std::size_t(n)]));
    }
    vp.EndTable();
    // Undoes the framed-rows border that titolo set for this table.
    vp.setTableBorder(VP::BordoGriglia);
}
