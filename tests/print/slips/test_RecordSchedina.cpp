/*
 * Checks the slip settings record as it moves between the defaults, a print document and a copy.
 * Applying writes the printer, margins, colours and the slip description's font to a VPDocumento,
 * and reading takes the same part back. The remaining fields, such as the grid and the other
 * blocks' places, have no counterpart in the document, so the tests watch that they stay as they
 * were. The helpers fill a record with recognisable values for that comparison.
 */
#include "SchedineProva.h"

#include "core/Globali.h"
#include "print/document/VPCostanti.h"
#include "print/document/VPDocumento.h"
#include "print/preview/mkzFunzioniVP.h"

#include <QMarginsF>
#include <gtest/gtest.h>

namespace {

// Derives the fields from base, so two blocks swapped by mistake would not compare equal.
// blocco(10) has size 11, bold and underline but no italic, X 12, Y 13, angle 14 and exposure 2.
BloccoTestoSK blocco(int base)
{
    BloccoTestoSK b;
    b.FontName = QStringLiteral("Font %1").arg(base);
    b.FontSize = base + 1;
    b.FontBold = base % 2 == 0;
    b.FontItalic = base % 3 == 0;
    b.FontUnderline = base % 5 == 0;
    b.FontStrikethru = true;
    b.FontColor = 0x010203 * base;
    b.X = base + 2;
    b.Y = base + 3;
    b.Angle = base + 4;
    b.Esposizione = base % 4;
    b.Centra = base % 2;
    return b;
}

// Sets each block from a base of its own, and other fields to values unlike the defaults, so a
// field lost on the way is noticed.
ImpostazioniVPSK recordPieno()
{
    ImpostazioniVPSK r;
    r.Predefinito = true;
    r.Device = QStringLiteral("Laser \"sala\"");
    r.PaperBin = 7;
    r.Orientation = 1;
    r.MargineAlto = 1100;
    r.MargineSinistro = 5200;
    r.SpaziaturaOrizzontale = 250;
    r.SpaziaturaVerticale = 290;
    r.ColonnePerSchedina = 1;
    r.MarcaturaForma = 6;
    r.MarcaturaDimensioni = 4;
    r.PenColor = 0x0000FF;
    r.BrushColor = 0x00FF00;
    r.SfondoColor = 0xE6E6E6;
    r.SDescrizione = blocco(10);
    r.BDescrizione = blocco(20);
    r.BPrezzo = blocco(30);
    r.CDescrizione = blocco(40);
    r.CPrezzo = blocco(50);
    r.CDescrizione2 = blocco(60);
    r.CTipoPronostico = 1;
    return r;
}

} // namespace

TEST(RecordSchedina, TheDefaultsRecordIsWhatANewDocumentReports)
{
    ImpostazioniVPSK r;
    // A marker value: reading the defaults must leave the spacing alone.
    r.SpaziaturaVerticale = 77;
    VPLeggiImpostazioniPredefiniteSK(r);
    const VPDocumento nuovo;
    EXPECT_EQ(r.Device, nuovo.Device());
    EXPECT_EQ(r.Orientation, nuovo.Orientation());
    // 1440 twips are one inch.
    EXPECT_EQ(r.MargineAlto, 1440);
    EXPECT_EQ(r.MargineSinistro, 1440);
    EXPECT_EQ(r.PenColor, 0);
    EXPECT_EQ(r.BrushColor, 0xFFFFFF);
    EXPECT_EQ(r.SpaziaturaVerticale, 77) << "the grid is not the document's";
    for (const BloccoTestoSK *b : {&r.SDescrizione, &r.BDescrizione}) {
        EXPECT_EQ(b->FontName, nuovo.FontName());
        EXPECT_EQ(b->FontSize, 10);
        EXPECT_FALSE(b->FontBold);
        EXPECT_EQ(b->FontColor, 0);
    }
    for (const BloccoTestoSK *b : {&r.BPrezzo, &r.CDescrizione, &r.CPrezzo, &r.CDescrizione2}) {
        EXPECT_EQ(b->FontName, nuovo.FontName());
        EXPECT_EQ(b->FontSize, 0) << "only the name comes from the document";
    }
}

