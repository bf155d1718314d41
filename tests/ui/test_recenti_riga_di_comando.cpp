/*
 * Checks the small rules behind the main window's start and menus: compacting and shortening the
 * recent files, routing a command-line argument to a tool, turning stored dialog filters into Qt's
 * form, and placing the background picture. The rules take their surroundings as parameters, so
 * the tests pass in a file check, a text measure, a bank type reader or a unit conversion of their
 * own. Only the bank type test reads real files.
 */
#include "core/FiltriDialogo.h"
#include "model/FileSistema.h"
#include "support/FileOstili.h"
#include "ui/main/logica/MenuRecenti.h"
#include "ui/main/logica/RegolaSfondo.h"
#include "ui/main/logica/RigaDiComandoMain.h"

#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Every character 10 units wide, but "W" as wide as three.
double conLettereLarghe(const QString &t)
{
    // Counts code points, so a surrogate pair is one character. "WaW" gives 10 * (3 + 2 * 2) = 70.
    return 10.0 * double(t.toUcs4().size() + 2 * t.count(u'W'));
}

} // namespace

TEST(MenuRecenti, GoneFilesLeaveAndTheRestCloseUp)
{
    // Slots 0, 3 and 7 are in use and the file in slot 3 is gone, so the one in slot 7 moves up to
    // slot 1 and its caption is numbered from there.
    std::array<QString, 10> recenti{"/s/a.Cvs", "", "", "/s/b.Cvs", "", "", "", "/s/c.Cvr", "", ""};
    const QStringList esistenti = {"/s/a.Cvs", "/s/c.Cvr"};
    const QStringList mostrate = compattaRecenti(
        recenti, [&](const QString &p) { return esistenti.contains(p); }, 1000, conLettereLarghe);
    EXPECT_EQ(mostrate, QStringList({"&0 /s/a.Cvs", "&1 /s/c.Cvr"}));
    const std::array<QString, 10> atteso{"/s/a.Cvs", "/s/c.Cvr", "", "", "", "", "", "", "", ""};
    EXPECT_EQ(recenti, atteso);

    // The check accepts any path, so it is the empty slots themselves that are left out.
    std::array<QString, 10> vuoto{};
    EXPECT_TRUE(compattaRecenti(
                    vuoto, [](const QString &) { return true; }, 1000, conLettereLarghe)
                    .isEmpty());
}

TEST(MenuRecenti, ALongPathIsShortenedInTheMiddleOfItsCaptionAndKeptWholeInTheList)
{
    // 247 characters in all. The caption keeps 40 before the ellipsis and 39 after it, 80 with the
    // ellipsis, so a path of exactly 80 stays whole.
    const QString lungo = QStringLiteral("/s/") + QString(240, u'a') + QStringLiteral(".Cvs");
    const QString giusto =
        QStringLiteral("/s/") + QString(73, u'b') + QStringLiteral(".Cvs"); // 80 characters
    // Wide letters are cut to the menu's room, 1,000 units here, long before their count reaches 80:
    // 37 characters are kept, 16 and 14 of them letters.
    const QString largo = QStringLiteral("/s/") + QString(240, u'W') + QStringLiteral(".Cvs");
    std::array<QString, 10> recenti{lungo, giusto, largo, "", "", "", "", "", "", ""};
    const QStringList mostrate = compattaRecenti(
        recenti, [](const QString &) { return true; }, 1000, conLettereLarghe);
    const QString accorciato = QStringLiteral("/s/") + QString(37, u'a') + QStringLiteral("…") +
                               QString(35, u'a') + QStringLiteral(".Cvs");
    // The third path measures 10 * (38 + 2 * 30) = 980 units with its ellipsis; one more W would
    // make it 1,010, over the room given.
    EXPECT_EQ(mostrate,
              QStringList({"&0 " + accorciato, "&1 " + giusto,
                           "&2 /s/" + QString(16, u'W') + QStringLiteral("…") + QString(14, u'W') + ".Cvs"}));
    EXPECT_EQ(recenti[0], lungo);
    EXPECT_EQ(recenti[2], largo);
}

