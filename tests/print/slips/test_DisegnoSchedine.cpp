/*
 * Drives slip print jobs against an output that records the pages, then checks the position, size,
 * colour and font of what was drawn. A test adjusts the record, starts the job with
 * SKIniziaStampa, draws through the SKStampa calls and closes with SKFineStampa. The recorded
 * pages are read after that, because a page reaches the output when the next one begins or the job
 * ends. The fixture resets the shared globals first, so the expected coordinates follow from the
 * first run defaults. Positions are in twips, and sums such as 4000 + 1200 spell out margin plus
 * offset.
 */
#include "SchedineProva.h"

#include "core/ErroreNumerato.h"
#include "print/slips/LavoroSchedine.h"
#include "print/slips/MarcaturaSchedina.h"
#include "print/slips/TestiSchedine.h"
#include "print/slips/mkzFunzioniStampaSchedineCorvalindo.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

std::vector<Colonna> una(Colonna c)
{
    return {c};
}

class DisegnoSchedine : public ::testing::Test
{
protected:
    DisegnoSchedine()
    {
        // The first run fills gImpostazioniSK[1], so it has to come before the copy on the next
        // line. The record is a copy, so a test can change it without touching the global entry.
        schedinaPrimoAvvio();
        record = gImpostazioniSK[1];
        // Two decimals make 12.5 print as 12,50 and the calibration price as 999,99.
        gValutaDecimali = 2;
        // The empty entries and the outer spaces are input for the calibration coupon, which is
        // expected to show the two filled lines trimmed and no blank line for the others.
        gDatiPersonali = {QString(), QStringLiteral("  Ricevitoria Centrale"), QStringLiteral("Via Roma 1  "),
                          QString()};
        gDatiPersonaliAbbreviati = QStringLiteral("RicCentr");
    }

    // ASSERT_TRUE returns from this helper, not from the test that called it, so a refused start
    // is reported but the test goes on. Changes to the record have to be made before the call.
    void inizia() { ASSERT_TRUE(lavoro.SKIniziaStampa(vp, record, QStringLiteral("Prova"))); }
    // The things of one kind drawn on page p (from 1).
    std::vector<VPElemento> di(int p, VPElemento::Tipo tipo) const
    {
        std::vector<VPElemento> scelti;
        // Pages count from 1 and the vector from 0. at() throws for a page that was not recorded
        // instead of reading past the end.
        for (const VPElemento &e : uscita.elementi.at(size_t(p) - 1))
            if (e.tipo == tipo)
                scelti.push_back(e);
        return scelti;
    }
    // Finds the first text on the page that matches exactly. When there is none it records a
    // failure and returns an empty element, so the checks that follow still run.
    VPElemento testo(int p, const QString &t) const
    {
        for (const VPElemento &e : di(p, VPElemento::Testo))
            if (e.testo == t)
                return e;
        ADD_FAILURE() << "no text " << t.toStdString() << " on page " << p;
        return {};
    }
    // Looks the font up in vp, so it suits elements of jobs started on vp; tests with a document
    // of their own ask that document instead.
    const VPStileFont &font(const VPElemento &e) const { return vp.fontRegistrato(e.risorsa); }

    // Members are built in this order and destroyed in the reverse one, so uscita and vp exist
    // before lavoro and outlive it.
    ImpostazioniVPSK record;
    VPDocumento vp;
    UscitaRegistrata uscita;
    LavoroSchedine lavoro{uscita};
};

} // namespace

