/*
 * Builds whole crossword reports and coupons into a recorded document and checks what was placed
 * on its pages. The usual path is an AnteprimaProva, a builder that fills its document, EndDoc,
 * and then a look at texts, lines or rectangles. Grid and figure builders share one signature, so
 * tables of cases can pair a builder with its data. Some tests go further, to a PDF read back with
 * pdftotext or through GeneraDocumento as the preview does. That last one works on global state,
 * the registered builder and the footer's notice.
 */
#include "../../PiedeIntero.h"
#include "CruciverbaProva.h"

#include "core/ErroreNumerato.h"
#include "print/document/VPDisegno.h"
#include "print/document/VPRegistrazione.h"
#include "print/preview/GeneraDocumento.h"
#include "print/shopreports/CedoleCruciverba.h"
#include "print/shopreports/ProspettoCruciverba.h"
#include "support/ParteMancante.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using Costruttore = void (*)(DatiAnteprima &, const VistaCruciverba &);

// The document is closed before it is recorded, so the last page is part of the result too.
QString costruisci(Costruttore costruttore, const CruciverbaProva &c)
{
    AnteprimaProva p;
    costruttore(p.a, c);
    p.a.vp.EndDoc();
    return registrazione(p.a.vp);
}

// Gathers the texts page by page from page 1, so their order in the list is the order of the
// pages.
QStringList testi(Costruttore costruttore, const CruciverbaProva &c)
{
    AnteprimaProva p;
    costruttore(p.a, c);
    p.a.vp.EndDoc();
    QStringList t;
    for (int pagina = 1; pagina <= p.a.vp.PageCount(); ++pagina)
        t += testiPagina(p.a.vp, pagina);
    return t;
}

// Compares a recorded document with data/<caso>/expected.txt; CV_AGGIORNA_ATTESI=1 writes it
// anew after an intended change of layout.
void confrontaConAtteso(const QString &ottenuto, const char *caso)
{
    const QString percorso = QStringLiteral(CV_CRUCIVERBA_DATA "/%1/expected.txt").arg(QLatin1String(caso));
    // Writing truncates the old file, but QFile creates no folder: data/<caso> must exist already.
    // The inner QFile closes at the end of this block, and the comparison below then reads back
    // what was just written, so a run with the variable set checks nothing about the layout.
    if (qEnvironmentVariableIsSet("CV_AGGIORNA_ATTESI")) {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << percorso.toStdString();
        f.write(ottenuto.toUtf8());
    }
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << percorso.toStdString();
    EXPECT_EQ(ottenuto.toStdString(), QString::fromUtf8(f.readAll()).toStdString());
}

// A square grid with nearly every optional text switched on, so that the recorded pages show them
// together. Index 2 of the arrays belongs to the vertical systems. The costs agree with each
// other: 360 in 2 shares is 180.
CruciverbaProva grigliaCompleta()
{
    CruciverbaProva c = CruciverbaProva::griglia(10, 10);
    c.diagonali = 1;
    c.id = {0, 0, 35, 0};
    c.garanziaNumero[2] = 1;
    c.garanzia[2] = 9;
    c.estratti[2] = 10;
    c.numerone = 7;
    c.volte = 1;
    c.zodiaco = 3;
    c.zodiacoSinistra = 1;
    c.zodiacoDestra = 2;
    c.costoSistema = 360;
    c.quote = 2;
    c.costoQuota = 180;
    c.nome = QStringLiteral("Estate");
    return c;
}

// The same idea for figures 2, 3 and 4: fixed number, NUMERONE and mood are all set, and 124 in 2
// shares is 62.
CruciverbaProva figuraCompleta(int figura)
{
    CruciverbaProva c = CruciverbaProva::disegno(figura);
    c.fissa = 1;
    c.numerone = 4;
    c.importo = 2;
    c.umore = 3;
    c.costoSistema = 124;
    c.quote = 2;
    c.costoQuota = 62;
    c.nome = QStringLiteral("Fortuna");
    return c;
}

} // namespace

