/*
 * Checks the weekly data as they pass between the data object, an editable copy holding the boxes
 * as text, and an exported text file. The first tests cover how typed text becomes hours, weights
 * and numbers, what saving the copy changes, and the proposed file name. The file tests then
 * export a sample, compare its lines, read it back, and feed the reader cut, altered and random
 * contents. Each of them works in a temporary folder of its own.
 */
#include "archive/FileDatiSettimanali.h"
#include "core/Testo1252.h"
#include "model/clsDati.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The boxes mix good entries with a leading zero, a number out of range, a blank and a letter.
// Weights run from 37 + 11 = 48 to 740 + 220 = 960, and 48 occurs only once, which a later test
// relies on to alter a single line.
CopiaDatiSettimanali esempio()
{
    CopiaDatiSettimanali c;
    c.numero = QStringLiteral("123");
    c.data = QDate(2024, 3, 5);
    c.ora = 2;
    c.estrazione = {"07", "21", "3", "", "x", "20", "1", "2", "4", "5", "9"};
    for (int p = 1; p <= 20; ++p) {
        c.descrizioni[std::size_t(p)] = QStringLiteral("Picchetto più %1").arg(p);
        for (int n = 1; n <= 20; ++n)
            c.pesi[std::size_t(p)][std::size_t(n)] = int16_t((p * 37 + n * 11) % 1000);
    }
    return c;
}