TEST_F(DisegnoSchedine, TheMarkGridFollowsTheSpacingsFromTheSlipOrigin)
{
    // Shape 0 is the square and size 0 makes it 96 twips a side; its x and y are the corner, which
    // can be turned back into grid steps.
    record.MarcaturaForma = 0;
    record.MarcaturaDimensioni = 0;
    inizia();
    EXPECT_DOUBLE_EQ(vp.MarginLeft(), 4000) << "5000 less the 1000 of the slip origin";
    EXPECT_DOUBLE_EQ(vp.MarginTop(), 0);
    lavoro.SKStampaSchedina(SKMatriceTaratura(1), testoTaratura());
    lavoro.SKFineStampa();
    ASSERT_EQ(uscita.elementi.size(), 1u);
    // Sets drop the repeats: the 49 boxes share 11 row heights and 13 columns.
    std::set<int> righe, colonne;
    for (const VPElemento &e : di(1, VPElemento::Rettangolo)) {
        EXPECT_FLOAT_EQ(e.w, 96);
        EXPECT_FLOAT_EQ(e.h, 96);
        righe.insert(int(e.y) - 900);
        // Undoes the column formula: a box at x 14552 is 4352 past 4000 + 6200, which is 17 steps
        // of 256, so column 18.
        colonne.insert((int(e.x) - 4000 - 6200) / 256 + 1);
    }
    EXPECT_EQ(di(1, VPElemento::Rettangolo).size(), 49u);
    // The first four rows lie two steps of 284 apart (0 to 1704), the other seven one step apart
    // (1988 to 3692).
    EXPECT_EQ(righe, (std::set<int>{0, 568, 1136, 1704, 1988, 2272, 2556, 2840, 3124, 3408, 3692}));
    EXPECT_EQ(colonne, (std::set<int>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 18}));
    const VPElemento descrizione = testo(1, testoTaratura());
    // The text starts 1200 right of the margin and 14 row steps below the first row: 14 * 284 =
    // 3976, one step under the last row.
    EXPECT_FLOAT_EQ(descrizione.x, 4000 + 1200);
    EXPECT_FLOAT_EQ(descrizione.y, 900 + 3976);
    EXPECT_FLOAT_EQ(descrizione.angolo, 0);
    EXPECT_EQ(font(descrizione).dimensione, 8);
}

TEST_F(DisegnoSchedine, AJobOfEveryKindOfPageMatchesItsRecordedPages)
{
    // Type 1 has the coupon print its numbers as text in place of marks, which the counts for page
    // 3 rest on.
    record.CTipoPronostico = 1;
    inizia();
    const Colonna colonna = colonnaDi({2, 5, 6, 9, 11, 12, 15, 17, 19, 20});
    const MatriceSchedina schedina = SKMatriceColonna(una(colonna), 0, 1, 3, 2, 10);
    const Colonna pronostico = colonnaDi({1, 3, 4, 7, 8, 10, 12, 13, 14, 16, 18, 20});
    // The closing 2, 1 and 14 mark one box apiece. With the twelve numbers printed as text, those
    // are the three ellipses expected on the coupon.
    const MatriceSchedina cedola = SKMatriceColonna(una(pronostico), 1, 1, 2, 1, 14);
    lavoro.SKStampaSchedina(schedina, descrizioneSchedina(2, QStringLiteral("Sistema di prova"), 1, 2));
    lavoro.SKStampaSchedinaBanco(schedina, descrizioneSchedina(2, QStringLiteral("Banco"), 2, 2), 12.5);
    lavoro.SKStampaCedola(cedola, QStringLiteral("SISTEMA: Prova"), 3.75,
                          QStringLiteral("Riga uno\nRiga due"));
    lavoro.SKStampaTesto(testoRiepilogo(QStringLiteral("Prova"), 2, 4));
    // A plain slip after the coupon shows whether font, pen and brush were put back.
    lavoro.SKStampaSchedina(schedina, QStringLiteral("Dopo le cedole"));
    lavoro.SKFineStampa();
    // One page per drawing call, in call order: slip, bank slip, coupon, text, slip. The page
    // numbers used below depend on it.
    ASSERT_EQ(uscita.pagine.size(), 5);
    confrontaConAtteso(uscita.registrazione(), "schedine_lavoro");

    // The bank price is centred one row step above the first row, in its own font.
    const VPElemento prezzo = testo(2, QStringLiteral("12,50"));
    // An element's x and y are its corner, so half its width and height are added to reach the
    // centre.
    EXPECT_NEAR(prezzo.x + prezzo.w / 2, 4000 + 2800, 0.5);
    EXPECT_NEAR(prezzo.y + prezzo.h / 2, 900 - 284, 0.5);
    EXPECT_EQ(font(prezzo).dimensione, 24);
    EXPECT_TRUE(font(prezzo).grassetto);
    // The coupon prints its twelve numbers five to a line and marks only the other boxes.
    QStringList numeri;
    std::set<int> righeNumeri;
    // Size 20 picks out the numbers, since the record's coupon texts use 8, 10 and 24.
    for (const VPElemento &e : di(3, VPElemento::Testo))
        if (font(e).dimensione == 20) {
            numeri << e.testo;
            righeNumeri.insert(int(e.y));
        }
    EXPECT_EQ(numeri.join(u' '), QStringLiteral("1 3 4 7 8 10 12 13 14 16 18 20"));
    // Twelve numbers at five to a line fill lines of 5, 5 and 2, hence three heights.
    EXPECT_EQ(righeNumeri.size(), 3u);
    EXPECT_EQ(di(3, VPElemento::Ellisse).size(), 3u) << "Numerone, play type and subscription";
    // The white box of the lines starts midway between rows 2 and 3 and is 4000 twips wide.
    const std::vector<VPElemento> riquadri = di(3, VPElemento::Rettangolo);
    ASSERT_EQ(riquadri.size(), 1u);
    EXPECT_FLOAT_EQ(riquadri[0].x, 4000 + 1200);
    EXPECT_FLOAT_EQ(riquadri[0].y, 900 + 3 * 284);
    EXPECT_FLOAT_EQ(riquadri[0].w, 4000);
    EXPECT_GT(riquadri[0].h, 0) << "a box of height 0 fits its lines";
    EXPECT_EQ(riquadri[0].riempimento, qRgb(255, 255, 255));
    EXPECT_EQ(riquadri[0].colore, qRgb(255, 255, 255));
    // After the coupons the slip draws with the record's pen and brush and its own font again.
    for (const VPElemento &e : di(5, VPElemento::Ellisse)) {
        EXPECT_EQ(e.colore, VP::coloreDaLong(record.PenColor));
        EXPECT_EQ(e.riempimento, VP::coloreDaLong(record.BrushColor));
    }
    const VPElemento dopo = testo(5, QStringLiteral("Dopo le cedole"));
    EXPECT_EQ(font(dopo).dimensione, 8);
    EXPECT_FALSE(font(dopo).grassetto);
    EXPECT_FLOAT_EQ(dopo.angolo, 0);
}

