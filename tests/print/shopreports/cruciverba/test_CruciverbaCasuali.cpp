/*
 * Feeds forty pseudo-random crosswords to the reports and checks that each report comes out the
 * same twice and reads no cell outside the layout. casuale draws a crossword, costruisci turns one
 * report on it into text, and the test compares the texts. The fixed seed repeats the same cases
 * on every run, so a failing case number can be found again.
 */
#include "CruciverbaProva.h"

#include "core/ErroreNumerato.h"
#include "print/document/VPRegistrazione.h"
#include "print/shopreports/CedoleCruciverba.h"
#include "print/shopreports/ProspettoCruciverba.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

using Costruttore = void (*)(DatiAnteprima &, const VistaCruciverba &);

QString costruisci(Costruttore costruttore, const CruciverbaProva &c)
{
    // A new preview for each call resets the globals too, so the second run starts from the same
    // settings as the first.
    AnteprimaProva p;
    try {
        costruttore(p.a, c);
    } catch (const ErroreNumerato &) {
        // A refusal is a valid outcome and becomes a text of its own, so a crossword refused once
        // must be refused twice. Any other exception escapes and fails the test.
        p.a.vp.EndDoc();
        return QStringLiteral("errore");
    }
    p.a.vp.EndDoc();
    return registrazione(p.a.vp);
}

int32_t tra(QRandomGenerator &g, int32_t minimo, int32_t massimo)
{
    // bounded leaves out its upper end, hence the + 1, taken in 64 bits so that the largest
    // int32_t does not overflow: tra(g, 0, 1) gives 0 or 1.
    return int32_t(g.bounded(qint64(minimo), qint64(massimo) + 1));
}

// Any grid size, any figure, every flag, extreme values and long names.
CruciverbaProva casuale(QRandomGenerator &g)
{
    CruciverbaProva c;
    c.figura = tra(g, 0, 5);
    c.orizzontale = tra(g, 9, 21);
    c.verticale = tra(g, 9, 21);
    // A grid gets its true longer side; a figure gets any value, even -1 or 0.
    c.maxRigaColonna = c.figura == 1 ? std::max(c.orizzontale, c.verticale) : tra(g, -1, 14);
    for (auto &riga : c.numeri)
        for (auto &n : riga)
            n = tra(g, -5, 99);
    c.inFigura = tra(g, 0, 20);
    // The first factor makes about half the cases 0 and leaves the others between 1 and 1000.
    c.diagonali = tra(g, 0, 1) * tra(g, 1, 1000);
    c.fissa = tra(g, 0, 1);
    for (int k = 1; k <= 3; ++k) {
        c.id[size_t(k)] = tra(g, -2, 500);
        c.tipoGiocata[size_t(k)] = uint8_t(tra(g, 0, 255));
        c.estratti[size_t(k)] = uint8_t(tra(g, 0, 255));
        c.garanzia[size_t(k)] = uint8_t(tra(g, 0, 255));
        c.garanziaNumero[size_t(k)] = uint8_t(tra(g, 0, 255));
    }
    c.numerone = tra(g, -1, 25);
    c.importo = tra(g, 0, 3);
    c.volte = tra(g, -2, 9);
    c.zodiaco = tra(g, -1, 14);
    c.zodiacoSinistra = tra(g, -1, 9);
    c.zodiacoDestra = tra(g, -1, 9);
    c.umore = tra(g, -1, 11);
    c.mercante = tra(g, -1, 42);
    // Dividing by 3 yields costs with endless decimals, negative ones included, to exercise
    // rounding.
    c.costoSistema = float(tra(g, -1000, 10000000)) / 3;
    c.quote = tra(g, -2, 3);
    c.costoQuota = float(tra(g, -10, 100000)) / 7;
    c.nome = QString(tra(g, 0, 300), QLatin1Char('W'));
    return c;
}

} // namespace

TEST(CruciverbaCasuali, EveryReportTwiceAlikeWithinItsTables)
{
    QRandomGenerator g(31);
    for (int prova = 0; prova < 40; ++prova) {
        const CruciverbaProva c = casuale(g);
        // As the preview dispatches them: the grid's builders for a grid, the figure's otherwise.
        const bool griglia = c.figura == 1;
        for (const Costruttore costruttore : {griglia ? StampaProspettoCruciverba : StampaProspettoFigura,
                                              griglia ? StampaCedoleCruciverba : StampaCedoleFigura}) {
            // Both runs read the same c, and its flag is not lowered between reports, so a stray
            // read in the first report also fails the check after the second.
            const QString prima = costruisci(costruttore, c);
            EXPECT_EQ(prima, costruisci(costruttore, c)) << "case " << prova;
            EXPECT_FALSE(c.lettoFuori) << "case " << prova << " read a cell outside the layout";
        }
    }
}