TEST(StampaCruciverba, DocumentsMatchTheirRecordedPages)
{
    // A new case needs its own folder under the data directory, named like caso, with an
    // expected.txt in it.
    const struct
    {
        const char *caso;
        Costruttore costruttore;
        CruciverbaProva c;
    } casi[] = {
        {"prospetto_griglia", StampaProspettoCruciverba, grigliaCompleta()},
        {"prospetto_euro", StampaProspettoFigura, figuraCompleta(2)},
        {"prospetto_pallottoliere", StampaProspettoFigura, figuraCompleta(3)},
        {"prospetto_piccolo_pallottoliere", StampaProspettoFigura, figuraCompleta(4)},
        {"cedole_griglia", StampaCedoleCruciverba, grigliaCompleta()},
        {"cedole_euro", StampaCedoleFigura, figuraCompleta(2)},
    };
    for (const auto &k : casi)
        confrontaConAtteso(costruisci(k.costruttore, k.c), k.caso);
}

TEST(StampaCruciverba, ReportsHoldTheirTextsInOrder)
{
    const QStringList griglia = testi(StampaProspettoCruciverba, grigliaCompleta());
    // Joining the texts turns their order into positions: what is printed earlier has the smaller
    // index. The bar keeps neighbouring texts from running together into a false match.
    const QString tutto = griglia.join(QLatin1Char('|'));
    const qsizetype titolo = tutto.indexOf(QStringLiteral("CRUCIVERBA 10 X 10 di 20 NUMERI"));
    const qsizetype sottosistemi = tutto.indexOf(QStringLiteral("2 sistemi DIAGONALI"));
    const qsizetype quota = tutto.indexOf(QStringLiteral("180,00 €"));
    const qsizetype costi = tutto.indexOf(QStringLiteral("COSTO SISTEMA 360,00 €"));
    EXPECT_LT(tutto.indexOf(QStringLiteral("Sistema ZODIACO")), titolo);
    EXPECT_LT(titolo, sottosistemi);
    EXPECT_LT(sottosistemi, quota);
    EXPECT_LT(quota, costi);
    // On the list, contains asks for a whole text equal to this one, not for a part of a longer
    // text as indexOf does above.
    EXPECT_TRUE(griglia.contains(QStringLiteral("2 QUOTE da 180,00 €")));

    const QStringList euro = testi(StampaProspettoFigura, figuraCompleta(2));
    EXPECT_TRUE(
        euro.contains(QStringLiteral("11 SISTEMI INTEGRALI IN ORIZZONTALE\nNUMERO FISSO : 1\nNUMERONE : 4")));
    EXPECT_TRUE(euro.contains(QStringLiteral("Sistema UMORE - Se ti senti...")));
}

TEST(StampaCruciverba, CouponsOnePerShare)
{
    for (const int quote : {0, 1, 3}) {
        CruciverbaProva g = grigliaCompleta();
        g.quote = quote;
        CruciverbaProva f = figuraCompleta(4);
        f.quote = quote;
        for (const auto &[costruttore, c] :
             {std::pair<Costruttore, CruciverbaProva>{StampaCedoleCruciverba, g},
              std::pair<Costruttore, CruciverbaProva>{StampaCedoleFigura, f}}) {
            AnteprimaProva p;
            costruttore(p.a, c);
            p.a.vp.EndDoc();
            // Without shares the builder raises no error. The finished document is checked for an
            // empty first page, not for a page count of 0.
            if (quote == 0) {
                EXPECT_TRUE(testiPagina(p.a.vp, 1).isEmpty()) << "no shares, no coupon";
                continue;
            }
            ASSERT_EQ(p.a.vp.PageCount(), quote);
            // The last page is the telling one: with 3 shares it has to read "Cedola 3 di 3", so
            // both the counter and the total are seen.
            const QString ultima = testiPagina(p.a.vp, quote).join(QLatin1Char('|'));
            // One arg call fills both places, since QString::arg replaces every occurrence of the
            // lowest-numbered marker.
            EXPECT_TRUE(ultima.contains(QStringLiteral("Cedola %1 di %1").arg(quote)))
                << ultima.toStdString();
            EXPECT_TRUE(ultima.contains(QStringLiteral("Il gioco è vietato ai minori - ")))
                << ultima.toStdString();
        }
    }
}