TEST_F(DisegnoSchedine, ACouponWithMarkedNumbersLeavesTheCallersMatrixAsItWas)
{
    // The two zeros mark no box, so the matrix holds ten numbers and the play type, 11 marks in
    // total.
    const MatriceSchedina cedola = SKMatriceColonna(una(colonnaProva(3)), 0, 1, 0, 1, 0);
    // Both kinds of coupon get a document, an output and a job of their own, so the counts start
    // from nothing each time.
    for (int tipo : {1, 0}) {
        record.CTipoPronostico = tipo;
        // Exposure 0 hides the lines text, and its white box has to go with it.
        record.CDescrizione2.Esposizione = 0;
        VPDocumento documento;
        UscitaRegistrata u;
        LavoroSchedine l(u);
        ASSERT_TRUE(l.SKIniziaStampa(documento, record));
        MatriceSchedina copia = cedola;
        l.SKStampaCedola(copia, QStringLiteral("SISTEMA"), 1, QStringLiteral("righe"));
        l.SKFineStampa();
        EXPECT_EQ(copia, cedola);
        int cifre = 0, figure = 0;
        for (const VPElemento &e : u.elementi.at(0)) {
            // A comparison adds 1 when it holds and 0 when not, so this counts the texts in the
            // number font.
            cifre += e.tipo == VPElemento::Testo && documento.fontRegistrato(e.risorsa).dimensione == 20;
            figure += e.tipo == VPElemento::Ellisse;
            EXPECT_NE(e.tipo, VPElemento::Rettangolo) << "no box of lines when they are hidden";
        }
        EXPECT_EQ(cifre, tipo ? 10 : 0);
        // Type 1 leaves the play type as the one circle; type 0 draws the ten numbers as circles
        // too, 10 + 1 = 11.
        EXPECT_EQ(figure, tipo ? 1 : 11);
    }
}

