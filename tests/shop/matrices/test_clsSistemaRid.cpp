/*
 * Checks the document of a reduced system: its starting values, its temporary file, and which
 * fields a setter clears besides its own. Choosing a matrix drops what depended on the old one,
 * and the three associations exclude each other, so the order in which setters are called matters.
 */
#include "core/CartellaDati.h"
#include "core/Globali.h"
#include "shop/matrices/clsSistemaRid.h"

#include <QFileInfo>

#include <gtest/gtest.h>

TEST(clsSistemaRid, ANewDocumentIsEmptyAndNamesItsTemporaryFileInTheDataFolder)
{
    // These globals supply the starting path and stake, so they are set before the document is
    // built.
    gPathDefault = QStringLiteral("/sistemi/");
    gCostoColonnaTipo = 2;
    clsSistemaRid s;
    EXPECT_EQ(s.ID(), 0);
    EXPECT_EQ(s.Tipo(), 0);
    EXPECT_EQ(s.PercorsoSistema(), "/sistemi/");
    EXPECT_EQ(s.NomeSistema(), "");
    EXPECT_EQ(s.GiocataImporto(), 2);
    EXPECT_EQ(s.ZodiacoImmagineLeft(), 5);
    EXPECT_EQ(s.ZodiacoImmagineRight(), 6);
    EXPECT_EQ(s.UmoreImmagine(), 1);
    EXPECT_EQ(s.MercanteImmagine(), 1);
    EXPECT_EQ(s.Associazione(), 0);
    // The added slash makes absolutePath return the data folder itself and not its parent.
    EXPECT_EQ(QFileInfo(s.TempFile()).absolutePath(), QFileInfo(cartellaDati() + '/').absolutePath());
    QString altro;
    {
        const clsSistemaRid secondo;
        altro = secondo.TempFile();
        EXPECT_NE(altro, s.TempFile());
    }
    EXPECT_FALSE(QFileInfo::exists(altro)) << "the temporary file goes with its document";
    gCostoColonnaTipo = 1;
}

TEST(clsSistemaRid, ChoosingAnotherMatrixClearsItsConditionsAndPricesAndTheResetKeepsTheMatrix)
{
    clsSistemaRid s;
    auto prezza = [&s] {
        s.setCondizionati(4, 1);
        s.setQuote(3);
        s.setCostoQuota(2.5f);
        s.setCostoSistema(7.5f);
        s.setTempRiga(2);
    };
    // The matrix is chosen before the prices are set, because a change of matrix would clear them.
    s.SettaID(5, 1);
    prezza();
    s.setPronostico(4, 1);
    s.SettaID(5, 1);
    EXPECT_EQ(s.Condizionati(4), 1) << "the same matrix keeps everything";
    EXPECT_EQ(s.Quote(), 3);
    EXPECT_EQ(s.TempRiga(), 2);
    // From 5 of type 1, the first step changes the type alone and the second the ID alone; either
    // one makes it another matrix. The values are filled in again each time so that there is
    // something to clear.
    for (const auto &[id, tipo] : {std::pair<int32_t, uint8_t>{5, 2}, {6, 2}}) {
        prezza();
        s.SettaID(id, tipo);
        EXPECT_EQ(s.Condizionati(4), 0);
        EXPECT_EQ(s.Quote(), 0);
        EXPECT_EQ(s.CostoQuota(), 0);
        EXPECT_EQ(s.CostoSistema(), 0);
        EXPECT_EQ(s.TempRiga(), 0);
        EXPECT_EQ(s.Pronostico(4), 1) << "the forecast stays";
    }
    const QString temp = s.TempFile();
    s.setNomeSistema("Rid3");
    s.setNumerone(9);
    s.AzzeraSistema();
    EXPECT_EQ(s.ID(), 6);
    EXPECT_EQ(s.Tipo(), 2);
    EXPECT_EQ(s.TempFile(), temp);
    EXPECT_EQ(s.Pronostico(4), 0);
    EXPECT_EQ(s.NomeSistema(), "");
    EXPECT_EQ(s.Numerone(), 0);
}

TEST(clsSistemaRid, NumbersOutsideTheGameAndAssociationsFollowTheirRules)
{
    clsSistemaRid s;
    // The game runs from 1 to 20: writes outside it are dropped and reads give 0.
    for (const int fuori : {0, 21, -1}) {
        s.setPronostico(fuori, 1);
        s.setCondizionati(fuori, 1);
        EXPECT_EQ(s.Pronostico(fuori), 0);
        EXPECT_EQ(s.Condizionati(fuori), 0);
    }
    s.setPronostico(20, 7);
    EXPECT_EQ(s.Pronostico(20), 7) << "any value is stored";

    s.setMercante(7);
    // 13 is refused as a sign and leaves the merchant in place, so the association stays 3. A
    // valid sign makes it 1 and a mood 2, and each clears the one set before.
    s.setZodiaco(13);
    EXPECT_EQ(s.Zodiaco(), 0);
    EXPECT_EQ(s.Associazione(), 3);
    s.setZodiaco(0);
    EXPECT_EQ(s.Mercante(), 7) << "no sign clears nothing";
    s.setZodiaco(4);
    EXPECT_EQ(s.Mercante(), 0);
    EXPECT_EQ(s.Associazione(), 1);
    s.setUmore(3);
    EXPECT_EQ(s.Zodiaco(), 0);
    EXPECT_EQ(s.Associazione(), 2);
    s.setMercante(2);
    EXPECT_EQ(s.Umore(), 0);

    // Pictures run from 0 to 8; a value just outside leaves the starting 5 and 6 as they were.
    for (const int immagine : {-1, 9}) {
        s.setZodiacoImmagineLeft(immagine);
        s.setZodiacoImmagineRight(immagine);
    }
    EXPECT_EQ(s.ZodiacoImmagineLeft(), 5);
    EXPECT_EQ(s.ZodiacoImmagineRight(), 6);
    s.setZodiacoImmagineLeft(0);
    s.setZodiacoImmagineRight(8);
    EXPECT_EQ(s.ZodiacoImmagineLeft(), 0);
    EXPECT_EQ(s.ZodiacoImmagineRight(), 8);
}