// The report's grid stands centred between the margins, the coupon's at the left margin; every
// other table, and the figure, keeps the width between the margins.
TEST(StampaCruciverba, GridStandsCentredInTheReportAndAtTheMarginOnTheCoupon)
{
    auto griglia = [](int32_t colonne, int32_t righe, int32_t umore) {
        CruciverbaProva c = CruciverbaProva::griglia(colonne, righe);
        c.diagonali = 1;
        c.umore = umore;
        return c;
    };
    // A centred grid's left edge is half of the width it leaves free. For 10 columns and 20 rows
    // the cell is 8220 / 20 = 411, the grid 10 * 411 = 4110 wide, and the edge (9020 - 4110) / 2 =
    // 2455. A rientro of -1 means that no line narrower than the page may appear.
    const struct
    {
        const char *nome;
        Costruttore costruttore;
        CruciverbaProva c;
        double rientro;   // the grid's left edge from the left margin
        double larghezza; // the grid's width; 0 = only narrower than the page
    } casi[] = {
        // 9020 twips between the margins; cells of (9020 - 800 or 2000) / the larger grid size.
        {"10 x 10", StampaProspettoCruciverba, griglia(10, 10, 0), 400, 8220},
        {"20 x 20 with a picture", StampaProspettoCruciverba, griglia(20, 20, 2), 1000, 7020},
        {"20 columns, 10 rows", StampaProspettoCruciverba, griglia(20, 10, 0), 400, 8220},
        {"10 columns, 20 rows", StampaProspettoCruciverba, griglia(10, 20, 0), 2455, 4110},
        {"13 columns, 17 rows with a picture", StampaProspettoCruciverba, griglia(13, 17, 1), 1825.88,
         13 * 7020.0 / 17},
        {"coupon", StampaCedoleCruciverba, griglia(10, 10, 0), 0, 0},
        {"coupon 20 columns, 10 rows", StampaCedoleCruciverba, griglia(20, 10, 0), 0, 0},
        {"euro figure", StampaProspettoFigura, figuraCompleta(2), -1, 0},
    };
    for (const auto &k : casi) {
        AnteprimaProva p;
        VPDocumento &vp = p.a.vp;
        k.costruttore(p.a, k.c);
        vp.EndDoc();
        // The expected numbers in the table hold only for this width, so another default paper or
        // margin stops the test here instead of failing in each case.
        const double sinistra = vp.MarginLeft(), w = vp.PageWidth() - sinistra - vp.MarginRight();
        ASSERT_DOUBLE_EQ(w, 9020);
        int lineeGriglia = 0;
        for (const VPPagina &pagina : vp.pagine())
            for (const VPElemento &e : pagina.elementi) {
                // Only horizontal lines are looked at: one of them gives both the left edge and
                // the width of the grid.
                if (e.tipo != VPElemento::Linea || e.h != 0)
                    continue;
                if (std::abs(e.x - sinistra) < 0.5 && std::abs(e.w - w) < 0.5)
                    continue; // a table or rule across the page
                ++lineeGriglia;
                EXPECT_NEAR(e.x - sinistra, k.rientro, 0.5) << k.nome;
                // On the coupon the exact width is left open; the grid only has to be more than
                // 1000 twips narrower than the page.
                if (k.larghezza > 0)
                    EXPECT_NEAR(e.w, k.larghezza, 0.5) << k.nome;
                else
                    EXPECT_LT(e.w, w - 1000) << k.nome;
            }
        // A grid of n rows has n + 1 horizontal lines, 11 for 10 rows. This also makes sure that
        // the checks in the loop above did run on some lines.
        if (k.rientro < 0)
            EXPECT_EQ(lineeGriglia, 0) << k.nome;
        else
            EXPECT_GE(lineeGriglia, k.c.NumeriVerticale() + 1) << k.nome;
    }
}