class FileCvd : public ::testing::Test
{
protected:
    QString percorso(const char *nome = "dati.Cvd") const { return dir.filePath(QString::fromLatin1(nome)); }
    // Replaces the whole file, so nothing of a longer earlier content stays behind. A failed
    // ASSERT leaves only this helper, not the calling test.
    void scrivi(const QByteArray &b)
    {
        QFile f(percorso());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
    }
    QByteArray leggi() const
    {
        QFile f(percorso());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

} // namespace

TEST(DatiSettimanali, HourItemsWeightsAndDrawBoxesFollowTheLeadingNumber)
{
    // The index is the leading whole number less 8: "13:30" gives 13 - 8 = 5, and an hour outside
    // the list gives -1.
    const struct
    {
        const char *ora;
        int indice;
    } ore[] = {{"08:00", 0}, {"8", 0}, {"20", 12}, {"20.5", 12},
               {"22", -1},   {"", -1}, {"7", -1},  {"13:30", 5}};
    for (const auto &o : ore)
        EXPECT_EQ(indiceOra(QString::fromLatin1(o.ora)), o.indice) << o.ora;
    EXPECT_EQ(voceOra(0), QStringLiteral("08:00"));
    EXPECT_EQ(oraDaIndice(12), QStringLiteral("20"));

    // Halves round to the even neighbour, so 1.5 and 2.5 both give 2, but 0.6 gives 0 and not 1.
    // Above the limit, 999 for a weight and 20 for a number, the result is 0 rather than the
    // limit.
    const struct
    {
        const char *testo;
        int peso, numero;
    } valori[] = {{"1.5", 2, 2},   {"2.5", 2, 2},   {"0", 0, 0},   {"abc", 0, 0}, {"", 0, 0},
                  {"999", 999, 0}, {"1000", 0, 0},  {"07", 7, 7},  {"7.6", 8, 8}, {"21", 21, 0},
                  {"20", 20, 20},  {" 12", 12, 12}, {"0.6", 0, 0}, {"-3", 0, 0}};
    for (const auto &v : valori) {
        EXPECT_EQ(pesoDaTesto(QString::fromLatin1(v.testo)), v.peso) << v.testo;
        EXPECT_EQ(numeroDaTesto(QString::fromLatin1(v.testo)), v.numero) << v.testo;
    }
}

TEST(DatiSettimanali, TheCopyStoresBackWhatItHoldsAndTheHourOnlyWhenChosen)
{
    clsDati dati;
    dati.setConcorsoNumero(QStringLiteral("77"));
    dati.setConcorsoData(QStringLiteral("05/03/2024"));
    dati.setConcorsoOra(QStringLiteral("08:00"));
    dati.setColonnaVincente(1, 7);
    dati.setColonnaVincente(11, 20);
    dati.setPicchettoValore(3, 4, 500);
    // Box i of the copy holds column i + 1, and a column of 0 becomes an empty box.
    CopiaDatiSettimanali c = CopiaDatiSettimanali::da(dati);
    EXPECT_EQ(c.ora, 0);
    EXPECT_EQ(c.data, QDate(2024, 3, 5));
    EXPECT_EQ(c.estrazione[0], QStringLiteral("7"));
    EXPECT_EQ(c.estrazione[1], QString());
    EXPECT_EQ(c.estrazione[10], QStringLiteral("20"));
    EXPECT_EQ(c.pesi[3][4], 500);

    // Saved without an edit, "08:00" becomes "08".
    clsDati salvati = dati;
    c.salvaIn(salvati);
    EXPECT_EQ(salvati.ConcorsoOra(), QStringLiteral("08"));
    EXPECT_EQ(salvati.ColonnaVincente(1), 7);
    EXPECT_EQ(salvati.PicchettoValore(3, 4), 500);

    dati.setConcorsoOra(QStringLiteral("22"));
    c = CopiaDatiSettimanali::da(dati);
    // An hour without an item in the list leaves none chosen; saving then has to leave the stored
    // "22" alone.
    EXPECT_EQ(c.ora, CopiaDatiSettimanali::NessunaOra);
    c.estrazione = {"21", "0", "a", "07", "7.6"};
    salvati = dati;
    c.salvaIn(salvati);
    EXPECT_EQ(salvati.ConcorsoOra(), QStringLiteral("22"));
    EXPECT_EQ(salvati.ColonnaVincente(1), 0);
    EXPECT_EQ(salvati.ColonnaVincente(2), 0);
    EXPECT_EQ(salvati.ColonnaVincente(3), 0);
    EXPECT_EQ(salvati.ColonnaVincente(4), 7);
    EXPECT_EQ(salvati.ColonnaVincente(5), 8);
    EXPECT_EQ(salvati.ConcorsoData(), QStringLiteral("05/03/2024"));

    // The list fills the row from index 0, which is no weight, so 1000 is weight 1 and -5 weight
    // 2. Both are out of range and go to 0.
    c.pesi[1] = {0, 1000, -5, 999, 1};
    c.pesi[2][1] = 4000;
    c.normalizzaPicchetto(1);
    EXPECT_EQ(c.pesi[1][1], 0);
    EXPECT_EQ(c.pesi[1][2], 0);
    EXPECT_EQ(c.pesi[1][3], 999);
    EXPECT_EQ(c.pesi[1][4], 1);
    EXPECT_EQ(c.pesi[2][1], 4000) << "only the picchetto shown";
}

// The number's leading digits are padded or cut to four, keeping the last ones: 123 gives 0123 and
// 123456 gives 3456. The year is padded to four as well.
TEST(DatiSettimanali, ProposedNameKeepsTheLastFourDigits)
{
    const QDate d(2024, 3, 5);
    EXPECT_EQ(NomeFileDatiSettimanali(QStringLiteral("123"), d), QStringLiteral("C0123_2024_03_05"));
    EXPECT_EQ(NomeFileDatiSettimanali(QString(), d), QStringLiteral("C0000_2024_03_05"));
    EXPECT_EQ(NomeFileDatiSettimanali(QStringLiteral("123456"), d), QStringLiteral("C3456_2024_03_05"));
    EXPECT_EQ(NomeFileDatiSettimanali(QStringLiteral("12.5"), QDate(987, 12, 31)),
              QStringLiteral("C0012_0987_12_31"));
}

TEST_F(FileCvd, TheFileHoldsTheBoxesAsTypedAndWeightsWithTheirBlanks)
{
    ASSERT_TRUE(ScriviFileDatiSettimanali(percorso(), esempio()));
    const QByteArray b = leggi();
    EXPECT_TRUE(b.endsWith("\r\n"));
    const QList<QByteArray> righe = b.chopped(2).split('\n');
    // Number, date and 11 boxes make 13 lines; 20 picchetti of one description and 20 weights add
    // 420.
    ASSERT_EQ(righe.size(), 433);
    EXPECT_EQ(righe[0], "123\r");
    EXPECT_EQ(righe[1], "05/03/2024\r");
    // "07" stays as typed, while the boxes "21" and "x", which hold no number from 1 to 20, are
    // written empty.
    EXPECT_EQ(righe[2], "07\r");
    EXPECT_EQ(righe[3], "\r");
    EXPECT_EQ(righe[6], "\r");
    EXPECT_EQ(righe[7], "20\r");
    // F9 is the accented u in Windows-1252, one byte where UTF-8 would take two.
    EXPECT_EQ(righe[13], "Picchetto pi\xF9 1\r");
    EXPECT_EQ(righe[14], QByteArray(" ") + QByteArray::number((37 + 11) % 1000) + " \r");
    EXPECT_EQ(righe[432], QByteArray(" ") + QByteArray::number((20 * 37 + 20 * 11) % 1000) + " ");
}

TEST_F(FileCvd, ExportAndImportGiveTheSameContents)
{
    CopiaDatiSettimanali scritta = esempio();
    scritta.numero = QStringLiteral(" 123 ");
    ASSERT_TRUE(ScriviFileDatiSettimanali(percorso(), scritta));
    CopiaDatiSettimanali letta;
    EXPECT_EQ(LeggiFileDatiSettimanali(percorso(), letta), QString());
    EXPECT_EQ(letta.numero, QStringLiteral("123"));
    EXPECT_EQ(letta.data, scritta.data);
    EXPECT_EQ(letta.estrazione[0], QStringLiteral("7")) << "no leading zero";
    EXPECT_EQ(letta.estrazione[1], QString());
    EXPECT_EQ(letta.estrazione[4], QString());
    EXPECT_EQ(letta.estrazione[10], QStringLiteral("9"));
    EXPECT_EQ(letta.descrizioni, scritta.descrizioni);
    EXPECT_EQ(letta.pesi, scritta.pesi);
    EXPECT_EQ(letta.ora, CopiaDatiSettimanali::NessunaOra) << "the hour is not in the file";
}

TEST_F(FileCvd, AFailedExportSaysWhyAndKeepsTheOldFile)
{
    scrivi("vecchio");
    const EsitoSalvataggio esito = ScriviFileDatiSettimanali(percorso("manca/dati.Cvd"), esempio());
    EXPECT_FALSE(esito);
    EXPECT_FALSE(esito.motivo().isEmpty());
    EXPECT_EQ(leggi(), QByteArray("vecchio"));
}

TEST_F(FileCvd, ShortBadAndMutatedFilesKeepWhatWasReadBeforeTheError)
{
    ASSERT_TRUE(ScriviFileDatiSettimanali(percorso(), esempio()));
    const QByteArray intero = leggi();

    CopiaDatiSettimanali c;
    EXPECT_TRUE(
        LeggiFileDatiSettimanali(percorso("manca.Cvd"), c).startsWith(QStringLiteral("Impossibile aprire")));

    // Cut after line 14 (the first description): the draw and the description are in.
    qsizetype fine = 0;
    // Each pass moves fine just past the next line end, so after 14 passes it is the length of the
    // first 14 lines.
    for (int riga = 0; riga < 14; ++riga)
        fine = intero.indexOf("\r\n", fine) + 2;
    scrivi(intero.left(fine));
    c = CopiaDatiSettimanali();
    EXPECT_TRUE(LeggiFileDatiSettimanali(percorso(), c).contains(QStringLiteral("incompleto")));
    EXPECT_EQ(c.numero, QStringLiteral("123"));
    EXPECT_EQ(c.estrazione[0], QStringLiteral("7"));
    EXPECT_EQ(c.descrizioni[1], esempio().descrizioni[1]);
    EXPECT_EQ(c.pesi[1][1], 0);

    QByteArray data = intero;
    data.replace("05/03/2024", "31/02/2024");
    scrivi(data);
    EXPECT_TRUE(LeggiFileDatiSettimanali(percorso(), c).startsWith(QStringLiteral("Data non valida")));
    // A two-digit year is accepted and read as 2024.
    data.replace("31/02/2024", "05/03/24");
    scrivi(data);
    c = CopiaDatiSettimanali();
    EXPECT_EQ(LeggiFileDatiSettimanali(percorso(), c), QString());
    EXPECT_EQ(c.data, QDate(2024, 3, 5));

    QByteArray grande = intero;
    // 40000 does not fit the int16_t weights, whose maximum is 32767.
    grande.replace("\r\n 48 \r\n", "\r\n 40000 \r\n");
    scrivi(grande);
    EXPECT_TRUE(LeggiFileDatiSettimanali(percorso(), c).startsWith(QStringLiteral("Peso fuori")));

    // The file is whole as long as its last line has begun.
    const qsizetype ultima = intero.lastIndexOf("\r\n", intero.size() - 3) + 2;
    for (qsizetype l = 0; l < intero.size(); ++l) {
        scrivi(intero.left(l));
        CopiaDatiSettimanali t;
        EXPECT_EQ(LeggiFileDatiSettimanali(percorso(), t).isEmpty(), l > ultima) << l;
    }
    QRandomGenerator g(9);
    // The outcome is not checked: damaged files may read or fail, but reading and normalising must
    // both come to an end.
    for (int prova = 0; prova < 300; ++prova) {
        QByteArray guasto = intero;
        for (int k = 0; k < 6; ++k)
            guasto[g.bounded(int(guasto.size()))] = char(g.bounded(256));
        scrivi(guasto);
        CopiaDatiSettimanali t;
        LeggiFileDatiSettimanali(percorso(), t);
        for (int p = 1; p <= 20; ++p)
            t.normalizzaPicchetto(p);
    }
}