TEST(RecordSchedina, AFirstRunGetsTheSlipDefaults)
{
    // Fills the global record that is read on the next line; the drawing tests start from these
    // same values, so a change here moves their coordinates too.
    schedinaPrimoAvvio();
    const ImpostazioniVPSK &r = gImpostazioniSK[1];
    EXPECT_TRUE(r.Predefinito);
    EXPECT_EQ(r.Orientation, 1);
    EXPECT_EQ(r.MargineAlto, 1000);
    EXPECT_EQ(r.MargineSinistro, 5000);
    EXPECT_EQ(r.SpaziaturaOrizzontale, 256);
    EXPECT_EQ(r.SpaziaturaVerticale, 284);
    EXPECT_EQ(r.MarcaturaForma, 3);
    EXPECT_EQ(r.MarcaturaDimensioni, 5);
    // The shifts bind tighter than the ors, so this is 230 in the three colour bytes, 0xE6E6E6.
    EXPECT_EQ(r.SfondoColor, 230 | 230 << 8 | 230 << 16);
    const BloccoTestoSK *blocchi[] = {&r.SDescrizione, &r.BDescrizione, &r.BPrezzo,
                                      &r.CDescrizione, &r.CPrezzo,      &r.CDescrizione2};
    const int dimensioni[] = {8, 8, 24, 8, 24, 10};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(blocchi[i]->FontSize, dimensioni[i]) << i;
        EXPECT_EQ(blocchi[i]->Esposizione, 1) << i;
        // Positions 2 and 4 are the two prices, the bold ones at size 24.
        EXPECT_EQ(blocchi[i]->FontBold, i == 2 || i == 4) << i;
        EXPECT_EQ(blocchi[i]->FontName, QStringLiteral("Arial")) << i;
    }
}

TEST(RecordSchedina, ApplyingAndReadingBackMoveThePrinterMarginsAndSlipFontOnly)
{
    ImpostazioniVPSK r = recordPieno();
    // No printer is named, so the test does not depend on one being installed.
    r.Device.clear();
    r.SDescrizione.FontName = QStringLiteral("Liberation Serif");
    r.MargineAlto = 700;
    r.MargineSinistro = 9000;
    VPDocumento vp;
    // Set to something other than 0 first, so the zeros checked below prove that applying clears
    // the right and bottom margins.
    vp.setMarginRight(2000);
    vp.setMarginBottom(2000);
    VPApplicaImpostazioniSK(vp, r);
    EXPECT_EQ(vp.Orientation(), 1);
    EXPECT_EQ(vp.PaperBin(), 7);
    EXPECT_DOUBLE_EQ(vp.MarginTop(), 700);
    EXPECT_DOUBLE_EQ(vp.MarginLeft(), 9000) << "a slip margin may pass the middle of the sheet";
    EXPECT_DOUBLE_EQ(vp.MarginRight(), 0);
    EXPECT_DOUBLE_EQ(vp.MarginBottom(), 0);
    EXPECT_EQ(vp.PenColor(), 0x0000FF);
    EXPECT_EQ(vp.BrushColor(), 0x00FF00);
    EXPECT_EQ(vp.TextColor(), r.SDescrizione.FontColor);
    EXPECT_EQ(vp.font().nome, QStringLiteral("Liberation Serif"));
    EXPECT_FLOAT_EQ(vp.FontSize(), 11);
    EXPECT_TRUE(vp.FontBold());
    EXPECT_FALSE(vp.FontItalic());
    EXPECT_TRUE(vp.FontUnderline());
    EXPECT_TRUE(vp.FontStrikethru());

    ImpostazioniVPSK letto;
    VPLeggiImpostazioniSK(vp, letto);
    // Built up from an empty record: what is not assigned here must come back from reading at its
    // default value.
    ImpostazioniVPSK atteso;
    atteso.PaperBin = 7;
    atteso.Orientation = 1;
    atteso.MargineAlto = 700;
    atteso.MargineSinistro = 9000;
    atteso.PenColor = r.PenColor;
    atteso.BrushColor = r.BrushColor;
    atteso.SDescrizione = r.SDescrizione;
    // The document holds a font but not a block's place, angle, exposure or centring, so these
    // come back as 0.
    atteso.SDescrizione.X = atteso.SDescrizione.Y = atteso.SDescrizione.Angle = 0;
    atteso.SDescrizione.Esposizione = atteso.SDescrizione.Centra = 0;
    EXPECT_EQ(letto, atteso);
}