// The figure and the number probe leave the document's font, pen and brush as they found them.
TEST(StampaCruciverba, FontPenAndBrushAreBackAfterEachFigure)
{
    const struct
    {
        Costruttore costruttore;
        CruciverbaProva c;
    } casi[] = {
        {StampaProspettoCruciverba, grigliaCompleta()}, {StampaProspettoFigura, figuraCompleta(2)},
        {StampaProspettoFigura, figuraCompleta(3)},     {StampaCedoleCruciverba, grigliaCompleta()},
        {StampaCedoleFigura, figuraCompleta(4)},
    };
    for (const auto &k : casi) {
        AnteprimaProva p;
        VPDocumento &vp = p.a.vp;
        // Values unlikely to be set by a builder, so a font, pen or brush that is not put back
        // shows up below.
        vp.setFontBold(false);
        vp.setFontItalic(true);
        vp.setFontSize(11);
        vp.setPenColor(0x123456);
        vp.setBrushColor(0x654321);
        k.costruttore(p.a, k.c);
        EXPECT_FALSE(vp.FontBold());
        EXPECT_TRUE(vp.FontItalic());
        EXPECT_EQ(vp.FontSize(), 11.0f);
        EXPECT_EQ(vp.PenColor(), 0x123456);
        EXPECT_EQ(vp.BrushColor(), 0x654321);
        // The test itself sets no border: whatever border the builder uses for its own tables,
        // BordoGriglia has to be in force when it returns.
        EXPECT_EQ(vp.TableBorder(), VP::BordoGriglia);
        vp.EndDoc();
    }
}

// The reason alone: the preview tells it in a box titled "Errore!".
TEST(StampaCruciverba, LayoutThatCannotBeDrawnShowsAnErrorAndNoPage)
{
    // The five faulty layouts: no figure, a figure number past the last one, a figure without
    // rows, and grids one below and one above the allowed 10 to 20. Each starts from a valid
    // layout and spoils one thing, so the message can only come from that.
    CruciverbaProva nessuna = CruciverbaProva::griglia(10, 10);
    nessuna.figura = 0;
    CruciverbaProva quinta = CruciverbaProva::disegno(2);
    quinta.figura = 5;
    CruciverbaProva senzaRighe = CruciverbaProva::disegno(3);
    senzaRighe.maxRigaColonna = 0;
    CruciverbaProva stretta = CruciverbaProva::griglia(9, 10);
    CruciverbaProva larga = CruciverbaProva::griglia(10, 21);
    const QString dimensioni = QStringLiteral("Le dimensioni del cruciverba devono essere tra 10 e 20.");
    const QString senzaSchema = QStringLiteral("Il sistema non ha uno schema da stampare.");
    const struct
    {
        Costruttore costruttore;
        CruciverbaProva c;
        QString motivo;
    } casi[] = {
        {StampaProspettoCruciverba, nessuna, senzaSchema},
        {StampaProspettoFigura, quinta, senzaSchema},
        {StampaCedoleFigura, senzaRighe, QStringLiteral("Lo schema del sistema non ha righe da stampare.")},
        {StampaCedoleCruciverba, stretta, dimensioni},
        {StampaProspettoCruciverba, larga, dimensioni},
    };
    for (const auto &k : casi) {
        AnteprimaProva p;
        // The builder has to throw ErroreNumerato. Coming back without an exception is recorded as
        // a failure, and the loop still goes on to the next case.
        try {
            k.costruttore(p.a, k.c);
            ADD_FAILURE() << "no error for figure " << k.c.figura;
        } catch (const ErroreNumerato &e) {
            EXPECT_EQ(e.descrizione(), k.motivo);
        }
        // The document is closed after the exception as well, to show that nothing was printed
        // before the layout was refused.
        p.a.vp.EndDoc();
        EXPECT_TRUE(testiPagina(p.a.vp, 1).isEmpty());
    }
}

