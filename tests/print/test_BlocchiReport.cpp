/*
 * Checks the shared building blocks of the printed reports: page breaks around tables, the shop
 * heading, the title, the page settings records and the zodiac pictures. The layout tests open a
 * document, call one block, close it and then read back the recorded elements, fonts and
 * positions, so no printer is involved. The shop heading reads its switches and texts from global
 * arrays, which its test fills anew for each case. The picture test instead renders the artwork to
 * images and counts painted pixels.
 */
#include "core/Globali.h"
#include "core/NomiNumeri.h"
#include "print/document/VPRegistrazione.h"
#include "print/preview/BlocchiReport.h"
#include "print/preview/ImmaginiReport.h"
#include "print/preview/IntestazioneReport.h"
#include "print/preview/mkzFunzioniVP.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A one-column table of the given row height, with the keep-whole check before its end.
void tabellaAlta(VPDocumento &vp, double altezza, bool intere)
{
    vp.StartTable();
    vp.setTableCell(VP::Colonne, 1);
    vp.setTableCell(VP::Righe, 2);
    vp.setTableCell(VP::AltezzaRiga, altezza / 2);
    vp.setTableCell(VP::Testo, VP::cella(1, 1), QStringLiteral("tabella"));
    // The check needs the table still open, with its rows and heights already set, because the
    // position of the whole block depends on them.
    VPControllaFinePagina(vp, intere);
    vp.EndTable();
}

} // namespace

TEST(BlocchiReport, KeepWholeMovesATableThatPassesTheBottomMarginByOneTwip)
{
    struct Caso
    {
        double oltre;
        bool intere;
        int pagine;
    };
    // The cursor starts 1000 twips above the bottom margin and the table is 1000 + oltre high. At
    // 0 it ends exactly on the margin and still fits, and at 1 it needs a second page. Without the
    // keep-whole option the page count is also 2, because the second row does not fit.
    const Caso casi[] = {{0, true, 1}, {1, true, 2}, {1, false, 2}, {-1, true, 1}};
    for (const Caso &c : casi) {
        VPDocumento vp;
        vp.StartDoc();
        const double fondo = vp.PageHeight() - vp.MarginBottom();
        vp.setCurrentY(fondo - 1000);
        tabellaAlta(vp, 1000 + c.oltre, c.intere);
        vp.EndDoc();
        EXPECT_EQ(vp.PageCount(), c.pagine) << c.oltre << c.intere;
        // Kept whole, the moved table starts on the new page; otherwise its second row goes alone.
        if (c.pagine == 2) {
            // The text stands in the first row. It is on page 2 when the whole table moves, and
            // stays on page 1 when just the second row goes over.
            EXPECT_EQ(testiPagina(vp, 2).size(), c.intere ? 1 : 0);
        }
    }
}

TEST(BlocchiReport, HeadingBoxPrintsTheShopLinesWhenTheProfileAsks)
{
    struct Caso
    {
        bool attivo;
        QString terza;
        QStringList testi;
    };
    // An empty third line and one made of blanks must both leave two lines, with no gap printed
    // for the third.
    const Caso casi[] = {
        {true, QString(), {QStringLiteral("Bottega"), QStringLiteral("Via Roma 1")}},
        {true, QStringLiteral("   "), {QStringLiteral("Bottega"), QStringLiteral("Via Roma 1")}},
        {true,
         QStringLiteral("Tel. 1"),
         {QStringLiteral("Bottega"), QStringLiteral("Via Roma 1"), QStringLiteral("Tel. 1")}},
        {false, QStringLiteral("Tel. 1"), {}},
    };
    for (const Caso &c : casi) {
        // The switches are indexed by profile and the shop texts by line, from 1. They are global,
        // so each case sets all of them and does not depend on the one before.
        gDatiProspetto[1] = c.attivo;
        gTabelleIntere[1] = true;
        gDatiPersonali[1] = QStringLiteral("Bottega");
        gDatiPersonali[2] = QStringLiteral("Via Roma 1");
        gDatiPersonali[3] = c.terza;
        VPDocumento vp;
        vp.StartDoc();
        const double y = vp.CurrentY();
        StampaDatiProspetto(vp, 1);
        vp.EndDoc();
        EXPECT_EQ(testiPagina(vp, 1), c.testi);
        if (!c.attivo) {
            // With the heading off the cursor must not move, otherwise the body of the report
            // would start lower on the page.
            EXPECT_DOUBLE_EQ(vp.CurrentY(), y);
            continue;
        }
        // The lines are recorded in print order, so el[0] is the shop name, bold and 2 points
        // larger than the document font, and el[1] the address, italic and 1 point smaller. The
        // last element is the frame.
        const auto &el = vp.pagine()[0].elementi;
        EXPECT_TRUE(vp.fontRegistrato(el[0].risorsa).grassetto);
        EXPECT_EQ(vp.fontRegistrato(el[0].risorsa).dimensione, vp.FontSize() + 2);
        EXPECT_TRUE(vp.fontRegistrato(el[1].risorsa).corsivo);
        EXPECT_EQ(vp.fontRegistrato(el[1].risorsa).dimensione, vp.FontSize() - 1);
        EXPECT_EQ(el[0].allineamento, VP::CentroBasso);
        EXPECT_EQ(vp.TableBorder(), VP::BordoGriglia);
        EXPECT_EQ(el.back().y - 50, y); // the frame starts 50 twips below
    }
}