TEST_F(DisegnoSchedine, TextsArePlacedByTheirBlocks)
{
    const QString t = QStringLiteral("Schedina 1di1");
    const struct
    {
        // Exposures 0 and 4 print nothing, 1 and 2 use the fixed place under the grid, and 3 uses
        // the block's own X, Y and angle.
        int esposizione, centra, angolo;
    } casi[] = {
        {0, 0, 0},  {1, 1, 90},  {2, 0, 45},  {3, 0, 45}, {3, 1, 0},
        {3, 1, 90}, {3, 1, 180}, {3, 1, 270}, {3, 1, 45}, {4, 0, 0},
    };
    int pagina = 0;
    for (const auto &c : casi) {
        // Counts the cases from 1, to name the failing one in the messages.
        ++pagina;
        ImpostazioniVPSK r = record;
        r.SDescrizione.Esposizione = c.esposizione;
        r.SDescrizione.Centra = c.centra;
        r.SDescrizione.Angle = c.angolo;
        r.SDescrizione.X = 3000;
        r.SDescrizione.Y = 2000;
        VPDocumento documento;
        UscitaRegistrata u;
        LavoroSchedine l(u);
        ASSERT_TRUE(l.SKIniziaStampa(documento, r));
        // An empty matrix adds no marks, so the description is what the page is about.
        l.SKStampaSchedina(MatriceSchedina(), t);
        l.SKFineStampa();
        // Measured with the font the document has after the job, which must still be the
        // description's for the centring sums to agree.
        const double W = documento.TextWidth(t), H = documento.TextHeight(t);
        std::vector<VPElemento> testi;
        for (const VPElemento &e : u.elementi.at(0))
            if (e.tipo == VPElemento::Testo)
                testi.push_back(e);
        if (c.esposizione == 0 || c.esposizione == 4) {
            EXPECT_TRUE(testi.empty()) << pagina;
            continue;
        }
        ASSERT_EQ(testi.size(), 1u) << pagina;
        const VPElemento &e = testi[0];
        double x = 4000 + 3000, y = 2000, angolo = c.angolo;
        if (c.esposizione != 3) {
            // Under the grid the block's X, Y, Centra and Angle count for nothing: case {1, 1, 90}
            // still prints level at 5200, 4876.
            x = 4000 + 1200;
            y = 900 + 14 * 284;
            angolo = 0;
        } else if (c.centra == 1) {
            switch (c.angolo) {
            // The anchor is the corner where the text starts, so centring moves it back by half
            // the turned text. At 90 degrees the text runs upwards: its width is vertical, so the
            // anchor goes left by H / 2 and down by W / 2.
            case 0: x -= W / 2, y -= H / 2; break;
            case 90: x -= H / 2, y += W / 2; break;
            case 180: x += W / 2, y += H / 2; break;
            case 270: x += H / 2, y -= W / 2; break;
            // At an angle such as 45 centring has no effect and the anchor stays at X, Y.
            default: break;
            }
        }
        EXPECT_NEAR(e.x, x, 0.5) << pagina;
        EXPECT_NEAR(e.y, y, 0.5) << pagina;
        EXPECT_FLOAT_EQ(e.angolo, float(angolo)) << pagina;
    }
}