TEST(RigaDiComandoMain, RoutesByTheLastThreeLetters)
{
    // Stands in for reading the file. Its 4 shows up only in the .Cvb case, while the XX codes
    // that lead to the bank tool carry their own type.
    const auto tipoBanco = [](const QString &) { return 4; };
    using I = Instradamento;
    const struct
    {
        const char *percorso;
        Instradamento atteso;
    } casi[] = {
        {"/s/Prova.Cvs", {I::Sistema, "/s/Prova.Cvs", 0}},
        {"/s/prova.cvs", {I::Sistema, "/s/prova.cvs", 0}},
        {"/s/r.CVR", {I::Ridotti, "/s/r.CVR", 0}},
        {"/s/b.Cvb", {I::Banco, "/s/b.Cvb", 4}},
        {"/s/a.cva", {I::RAuto, "/s/a.cva", 0}},
        {"/s/u.Cvu", {I::Cruciverba, "/s/u.Cvu", 0}},
        {"XX0", {I::Pronostico, {}, 0}},
        {"XX1", {I::Ridotti, {}, 0}},
        {"XX2", {I::Banco, {}, 2}},
        {"xx3", {I::Banco, {}, 5}},
        {"XX4", {I::RAuto, {}, 0}},
        {"XX5", {I::Cruciverba, {}, 0}},
        {"XX6", {I::Banco, {}, 3}},
        {"XX7", {I::Banco, {}, 4}},
        {"/s/colonne.Cvc", {}},
        {"XX8", {}},
        {"", {}},
    };
    for (const auto &c : casi)
        EXPECT_EQ(instradaRigaDiComando(QString::fromUtf8(c.percorso), tipoBanco), c.atteso) << c.percorso;
}

TEST(RigaDiComandoMain, TheBankTypeIsRecordFourOfTheFile)
{
    QTemporaryDir dir;
    const QString banco = dir.filePath("b.Cvb");
    QFile f(banco);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Five 32-bit records, the fourth at bytes 12 to 15. Its neighbours, 1 and 99, differ from 3,
    // so reading one record too early or too late would show.
    for (qint32 v : {20, 2, 1, 3, 99}) {
        char r[4];
        qToLittleEndian(v, r);
        f.write(r, 4);
    }
    f.close();
    EXPECT_EQ(TipoBancoDaFile(banco), 3);
    EXPECT_EQ(instradaRigaDiComando(banco, &TipoBancoDaFile).tipoBanco, 3);

    // Twelve bytes leave three whole records and no fourth.
    ASSERT_TRUE(f.resize(12));
    EXPECT_EQ(TipoBancoDaFile(banco), -1);
    EXPECT_EQ(TipoBancoDaFile(dir.filePath("manca.Cvb")), -1);
    const Instradamento illeggibile = instradaRigaDiComando(dir.filePath("manca.Cvb"), &TipoBancoDaFile);
    EXPECT_EQ(illeggibile.destinazione, Instradamento::Banco) << "the bank tool says what is wrong with it";
    // The reader's -1 does not reach the route, which falls back to type 1.
    EXPECT_EQ(illeggibile.tipoBanco, 1);
    // Given on the command line, a pipe or a device must not hold up the start.
    for (FileOstile tipo : fileOstili()) {
        creaFileOstile(banco, tipo, DimensioneMassimaFileSistema + 1);
        EXPECT_EQ(TipoBancoDaFile(banco), -1) << nomeFileOstile(tipo);
    }
}

TEST(FiltriDialogo, StoredFiltersBecomeQtFiltersMatchingEveryCase)
{
    EXPECT_EQ(filtroQt("File sistema Corvalindo (*.Cvs)|*.Cvs|"),
              "File sistema Corvalindo (*.Cvs *.cvs *.CVS)");
    EXPECT_EQ(filtroQt("Tutti i file Ombracolino (*.Cvc);(*.Cvs)|*.Cvc;*.Cvs|"),
              "Tutti i file Ombracolino (*.Cvc *.cvc *.CVC *.Cvs *.cvs *.CVS)");
    // A pattern already in lower case is listed twice, not three times, and the closing bar adds
    // no empty filter. Qt separates filters with two semicolons.
    EXPECT_EQ(filtroQt("A (*.a)|*.a|B (*.b)|*.b|"), "A (*.a *.A);;B (*.b *.B)");
}

TEST(RegolaSfondo, ThePictureShowsOnlyWithRoomAcrossAndDown)
{
    // Fifteen twips to a pixel, as on a 96 dpi screen.
    const auto daTwips = [](double twips) { return int(twips / 15); };
    const struct
    {
        // The room across is measured up to linea, but the picture is placed from the right and
        // bottom edges of the area. In the first case 500 - 220 - 120 = 160 and 600 - 160 - 120 =
        // 320 are left, so it shows; in the last, a single pixel down is enough.
        QSize area;
        int linea;
        std::optional<QPoint> posto;
    } casi[] = {
        {{800, 600}, 500, QPoint(800 - 220 - 40, 600 - 160 - 60)},
        {{800, 600}, 340, std::nullopt}, // 340 - 220 - 120 = 0: no room across
        {{800, 280}, 500, std::nullopt}, // 280 - 160 - 120 = 0: no room down
        {{800, 281}, 500, QPoint(540, 61)},
    };
    for (const auto &c : casi)
        EXPECT_EQ(posizioneSfondo(c.area, c.linea, {220, 160}, daTwips), c.posto)
            << c.area.width() << 'x' << c.area.height();
}
