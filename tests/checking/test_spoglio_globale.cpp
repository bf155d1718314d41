/*
 * Scores column files against one draw and checks the totals, table rows, slip lines and winnings
 * that come back. Tests write small files into a temporary folder and pass their paths, with a
 * typed or archive draw, to EseguiSpoglioGlobale. The order of the paths matters: the last file
 * decides the table titles, and a file that fails ends the run. The currency is a global that the
 * result's caption shows, so it has to be set beforehand.
 */
#include "ProvaSpoglio.h"

#include "archive/RecordEstrazione.h"
#include "checking/EstrazioneDigitata.h"
#include "checking/SpoglioGlobale.h"
#include "core/Globali.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const Colonna kEstratti = primiNumeri(10);

EstrazioneLetta digitataDieci()
{
    QStringList testi;
    for (int n = 1; n <= 10; ++n)
        testi.append(QString::number(n));
    // The Numerone plays no part, not even an impossible one.
    testi.append(QStringLiteral("999"));
    return LeggiEstrazioneDigitata(testi, false);
}

class SpoglioFiles : public testing::Test
{
protected:
    // One test switches this global to Franchi, so it is set again for each test to keep the
    // captions independent of test order.
    SpoglioFiles() { gValuta = QStringLiteral("Euro"); }

    QString file(const QString &nome, const std::vector<Colonna> &colonne, const CodaProva &coda = {})
    {
        return scriviColonneProva(dir.filePath(nome), colonne, coda);
    }
    RisultatoSpoglioGlobale spoglia(const QStringList &percorsi, const EstrazioneLetta &e = digitataDieci())
    {
        return EseguiSpoglioGlobale(percorsi, e, ParametriSpoglio{1.0, 1});
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(SpoglioFiles, WinningFilesGetTheirSlipLinesSummariesAndRows)
{
    // The expected vincite are worked out from the prizes of a typed draw: 10000 for ten points,
    // 100 for nine, 10 for eight and 2 for seven.
    struct Caso
    {
        const char *caso;
        std::vector<Colonna> colonne;
        uint8_t tipo;
        QString schedine;
        QString sommario;
        QStringList riga;
        double vincite;
    };
    // A column of over ten numbers counts as all its ten-number columns. Twelve numbers with three
    // drawn give 66: leaving out two undrawn numbers gives 3 points 36 times, one of each kind 2
    // points 27 times, two drawn ones 1 point 3 times. Play type 2 also pays low points, 0 as 10
    // up to 3 as 7, so fourteen numbers with seven drawn put 35 + 35 = 70 in one cell.
    const Caso casi[] = {
        {"play type 1: one nine and two sevens",
         {conPunti(9), conPunti(6), conPunti(7), conPunti(7)},
         1,
         "La Schedina 1 indovina 9 numeri nella colonna 1\nLa Schedina 3 indovina 7 numeri nella colonna 1\n"
         "La Schedina 4 indovina 7 numeri nella colonna 1\n",
         "1 Nove   2 Sette   \nIl sistema PROVA è vincente",
         {"PROVA", "0", "1", "0", "2"},
         100 + 2 * 2},
        {"play type 2: no number drawn is a ten",
         {conPunti(0)},
         2,
         "La Schedina 1 indovina 0 numeri nella colonna 1\n",
         "1 Zero   \nIl sistema PROVA è vincente",
         {"PROVA", "1", "0", "0", "0"},
         10000},
        {"play type 2: twelve numbers with three drawn",
         {conPunti(3, 12)},
         2,
         "La Schedina 1 indovina 1/9 numeri nella colonna 1\n",
         "3 Uno   27 Due   36 Tre   \nIl sistema PROVA è vincente",
         {"PROVA", "0", "3", "27", "36"},
         3 * 100 + 27 * 10 + 36 * 2},
        {"play type 2: fourteen numbers with seven drawn report the lower of equal categories",
         {conPunti(7, 14)},
         2,
         "La Schedina 1 indovina 3/7 numeri nella colonna 1\n",
         "35 Sette   35 Tre   \nIl sistema PROVA è vincente",
         {"PROVA", "0", "0", "0", "70"},
         70 * 2},
    };
    for (const Caso &c : casi) {
        const RisultatoSpoglioGlobale r =
            spoglia({file(QStringLiteral("PROVA.Cvc"), c.colonne, {c.tipo, 0, 0})});
        ASSERT_TRUE(r.errore.isEmpty()) << c.caso;
        EXPECT_EQ(r.SistemiVincenti, QStringList{c.sommario}) << c.caso;
        EXPECT_EQ(r.SchedineVincenti, QStringList{c.schedine + c.sommario}) << c.caso;
        EXPECT_EQ(r.righe, QList<QStringList>{c.riga}) << c.caso;
        EXPECT_DOUBLE_EQ(r.vincite, c.vincite) << c.caso;
    }
}

TEST_F(SpoglioFiles, TotalsCoverEveryFileAndTitlesFollowTheLastOne)
{
    // Wins nothing and so gets no row, but its columns of 6 and 2 points still enter both tables
    // of totals.
    const QString perdente = file(QStringLiteral("perde.Cvc"), {conPunti(6), conPunti(2)});
    const QString doppio = file(QStringLiteral("doppio.Cvc"), {conPunti(10)}, {2, 0, 0});
    const QString vince = file(QStringLiteral("vince.cvc"), {conPunti(8), conPunti(9, 11)}, {1, 1, 0});
    RisultatoSpoglioGlobale r = spoglia({perdente, doppio, vince});
    EXPECT_EQ(r.righe.size(), 2);
    // The eleven-number column stands for nine columns of 8 points and two of 9.
    EXPECT_EQ(r.Totali, (TabellaPunti{0, 0, 1, 0, 0, 0, 1, 0, 1 + 9, 2, 1}));
    // Here the eleven-number column counts once, at its own 9 points.
    EXPECT_EQ(r.Colonnari, (TabellaPunti{0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 1}));
    EXPECT_DOUBLE_EQ(r.vincite, 10000 + 10 * 10 + 2 * 100);
    EXPECT_EQ(r.intestazioni(), (QStringList{"Sistema", "10", "9", "8", "7"}));
    EXPECT_EQ(r.didascaliaVincite(), QStringLiteral("Vincite presunte in Euro:"));
    EXPECT_EQ(r.didascaliaAvanzamento(), QStringLiteral("... di 3 sistemi"));
    EXPECT_EQ(spoglia({vince, doppio}).intestazioni(),
              (QStringList{"Sistema", "10 / 0", "9 / 1", "8 / 2", "7 / 3"}));

    // An archive draw pays its own prizes, never the "+" ones.
    RecordEstrazione record;
    for (int i = 1; i <= 10; ++i)
        record.Numeri[std::size_t(i)] = uint8_t(i);
    record.Numeri[RecordEstrazione::Numerone] = 0;
    // No prize is set here for nine points, so the two nines add nothing. The eights pay 10 * 40;
    // with the "+" prize they would bring 40000.
    record.Vincita10 = 50000;
    record.Vincita8 = 40;
    record.Vincita8Piu = 4000;
    gValuta = QStringLiteral("Franchi");
    r = spoglia({doppio, vince}, {EstrazioneDaArchivio(record), {}});
    EXPECT_DOUBLE_EQ(r.vincite, 50000 + 10 * 40);
    EXPECT_EQ(r.didascaliaVincite(), QStringLiteral("Vincite realizzate in Franchi:"));
}

TEST_F(SpoglioFiles, FilesNoCheckCanScoreAddNothingAndEmptyBoxesMakeEveryColumnATen)
{
    const QString fusa = file(QStringLiteral("fusa.Cvc"), {conPunti(10)}, {1, 2, 0});
    const QString quindici = file(QStringLiteral("quindici.Cvc"), {primiNumeri(15)}, {1, 1, 0});
    QFile vuoto(dir.filePath(QStringLiteral("vuoto.Cvc")));
    ASSERT_TRUE(vuoto.open(QIODevice::WriteOnly));
    vuoto.close();
    const QString doppio = file(QStringLiteral("doppio.Cvc"), {conPunti(4), conPunti(9)}, {2, 0, 0});
    // Against a draw without numbers each column scores 0, which play type 2 counts as a ten, so
    // doppio alone brings the 2 in the first entry. Scoring the merged or the fifteen-number file
    // would raise it.
    const RisultatoSpoglioGlobale r = spoglia({fusa, quindici, vuoto.fileName(), doppio},
                                              LeggiEstrazioneDigitata(QStringList(11, QString())));
    ASSERT_TRUE(r.errore.isEmpty()) << r.errore.toStdString();
    EXPECT_EQ(r.righe, (QList<QStringList>{{"doppio", "2", "0", "0", "0"}}));
    EXPECT_EQ(r.Colonnari, (TabellaPunti{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(SpoglioFiles, AFileThatCannotBeReadStopsTheRunWithTheWinningsSoFar)
{
    QStringList percorsi;
    for (int i = 1; i <= 5; ++i)
        percorsi.append(file(QStringLiteral("f%1.Cvc").arg(i), {conPunti(9)}));
    // The path stays in the list while its file is gone: f1 and f2 are reported with 100 and 200,
    // and f4 and f5 are not reached.
    QFile::remove(percorsi[2]);
    QList<double> vinciteViste;
    const RisultatoSpoglioGlobale r = EseguiSpoglioGlobale(
        percorsi, digitataDieci(), ParametriSpoglio{1.0, 1},
        [&](const RisultatoSpoglioGlobale &parziale) { vinciteViste.append(parziale.vincite); });
    EXPECT_EQ(r.errore, QStringLiteral("Impossibile trovare il file."));
    EXPECT_EQ(vinciteViste, (QList<double>{100, 200}));
    EXPECT_FALSE(r.concluso);
}

TEST_F(SpoglioFiles, TheFolderListsItsColumnFilesByNameWhateverTheCase)
{
    // ASSERT_TRUE returns from the lambda alone, so after a failed creation the test itself goes
    // on.
    const auto crea = [&](const QString &nome) {
        QFile f(dir.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    for (const char *nome : {"b.CVC", "A.cvc", "c.Cvc", ".nascosto.Cvc", "d.Cvs", "e.cvc.bak"})
        crea(QString::fromLatin1(nome));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("cartella.Cvc")));
    QStringList attesi;
    for (const char *nome : {"A.cvc", "b.CVC", "c.Cvc"})
        attesi.append(dir.filePath(QString::fromLatin1(nome)));
    // The trailing slash must not be doubled in the paths found.
    EXPECT_EQ(ElencoFileColonne(dir.path() + QLatin1Char('/')), attesi);
    EXPECT_TRUE(ElencoFileColonne(dir.filePath(QStringLiteral("manca"))).isEmpty());
}