TEST_F(DisegnoSchedine, EveryMarkIsDrawnAtItsCornerAndLeavesTheDocumentAsItFoundIt)
{
    VPDocumento d;
    // Font, size, text colour and brush differ from what the symbols draw with, so a setting left
    // behind by a mark shows up in the loop below.
    d.setFontName(QStringLiteral("Liberation Serif"));
    d.setFontSize(8);
    d.setTextColor(0x123456);
    d.setBrushColor(0x00AA00);
    d.setCurrentX(111);
    d.setCurrentY(222);
    d.StartDoc();
    // Set again once the document is started, so the loop compares with a known cursor position.
    d.setCurrentX(111);
    d.setCurrentY(222);
    float y = 1000;
    // Lays the marks out as a table: shape f is at y 1000 + 600 * (f + 1), and the five sizes are
    // at x 1000 to 5000. Shape 5 is at 4600, and size 6 is at 4000.
    for (int forma = -1; forma <= 10; ++forma) {
        float x = 1000;
        // Sizes run from 0 to 6; -1 and 7 try the values just outside.
        for (int dimensione : {-1, 0, 3, 6, 7}) {
            VPDisegnaMarcatura(d, forma, dimensione, x, y);
            EXPECT_DOUBLE_EQ(d.CurrentX(), 111);
            EXPECT_DOUBLE_EQ(d.CurrentY(), 222);
            EXPECT_EQ(d.font().nome, QStringLiteral("Liberation Serif"));
            EXPECT_FLOAT_EQ(d.FontSize(), 8);
            EXPECT_EQ(d.TextColor(), 0x123456);
            x += 1000;
        }
        y += 600;
    }
    d.EndDoc();
    confrontaConAtteso(registrazione(d), "schedine_marche");

    const auto &el = d.pagine()[0].elementi;
    // Finds a mark by its exact corner. Equality of floats holds here because the coordinates are
    // small whole numbers. With no match it returns an empty element.
    auto a = [&](float x, float y0) {
        for (const VPElemento &e : el)
            if (e.x == x && e.y == y0)
                return e;
        return VPElemento{};
    };
    // Square, size 0 and 6, at (2000, 1600) and (4000, 1600).
    EXPECT_EQ(a(2000, 1600).tipo, VPElemento::Rettangolo);
    // A square's side grows by 16 twips a size: 96 at size 0, 96 + 6 * 16 = 192 at size 6.
    EXPECT_FLOAT_EQ(a(2000, 1600).w, 96);
    EXPECT_FLOAT_EQ(a(4000, 1600).w, 192);
    // Shape 1 widens with the size but keeps its height: 96 + 3 * 16 = 144 by 96.
    EXPECT_FLOAT_EQ(a(3000, 2200).w, 144);
    EXPECT_FLOAT_EQ(a(3000, 2200).h, 96);
    EXPECT_EQ(a(3000, 2800).tipo, VPElemento::Ellisse);
    EXPECT_FLOAT_EQ(a(2000, 3400).w, 112) << "circle of radius 56 from the corner";
    // At size 6 the radius is 56 + 6 * 8 = 104, so the circle is 208 wide.
    EXPECT_FLOAT_EQ(a(4000, 3400).w, 208);
    const VPElemento stella = a(4000, 4600);
    EXPECT_EQ(stella.testo, QStringLiteral("*"));
    EXPECT_EQ(d.fontRegistrato(stella.risorsa).nome, QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(d.fontRegistrato(stella.risorsa).dimensione, 36);
    EXPECT_FALSE(d.fontRegistrato(stella.risorsa).grassetto);
    EXPECT_EQ(stella.colore, qRgb(0, 0xAA, 0)) << "symbols take the brush colour";
    // Shape 4 at size 7, the size just past the range.
    const VPElemento croce = a(5000, 4000);
    EXPECT_EQ(croce.testo, QStringLiteral("X"));
    EXPECT_FLOAT_EQ(d.fontRegistrato(croce.risorsa).dimensione, 8) << "a size out of range keeps the font's";
    EXPECT_TRUE(d.fontRegistrato(croce.risorsa).grassetto);
    EXPECT_EQ(a(2000, 5200).testo, QStringLiteral("\u25C6"));
    EXPECT_EQ(d.fontRegistrato(a(2000, 5200).risorsa).nome, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(a(2000, 5800).testo, QStringLiteral("\u2744"));
    for (const VPElemento &e : el) {
        EXPECT_GE(e.y, 1600) << "shape -1 draws nothing";
        EXPECT_LT(e.y, 7600) << "shape 10 draws nothing";
    }
}

TEST_F(DisegnoSchedine, EveryDrawingIsAPageOfItsOwnAndTheFirstHasNoNewPageBeforeIt)
{
    inizia();
    for (int i = 1; i <= 3; ++i)
        lavoro.SKStampaSchedina(SKMatriceTaratura(1), QStringLiteral("Schedina %1").arg(i));
    lavoro.SKFineStampa();
    // Three drawings give three pages; a new page before the first would make a fourth, with no
    // text on it.
    ASSERT_EQ(uscita.testi.size(), 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(uscita.testi[i - 1], QStringList{QStringLiteral("Schedina %1").arg(i)});
    EXPECT_EQ(uscita.chiusure, 1);
    EXPECT_EQ(uscita.nomeLavoro, QStringLiteral("Prova"));
    for (const VPPagina &p : vp.pagine())
        EXPECT_TRUE(p.elementi.empty()) << "a finished page leaves the document";
}

TEST_F(DisegnoSchedine, CalibrationPrintsEveryBoxWithItsTexts)
{
    inizia();
    lavoro.SKStampaSchedina(SKMatriceTaratura(1), testoTaratura());
    lavoro.SKStampaSchedinaBanco(SKMatriceTaratura(1), testoTaratura(), PrezzoTaratura);
    lavoro.SKStampaCedola(SKMatriceTaratura(1), testoTaratura(), PrezzoTaratura, righeCedolaTaratura());
    lavoro.SKFineStampa();
    ASSERT_EQ(uscita.elementi.size(), 3u);
    // The default coupon type marks its numbers too, so the coupon has the same 49 circles as the
    // slips.
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(di(p, VPElemento::Ellisse).size(), 49u) << p;
    EXPECT_EQ(uscita.testi[1], (QStringList{testoTaratura(), QStringLiteral("999,99")}));
    EXPECT_EQ(
        uscita.testi[2].last().toStdString(),
        "Descrione cedola riga N. 1\nDescrizione cedola riga N. 2\nDescrizione cedola riga N. 3\n"
        "Descrizione cedola riga N. 4\nDescrizione cedola riga N. 5\nRicevitoria Centrale\nVia Roma 1\n");
}

TEST_F(DisegnoSchedine, AMarginUnder1000TwipsMovesTheWholePage)
{
    // The slip origin takes 1000 from both margins. The left, 400 - 1000 = -600, cannot be a
    // margin, so it becomes 0 and the page is shifted by -600. The top, 1300 - 1000 = 300, stays a
    // margin with no shift.
    record.MargineSinistro = 400;
    record.MargineAlto = 1300;
    inizia();
    EXPECT_DOUBLE_EQ(vp.MarginLeft(), 0);
    EXPECT_DOUBLE_EQ(vp.MarginTop(), 300);
    EXPECT_DOUBLE_EQ(vp.SpostamentoX(), -600);
    EXPECT_DOUBLE_EQ(vp.SpostamentoY(), 0);
    lavoro.SKStampaSchedina(SKMatriceTaratura(1), testoTaratura());
    lavoro.SKFineStampa();
    EXPECT_TRUE(uscita.foglio.contains(QStringLiteral("origine -600,0")));
    // The text keeps its place relative to the margin, here 0 + 1200, because the shift belongs to
    // the sheet and not to the elements.
    EXPECT_FLOAT_EQ(testo(1, testoTaratura()).x, 1200);
    EXPECT_FLOAT_EQ(testo(1, testoTaratura()).y, 300 + 900 + 14 * 284);
}

TEST_F(DisegnoSchedine, APrinterThatFailsStopsTheJobWithItsReason)
{
    uscita.paginaGuasta = 1;
    inizia();
    // This draws page 1 without an error: the page goes to the printer when the next drawing
    // closes it.
    lavoro.SKStampaSchedina(SKMatriceTaratura(1), QStringLiteral("1"));
    try {
        lavoro.SKStampaSchedina(SKMatriceTaratura(1), QStringLiteral("2"));
        ADD_FAILURE() << "the failure was not reported";
    } catch (const ErroreNumerato &e) {
        EXPECT_EQ(e.descrizione(), QStringLiteral("Carta inceppata."));
    }
    // After a failure the job is still open; annulla() tells the output and ends it.
    lavoro.annulla();
    EXPECT_TRUE(uscita.annullata);
    EXPECT_FALSE(lavoro.inCorso());

    // In a job of one page no later drawing can report the failure, so it has to come out of
    // SKFineStampa.
    UscitaRegistrata alla_fine;
    alla_fine.paginaGuasta = 1;
    LavoroSchedine l(alla_fine);
    VPDocumento d;
    ASSERT_TRUE(l.SKIniziaStampa(d, record));
    l.SKStampaTesto(QStringLiteral("Riepilogo"));
    EXPECT_THROW(l.SKFineStampa(), ErroreNumerato);
}

// A job the user declines draws nothing. One for a printer the printing system cannot be asked
// about is no refusal: it is opened on the output's file in the printer's place.
TEST_F(DisegnoSchedine, AJobTheUserDeclinesDrawsNothingAndOneForAPrinterOutOfReachGoesToTheFile)
{
    uscita.rifiuta = true;
    EXPECT_FALSE(lavoro.SKIniziaStampa(vp, record));
    // After a refused start the drawing and closing calls do nothing, so a caller may make them
    // without asking first.
    lavoro.SKStampaSchedina(SKMatriceTaratura(1), QStringLiteral("1"));
    lavoro.SKFineStampa();
    EXPECT_EQ(uscita.chiusure, 0);
    EXPECT_TRUE(uscita.pagine.isEmpty());

    UscitaRegistrata altra;
    LavoroSchedine l(altra);
    VPDocumento d;
    record.Device = QStringLiteral("Stampante assente");
    // The tests' own printing system is nobody.
    EXPECT_TRUE(l.SKIniziaStampa(d, record));
    EXPECT_TRUE(altra.suFile);
    EXPECT_EQ(altra.aperture, 1);
}

TEST_F(DisegnoSchedine, SettingsOutOfEveryRangeDrawAsTheyCanWithoutFailing)
{
    // The fixed seed repeats the same settings at each run, so a failing round can be replayed by
    // its number.
    std::mt19937 casuale(19);
    std::uniform_int_distribution<int32_t> qualsiasi(-2000000, 2000000);
    auto mescola = [&](BloccoTestoSK &b) {
        // The remainder keeps the sign of the dividend, so sizes run from -2999 to 2999 and
        // exposures from -5 to 5, below the valid values as well as above.
        b.FontSize = qualsiasi(casuale) % 3000;
        b.FontColor = qualsiasi(casuale);
        b.X = qualsiasi(casuale);
        b.Y = qualsiasi(casuale);
        b.Angle = qualsiasi(casuale) % 1000;
        b.Esposizione = qualsiasi(casuale) % 6;
        b.Centra = qualsiasi(casuale) % 3;
    };
    for (int prova = 0; prova < 40; ++prova) {
        ImpostazioniVPSK r = record;
        r.MargineAlto = qualsiasi(casuale);
        r.MargineSinistro = qualsiasi(casuale);
        r.SpaziaturaOrizzontale = qualsiasi(casuale) % 5000;
        r.SpaziaturaVerticale = qualsiasi(casuale) % 5000;
        r.MarcaturaForma = qualsiasi(casuale) % 14;
        r.MarcaturaDimensioni = qualsiasi(casuale) % 10;
        // Up to 32000000 either way, beyond the largest colour 0xFFFFFF (16777215) and still
        // within 32 bits.
        r.PenColor = qualsiasi(casuale) * 16;
        r.BrushColor = qualsiasi(casuale) * 16;
        r.Orientation = qualsiasi(casuale) % 3;
        r.CTipoPronostico = qualsiasi(casuale) % 2;
        for (BloccoTestoSK *b :
             {&r.SDescrizione, &r.BDescrizione, &r.BPrezzo, &r.CDescrizione, &r.CPrezzo, &r.CDescrizione2})
            mescola(*b);
        VPDocumento d;
        UscitaRegistrata u;
        LavoroSchedine l(u);
        ASSERT_TRUE(l.SKIniziaStampa(d, r));
        l.SKStampaSchedina(SKMatriceTaratura(1), QStringLiteral("A"));
        l.SKStampaSchedinaBanco(SKMatriceTaratura(1), QStringLiteral("B"), -1.5);
        l.SKStampaCedola(SKMatriceTaratura(1), QStringLiteral("C"), 1e9, QStringLiteral("D\nE"));
        l.SKStampaTesto(QStringLiteral("F"));
        l.SKFineStampa();
        // Whatever the settings, the four drawings must give four pages.
        EXPECT_EQ(u.pagine.size(), 4) << prova;
        EXPECT_GE(d.MarginLeft(), 0) << prova;
        EXPECT_GE(d.MarginTop(), 0) << prova;
    }
}