TEST(BlocchiReport, TitleIsTheProductNameOrTheTwoPictures)
{
    VPDocumento testo;
    testo.StartDoc();
    // The first flag chooses between the title as text (true) and the two pictures (false); the
    // second is true in both calls.
    StampaIntestazione(testo, true, true);
    testo.EndDoc();
    const QStringList righe = registrazionePagina(testo, 1).split(u'\n');
    EXPECT_EQ(testiPagina(testo, 1), QStringList{QStringLiteral("Ombracolino Corvalindo")});
    EXPECT_TRUE(righe[1].contains(QStringLiteral(" a=7 Arial 25 grassetto "))) << righe[1].toStdString();
    EXPECT_FALSE(registrazionePagina(testo, 1).contains(QStringLiteral("immagine")));

    VPDocumento figure;
    figure.StartDoc();
    const double y = figure.CurrentY();
    StampaIntestazione(figure, false, true);
    figure.EndDoc();
    // Positions are in twips, 1440 to the inch, so a centimetre is about 566.93. The picture
    // height of 1.69 cm comes to about 958 twips, and the cursor must move down by that much.
    const double cm = 1440 / 2.54;
    EXPECT_NEAR(figure.CurrentY(), y + 1.69 * cm, 0.01);
    EXPECT_TRUE(testiPagina(figure, 1).isEmpty());
    const auto &el = figure.pagine()[0].elementi;
    ASSERT_EQ(el.size(), 2u);
    EXPECT_EQ(figure.immagineRegistrata(el[0].risorsa).sorgente, QStringLiteral(":/print/101.svg"));
    EXPECT_NEAR(el[0].x, figure.MarginLeft(), 0.5);
    EXPECT_NEAR(el[0].w, 6.18 * cm, 0.5);
    // The second picture is placed by its right edge, which must meet the right margin.
    EXPECT_NEAR(el[1].x + el[1].w, figure.PageWidth() - figure.MarginRight(), 0.5);
    EXPECT_NEAR(el[1].h, 1.69 * cm, 0.5);
    // Our artwork is there to be drawn.
    EXPECT_FALSE(figure.misuraImmagine(QStringLiteral(":/print/102.svg")).isEmpty());
}

TEST(BlocchiReport, PageRecordsGoToTheDocumentAndBack)
{
    ImpostazioniVP r;
    VPLeggiImpostazioniPredefinite(r);
    r.Device = QStringLiteral("Stampante rimossa");
    r.MarginLeft = 700;
    r.MarginTop = 900;
    r.FontName = QStringLiteral("Arial");
    r.FontSize = 12;
    r.HdrFontBold = true;
    r.TextColor = 0x0000FF;
    VPDocumento vp;
    VPApplicaImpostazioni(vp, r);
    // A printer no longer installed does not stop the rest.
    EXPECT_DOUBLE_EQ(vp.MarginLeft(), 700);
    EXPECT_DOUBLE_EQ(vp.MarginTop(), 900);
    EXPECT_EQ(vp.FontSize(), 12);
    EXPECT_TRUE(vp.HdrFontBold());
    EXPECT_EQ(vp.TextColor(), 0x0000FF);

    struct Caso
    {
        float punti;
        int atteso;
    };
    // Sizes are stored as whole points and halves go to the even neighbour: 10.5 becomes 10 while
    // 11.5 becomes 12. Rounding halves up would turn 10.5 into 11.
    for (const Caso &c : {Caso{10.5f, 10}, Caso{11.5f, 12}, Caso{9.25f, 9}}) {
        ImpostazioniVP letto;
        // These two fields are filled before the read so that the checks below can tell whether it
        // overwrites them.
        letto.udtColorA = 8454016;
        letto.udtFontSizeB = 33;
        vp.setFontSize(c.punti);
        VPLeggiImpostazioni(vp, letto);
        EXPECT_EQ(letto.FontSize, c.atteso);
        EXPECT_EQ(letto.udtColorA, 8454016); // table styles stay
        EXPECT_EQ(letto.udtFontSizeB, 33);
        // The record is new in each round, so 700 can only come from the document, where the
        // settings were applied above.
        EXPECT_EQ(letto.MarginLeft, 700);
    }
    ImpostazioniVP copia;
    VPCopiaImpostazioni(r, copia);
    EXPECT_EQ(copia, r);
}

// Every sign has its picture in every style the association dialogs offer, and each is drawn:
// a missing one leaves its cell of the association block empty.
TEST(BlocchiReport, EverySignHasADrawnPictureOfItsOwnInEveryStyle)
{
    for (int32_t stile = 0; stile <= 8; ++stile) {
        // The list starts again for each style, so a sign is compared with the other signs of its
        // own style and not across styles.
        std::vector<QImage> disegni;
        for (int32_t segno = 1; segno <= 12; ++segno) {
            const int32_t id = IdImmagineZodiaco(segno, stile);
            QSvgRenderer svg(ImmagineReport(id));
            ASSERT_TRUE(svg.isValid()) << id;
            QImage img(96, 96, QImage::Format_ARGB32);
            // The image starts fully transparent, so a pixel with alpha above 0 has been painted
            // by the picture.
            img.fill(Qt::transparent);
            QPainter p(&img);
            svg.render(&p);
            // Painting is ended before the pixels are read and the image is copied into the list.
            p.end();
            int dipinti = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    dipinti += qAlpha(img.pixel(x, y)) > 0 ? 1 : 0;
            // More than half of the 96 x 96 pixels, that is over 4608 of 9216, must be painted. A
            // file that is valid but almost blank fails here.
            EXPECT_GT(dipinti, img.width() * img.height() / 2) << id;
            for (const QImage &altro : disegni)
                EXPECT_NE(img, altro) << id << ": the same picture as another sign's";
            disegni.push_back(img);
        }
    }
}