// A slip laid out within a printer's edges wider than its own margins (90 points at the paper's sides, 60
// at its top and bottom) reads back the margins the user set, not the printer's.
TEST(RecordSchedina, ReadingBackKeepsTheSlipsOwnMarginsWithinAPrintersWiderEdges)
{
    ImpostazioniVPSK r = recordPieno();
    r.MargineAlto = 300;
    r.MargineSinistro = 200;
    VPDocumento vp;
    VPApplicaImpostazioniSK(vp, r);
    // The order is left, top, right, bottom. At 20 twips a point the edges are 1800 at the sides
    // and 1200 at top and bottom, wider than the slip's 200 and 300.
    vp.setMarginiStampante(QMarginsF(90, 60, 90, 60) * VP::TwipsPerPunto);
    // The check is needed first: if the edges had not moved the margin, reading back 300 would
    // prove nothing.
    ASSERT_EQ(vp.MarginTop(), 60 * VP::TwipsPerPunto)
        << "the slip is not laid out within the printer's edges";
    ImpostazioniVPSK letto;
    VPLeggiImpostazioniSK(vp, letto);
    EXPECT_EQ(letto.MargineAlto, 300);
    EXPECT_EQ(letto.MargineSinistro, 200);
}

TEST(RecordSchedina, ReadingBackRoundsTheFontSizeHalvesToEven)
{
    const struct
    {
        float punti;
        int32_t atteso;
    } casi[] = {{10.5f, 10}, {11.5f, 12}, {8.25f, 8}, {9.75f, 10}};
    for (const auto &c : casi) {
        VPDocumento vp;
        vp.setFontSize(c.punti);
        ImpostazioniVPSK r;
        VPLeggiImpostazioniSK(vp, r);
        EXPECT_EQ(r.SDescrizione.FontSize, c.atteso) << c.punti;
    }
}

TEST(RecordSchedina, ASettingTheDocumentRefusesIsSkippedAndTheRestIsSet)
{
    ImpostazioniVPSK r = recordPieno();
    // Five values the document turns down: an unknown printer, orientation 7, a negative colour,
    // font size 0 and a negative margin. The checks below find the new document's own values in
    // their place.
    r.Device = QStringLiteral("Stampante che non esiste");
    r.Orientation = 7;
    r.PenColor = -5;
    r.SDescrizione.FontSize = 0;
    r.MargineAlto = -300;
    VPDocumento vp;
    const QString stampante = vp.Device();
    VPApplicaImpostazioniSK(vp, r);
    EXPECT_EQ(vp.Device(), stampante);
    EXPECT_EQ(vp.Orientation(), 0);
    EXPECT_EQ(vp.PenColor(), 0);
    EXPECT_FLOAT_EQ(vp.FontSize(), 10);
    EXPECT_DOUBLE_EQ(vp.MarginTop(), 1440);
    // Brush, left margin and font name belong with refused settings and are still applied, so one
    // refusal does not stop the others.
    EXPECT_EQ(vp.BrushColor(), r.BrushColor);
    EXPECT_DOUBLE_EQ(vp.MarginLeft(), 5200);
    EXPECT_EQ(vp.font().nome, r.SDescrizione.FontName);
}

TEST(RecordSchedina, CopyingThereAndBackGivesTheSameRecord)
{
    const ImpostazioniVPSK originale = recordPieno();
    ImpostazioniVPSK copia, ritorno;
    VPCopiaImpostazioniSK(originale, copia);
    EXPECT_EQ(copia, originale);
    // If the two records shared the string, this change would reach both and they would still
    // compare equal.
    copia.CPrezzo.FontName += QStringLiteral(" cambiato");
    EXPECT_NE(copia, originale) << "the copy owns its strings";
    VPCopiaImpostazioniSK(originale, ritorno);
    EXPECT_EQ(ritorno, originale);
}