// A figure that would cross the bottom margin starts on the next page, whole.
TEST(StampaCruciverba, FigureIsNeverCutAtThePageEnd)
{
    AnteprimaProva p;
    VPDocumento &vp = p.a.vp;
    // Printing starts 2000 twips above the bottom margin, too little for the ten rows of figure 3,
    // so the figure has to move on to page 2.
    vp.setCurrentY(vp.PageHeight() - vp.MarginBottom() - 2000);
    StampaProspettoFigura(p.a, figuraCompleta(3));
    vp.EndDoc();
    ASSERT_GE(vp.PageCount(), 2);
    const double fondo = vp.PageHeight() - vp.MarginBottom();
    // Each box of the figure is one rectangle. Counting them over all pages shows that moving the
    // figure neither loses boxes nor draws some twice.
    int caselle = 0;
    for (const VPPagina &pagina : vp.pagine())
        for (const VPElemento &e : pagina.elementi)
            if (e.tipo == VPElemento::Rettangolo) {
                ++caselle;
                // One twip is allowed for rounding.
                EXPECT_LE(e.y + e.h, fondo + 1);
            }
    EXPECT_EQ(caselle, 120);
}

// Each figure's report as a PDF, turned into pictures that were looked at; the text survives.
TEST(StampaCruciverba, FigureReportsToPdf)
{
    QTemporaryDir cartella;
    // With CV_CARTELLA_PDF set, the PDFs stay in that folder to be looked at; otherwise they go
    // into the temporary folder, which is deleted with cartella at the end of the test.
    const QString destinazione = qEnvironmentVariable("CV_CARTELLA_PDF", cartella.path());
    for (const int figura : {2, 3, 4}) {
        AnteprimaProva p;
        StampaProspettoFigura(p.a, figuraCompleta(figura));
        p.a.vp.EndDoc();
        const QString pdf = destinazione + QStringLiteral("/figura%1.pdf").arg(figura);
        ASSERT_TRUE(VPDisegno(p.a.vp).salvaPdf(pdf));
        QProcess testo;
        // The final "-" sends the text to standard output, where the test reads it. Here pdftotext
        // is required: if it cannot start, waitForFinished returns false and the test fails.
        testo.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(testo.waitForFinished(30000));
        const QString letto = QString::fromUtf8(testo.readAllStandardOutput());
        EXPECT_TRUE(letto.contains(figura == 2 ? QStringLiteral("EURO MAGICO")
                                               : QStringLiteral("PALLOTTOLIERE MAGICO")))
            << letto.toStdString();
        EXPECT_TRUE(letto.contains(QStringLiteral("2 QUOTE da 62,00 €"))) << letto.toStdString();
    }
}

// A text longer than the room beside the grid is cut to the lines that fit in it.
TEST(StampaCruciverba, GridCouponTextIsClippedToItsArea)
{
    CruciverbaProva c = grigliaCompleta();
    c.quote = 1;
    // Forty spaces, each replaced by 17 characters, make a name of 680. The spaces inside the
    // inserted words are not replaced again.
    c.nome = QString(40, QLatin1Char(' ')).replace(QLatin1Char(' '), QStringLiteral("Nome lunghissimo "));
    AnteprimaProva p;
    StampaCedoleCruciverba(p.a, c);
    VPDocumento &vp = p.a.vp;
    vp.EndDoc();
    // Points into the document's own element list, so nothing may be added to the document while
    // it is in use. The coupon's text is known by its opening word, the draw.
    const VPElemento *testo = nullptr;
    for (const VPElemento &e : vp.pagine().front().elementi)
        if (e.tipo == VPElemento::Testo && e.testo.startsWith(QStringLiteral("Concorso ")))
            testo = &e;
    ASSERT_NE(testo, nullptr);
    // The line height is measured at three points below the document's font size. The text carries
    // its own line breaks, so breaks + 1 is the number of lines that must fit in the height of its
    // area.
    vp.setFontSize(vp.FontSize() - 3);
    const double riga = vp.TextHeight(QStringLiteral("x"));
    EXPECT_LE((testo->testo.count(QLatin1Char('\n')) + 1) * riga, testo->h + 0.5);
    // NUMERONE is the last line of the full text; its absence at the end shows that the text
    // really was cut.
    EXPECT_FALSE(testo->testo.endsWith(QStringLiteral("NUMERONE : 7")));
}

// The crossword report on the small papers, built as the preview builds it: the footer's legal
// notice goes on over as many lines as it needs, whole on the page and in the PDF's text, with
// the grid and its texts above it.
TEST(StampaCruciverba, TheFootersNoticeIsWholeOnTheSmallPapers)
{
    const CruciverbaProva griglia = grigliaCompleta();
    // The registered builder holds a reference to griglia, which therefore has to outlive each
    // GeneraDocumento call below.
    registraCostruttoreReport(CostruttoreReport::ProspettoCruciverba,
                              [&griglia](DatiAnteprima &a, bool) { StampaProspettoCruciverba(a, griglia); });
    const QString avviso = gAvvisoPiePagina;
    QTemporaryDir cartella;
    for (const FoglioPiccolo &f : FogliPiccoli) {
        AnteprimaProva p;
        gAvvisoPiePagina = avvisoComeNelProgramma();
        // These fields lead GeneraDocumento to the builder registered above. They and the paper
        // have to be set before the call, as the layout is worked out from them.
        p.a.TipoStampa = 17;
        p.a.CruciverbaFigura = 1;
        p.a.NomeDocumento = griglia.nome;
        ASSERT_TRUE(p.a.vp.setPaperSize(f.carta));
        ASSERT_TRUE(p.a.vp.setOrientation(f.orientamento));
        GeneraDocumento(p.a);
        const VPDocumento &vp = p.a.vp;
        ASSERT_GE(vp.PageCount(), 1) << f.nome;
        for (int n = 1; n <= vp.PageCount(); ++n)
            controllaPiedeIntero(vp, n, QStringLiteral("https://www.ombracolino.it/"),
                                 std::string(f.nome) + ", page " + std::to_string(n));
        // The pages are checked on every small paper, but the slower way through a PDF is taken
        // once, for upright A5.
        if (f.carta != QPageSize::A5 || f.orientamento != VP::Verticale)
            continue;
        const QString pdf = cartella.filePath(QStringLiteral("a5.pdf"));
        ASSERT_TRUE(VPDisegno(vp).salvaPdf(pdf));
        QProcess testo;
        testo.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        // A missing pdftotext skips this test, whereas one that starts and does not finish is a
        // failure.
        if (!testo.waitForStarted())
            SALTA_SENZA_PARTE("pdftotext (poppler-utils)") << "it is not installed";
        ASSERT_TRUE(testo.waitForFinished(30000));
        const QString letto = comeSiLegge(QString::fromUtf8(testo.readAllStandardOutput()));
        // The notice is searched line by line, so the message names the line that is missing.
        for (const QString &riga : RigheAvviso)
            EXPECT_TRUE(letto.contains(riga)) << riga.toStdString() << "\n" << letto.toStdString();
    }
    gAvvisoPiePagina = avviso;
    registraCostruttoreReport(CostruttoreReport::ProspettoCruciverba, nullptr);
}
