/*
 * Runs the merge engine without a window and compares its output byte for byte with files built by
 * the test. Each case writes a source made of columns and a trailer, runs the merge on it and
 * reads the result back, while AvanzamentoProva records the progress rows and can cancel the run.
 * For larger inputs the expected bytes come from accorpaPassoPasso, a separate step-by-step merge
 * given the same level, maximum size and list capacity. The last tests cover refusals,
 * cancellation, a full disk and an empty source, where the point is which files exist afterwards.
 */
#include "AccorpamentoPassoPasso.h"
#include "AvanzamentoProva.h"
#include "FileProva.h"

#include "checking/strumenti/Accorpamento.h"
#include "support/ChiamateRegistrate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

using FileProva::colonna;

namespace {

// All paths lie in a temporary folder that goes away with the fixture, and the source and the
// merged file keep fixed names in it.
class AccorpamentoTest : public ::testing::Test
{
protected:
    QString percorso(const QString &nome) const { return QDir(m_cartella.path()).filePath(nome); }

    // Writes the same file each time, so a second call replaces the source of the first.
    QString origine(const std::vector<Colonna> &colonne, const CodaFileColonne &coda)
    {
        const QString p = percorso(QStringLiteral("origine.Cvc"));
        FileProva::scrivi(p, FileProva::byte(colonne, coda));
        return p;
    }

    // Leaves the list capacity and the kind of destination at their defaults; tests that need
    // others call esegui directly.
    RisultatoStrumento accorpa(const QString &sorgente, int livello, int massimo,
                               AvanzamentoStrumento &avanzamento)
    {
        return Accorpamento::esegui(sorgente, percorso(QStringLiteral("accorpato.Cvc")), livello, massimo,
                                    avanzamento);
    }
    QByteArray accorpato() const { return FileProva::leggi(percorso(QStringLiteral("accorpato.Cvc"))); }

    QTemporaryDir m_cartella;
};

// The 10-number subsets of a set of numbers, in the order of their bit patterns.
std::vector<Colonna> sottoinsiemi(Colonna insieme)
{
    // Filters the 184,756 columns of 1..20, keeping those with no number outside the set. 11
    // numbers leave 11 columns and 12 leave 66.
    std::vector<Colonna> tutte;
    for (Colonna c : FileProva::integrale(20)) {
        if ((c & insieme) == c)
            tutte.push_back(c);
    }
    return tutte;
}

} // namespace

TEST(AccorpamentoFabbisogno, IsTheSpecifiedTableForEveryLevelAndSize)
{
    // Row k - 11 starts from the C(k,10) subsets of a k-number column, and each level takes a
    // twentieth of them off, down to half at level 10. Results are rounded to the nearest integer
    // and exact halves go to the even one: 11 * 10/20 = 5.5 gives 6, 66 * 15/20 = 49.5 gives 50,
    // but 286 * 15/20 = 214.5 gives 214 and 1001 * 10/20 = 500.5 gives 500.
    const int tabella[4][11] = {
        {11, 10, 10, 9, 9, 8, 8, 7, 7, 6, 6},
        {66, 63, 59, 56, 53, 50, 46, 43, 40, 36, 33},
        {286, 272, 257, 243, 229, 214, 200, 186, 172, 157, 143},
        {1001, 951, 901, 851, 801, 751, 701, 651, 601, 551, 500},
    };
    for (int k = 11; k <= 14; ++k) {
        for (int livello = 0; livello <= 10; ++livello)
            EXPECT_EQ(Accorpamento::fabbisogno(k, livello), tabella[k - 11][livello]) << k << " " << livello;
    }
}

TEST_F(AccorpamentoTest, ElevenSubsetsBecomeOneColumnAndTheRestFollowsInOrder)
{
    std::vector<Colonna> colonne = sottoinsiemi(colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    const Colonna altra = colonna({11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    const Colonna terza = colonna({1, 3, 5, 7, 9, 11, 13, 15, 17, 19});
    // Placed among the subsets, to show that a group need not be contiguous. The merged column
    // takes the place of the first subset, so this one comes second in the result.
    colonne.insert(colonne.begin() + 4, altra);
    colonne.push_back(terza);
    const CodaFileColonne coda = FileProva::codaProva(0x000F03FF, 13);
    AvanzamentoProva avanzamento;
    const RisultatoStrumento r = accorpa(origine(colonne, coda), 0, 14, avanzamento);

    ASSERT_TRUE(r.esito.completato()) << r.esito.errore.toStdString();
    EXPECT_EQ(r.record, 3);
    // The merged column stands for 11 single columns and the other two for one each, so the 13 of
    // the source are preserved in 3 records.
    EXPECT_EQ(r.colonneSingole, 13);
    // The rest of the trailer must come through unchanged; the merge sets just the single-column
    // count and the flag.
    CodaFileColonne attesa = coda;
    attesa.colonneSingole = 13;
    attesa.flagAccorpamento = 1;
    EXPECT_EQ(accorpato(),
              FileProva::byte({colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), altra, terza}, attesa));
    EXPECT_EQ(avanzamento.righe[Accorpamento::ColonneIniziali], std::vector<int64_t>{13});
    EXPECT_EQ(avanzamento.righe[Accorpamento::ColonneAccorpate].back(), 3);
    EXPECT_EQ(avanzamento.righe[Accorpamento::ColonneFinali].back(), 13);
}

TEST_F(AccorpamentoTest, LevelsAcceptTheirShareOfSubsets)
{
    // Six of the eleven subsets: enough at level 10 (6 of 11), not at level 8 (7 of 11).
    std::vector<Colonna> colonne = sottoinsiemi(colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // Keeps the first six subsets, so five of the single columns that a merged column stands for
    // are not in the source.
    colonne.resize(6);
    const CodaFileColonne coda = FileProva::codaProva(0x000103FF, 6);
    struct Caso
    {
        int livello;
        int32_t record;
        int64_t singole;
    };
    // Levels 10 and 9 both need 6 subsets, so the six become one record worth 11 single columns,
    // five more than were read. Level 8 needs 7 and level 0 all 11, so there the six stay as they
    // are.
    for (const Caso &caso : {Caso{10, 1, 11}, Caso{9, 1, 11}, Caso{8, 6, 6}, Caso{0, 6, 6}}) {
        AvanzamentoProva avanzamento;
        const RisultatoStrumento r = accorpa(origine(colonne, coda), caso.livello, 11, avanzamento);
        ASSERT_TRUE(r.esito.completato());
        EXPECT_EQ(r.record, caso.record) << caso.livello;
        EXPECT_EQ(r.colonneSingole, caso.singole) << caso.livello;
        EXPECT_EQ(accorpato(), accorpaPassoPasso(colonne, coda, caso.livello, 11)) << caso.livello;
    }
}

TEST_F(AccorpamentoTest, MatchesTheStepByStepMergeOnRandomSources)
{
    std::mt19937 caso(20240611);
    // These two counters check the test itself: without them, sources that never merge or never
    // fill the list would pass unnoticed.
    int conAccorpate = 0;
    int conListaPiena = 0;
    for (int prova = 0; prova < 200; ++prova) {
        // Few numbers in play, so that groups merge; duplicates now and then. Half the runs
        // have a short work list, which fills up and is refilled as a long one is on a large file.
        const int numeri = 11 + int(caso() % 4);
        const std::vector<Colonna> tutte = FileProva::integrale(numeri);
        std::vector<Colonna> colonne;
        const size_t quante = caso() % 400;
        for (size_t i = 0; i < quante; ++i)
            colonne.push_back(tutte[caso() % tutte.size()]);
        const int livello = int(caso() % 11);
        const int massimo = 11 + int(caso() % 4);
        // Even runs use the full capacity and odd ones 10 to 159. With up to 399 columns in the
        // source, many of the short lists cannot hold it whole.
        const int capienza = prova % 2 == 0 ? Accorpamento::MassimoLista : 10 + int(caso() % 150);
        const CodaFileColonne coda = FileProva::codaProva(0x03FF03FF, int32_t(quante));
        AvanzamentoProva avanzamento;
        const RisultatoStrumento r =
            Accorpamento::esegui(origine(colonne, coda), percorso(QStringLiteral("accorpato.Cvc")), livello,
                                 massimo, avanzamento, capienza);
        ASSERT_TRUE(r.esito.completato());
        // The capacity goes to the reference too, because it changes which columns can still join
        // a group and so changes the result.
        const QByteArray atteso = accorpaPassoPasso(colonne, coda, livello, massimo, size_t(capienza));
        ASSERT_EQ(accorpato(), atteso) << "prova " << prova << ", livello " << livello << ", massimo "
                                       << massimo << ", colonne " << quante << ", lista " << capienza;
        // More single columns than records means that at least one record holds more than ten
        // numbers, that is, something merged.
        conAccorpate += r.colonneSingole > r.record ? 1 : 0;
        conListaPiena += size_t(capienza) < quante && r.colonneSingole > r.record ? 1 : 0;
        // A source drawn with no columns produces no file, so a result left by the previous run
        // would be compared in its place.
        QFile::remove(percorso(QStringLiteral("accorpato.Cvc")));
    }
    EXPECT_GT(conAccorpate, 100);
    EXPECT_GT(conListaPiena, 40);
}

TEST_F(AccorpamentoTest, ColumnsPastTheWorkListAreCopiedEvenWhenAMergedColumnHoldsThem)
{
    // A mergeable group first, then more than 10,000 columns that merge with nothing, then a
    // member of the group again: read only after the list was full, it is copied unchanged.
    const std::vector<Colonna> gruppo = sottoinsiemi(colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    std::vector<Colonna> colonne = gruppo;
    std::vector<Colonna> altre = FileProva::integrale(20);
    std::mt19937 caso(7);
    std::shuffle(altre.begin(), altre.end(), caso);
    for (Colonna c : altre) {
        if (colonne.size() == 10'020)
            break;
        // A 12-number column that contains 1..11 has one other number, so its subsets hold at
        // least nine of 1..11. Staying below nine keeps these columns out of it, and also leaves
        // out the group's own members, which are among the shuffled columns.
        if (Punti(c, colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})) < 9)
            colonne.push_back(c);
    }
    // It comes after 10,020 other columns, beyond the list's first filling.
    colonne.push_back(gruppo[3]);
    const CodaFileColonne coda = FileProva::codaProva(0x03FF03FF, int32_t(colonne.size()));
    AvanzamentoProva avanzamento;
    // The strictest and the loosest level: the late column must be copied under both.
    for (int livello : {0, 10}) {
        const RisultatoStrumento r = accorpa(origine(colonne, coda), livello, 14, avanzamento);
        ASSERT_TRUE(r.esito.completato());
        const QByteArray atteso = accorpaPassoPasso(colonne, coda, livello, 14);
        EXPECT_EQ(accorpato(), atteso) << livello;
        // The last 12 bytes are the trailer and the 4 before them the last column. It is still
        // gruppo[3], although the merged column at the start already contains it.
        EXPECT_EQ(atteso.right(16).left(4), FileProva::byte({gruppo[3]}, {}).left(4));
    }
}

TEST_F(AccorpamentoTest, NothingToMergeCopiesTheFileWithAClearedFlag)
{
    // The first and third columns are equal. Both must survive, since the merge does not remove
    // duplicates.
    const std::vector<Colonna> colonne = {colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
                                          colonna({11, 12, 13, 14, 15, 16, 17, 18, 19, 20}),
                                          colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})};
    // The count of 99 is wrong on purpose: the written trailer must carry the 3 columns actually
    // found.
    const CodaFileColonne coda = FileProva::codaProva(0x03FF03FF, 99);
    AvanzamentoProva avanzamento;
    const RisultatoStrumento r = accorpa(origine(colonne, coda), 0, 14, avanzamento);
    ASSERT_TRUE(r.esito.completato());
    CodaFileColonne attesa = coda;
    attesa.colonneSingole = 3;
    EXPECT_EQ(accorpato(), FileProva::byte(colonne, attesa));
    EXPECT_EQ(r.record, 3);
}

TEST_F(AccorpamentoTest, RefusalsErrorsAndCancelLeaveTheDestinationAsItWas)
{
    const QString destinazione = percorso(QStringLiteral("accorpato.Cvc"));
    const QByteArray vecchio("contenuto precedente");
    std::vector<Colonna> gruppo = sottoinsiemi(colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    const QString buona = origine(gruppo, FileProva::codaProva(0x000303FF, 66));
    const QString accorpata = percorso(QStringLiteral("accorpata.Cvc"));
    FileProva::scrivi(accorpata, FileProva::byte({colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})},
                                                 FileProva::codaProva(0x000103FF, 11, 1)));
    // Same column as above but with the flag at 0: a column of more than ten numbers is refused as
    // already merged whatever the trailer says.
    const QString conUndici = percorso(QStringLiteral("undici.Cvc"));
    FileProva::scrivi(conUndici, FileProva::byte({colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})},
                                                 FileProva::codaProva(0x000103FF, 11, 0)));
    // Eight bytes are fewer than the 12 of a trailer, so the file cannot hold a valid number of
    // records.
    const QString corta = percorso(QStringLiteral("corta.Cvc"));
    FileProva::scrivi(corta, QByteArray(8, '\1'));
    struct Caso
    {
        QString origine;
        int annullaAllaPompa;
        EsitoStrumento::Stato stato;
        QString testo;
    };
    // A pump number of -1 lets the run go on to its own end, while 1 and 3 cancel it at an early
    // and at a later pump. A cancelled run reports its state with an empty text, as there is no
    // error to tell.
    const Caso casi[] = {
        {accorpata, -1, EsitoStrumento::Stato::Errore, QStringLiteral("Errore!\nColonne già accorpate.")},
        {conUndici, -1, EsitoStrumento::Stato::Errore, QStringLiteral("Errore!\nColonne già accorpate.")},
        {corta, -1, EsitoStrumento::Stato::Errore, QStringLiteral("Numero di record non valido.\n") + corta},
        {percorso(QStringLiteral("manca.Cvc")), -1, EsitoStrumento::Stato::Errore,
         QStringLiteral("Impossibile trovare il file.\n") + percorso(QStringLiteral("manca.Cvc"))},
        {buona, 1, EsitoStrumento::Stato::Annullato, QString()},
        {buona, 3, EsitoStrumento::Stato::Annullato, QString()},
    };
    for (const Caso &caso : casi) {
        // The old content is put back for each case, so that a case cannot pass or fail because of
        // the one before.
        FileProva::scrivi(destinazione, vecchio);
        const QByteArray prima = FileProva::leggi(caso.origine);
        AvanzamentoProva avanzamento(caso.annullaAllaPompa);
        const RisultatoStrumento r = accorpa(caso.origine, 0, 14, avanzamento);
        EXPECT_EQ(r.esito.stato, caso.stato) << caso.origine.toStdString();
        EXPECT_EQ(r.esito.errore, caso.testo);
        EXPECT_EQ(r.record, 0);
        EXPECT_EQ(FileProva::leggi(destinazione), vecchio);
        EXPECT_EQ(FileProva::leggi(caso.origine), prima);
    }
    // The four sources written above and the destination. The missing source must not have been
    // created, and no partial output may remain beside them.
    EXPECT_EQ(QDir(m_cartella.path()).entryList(QDir::Files).size(), 5) << "no file left behind";
}

// A merge that no disk has room for says why: into the system's columns, a file of the program's own,
// naming the system and the folders, never that file; into a file of the user's, naming it.
TEST_F(AccorpamentoTest, AMergeNoDiskHasRoomForSaysWhy)
{
    const QString buona = origine(sottoinsiemi(colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})),
                                  FileProva::codaProva(0x000303FF, 66));
    const QString temporaneo = percorso(QStringLiteral("~4637319037809AH~.tmp"));
    const QString destinazione = percorso(QStringLiteral("accorpato.Cvc"));
    // Begins in lower case because it follows a folder name and a colon; the message for a user's
    // file starts a sentence with the same words.
    const QString pieno =
        QStringLiteral("il disco è pieno o il file supera la dimensione massima consentita.");
    const struct
    {
        Accorpamento::Destinazione tipo;
        QString file;
        QString testo;
    } casi[] = {
        {Accorpamento::Destinazione::Temporaneo, temporaneo,
         QStringLiteral(
             "Impossibile scrivere le colonne del sistema.\r\n\r\nCartella <%1>: %2\r\n\r\nCartella "
             "temporanea <%3>: %2")
             .arg(m_cartella.path(), pieno, QDir::tempPath())},
        {Accorpamento::Destinazione::FileUtente, destinazione,
         QStringLiteral("Impossibile scrivere il file <%1>.\r\n\r\nIl disco è pieno o il file supera la "
                        "dimensione massima consentita.")
             .arg(destinazione)},
    };
    for (const auto &c : casi) {
        // Set up after the source has been written and anew for each case, so the full disk is met
        // by the merge alone.
        ChiamateRegistrate chiamate;
        chiamate.guasta(QStringLiteral("write"), ENOSPC);
        AvanzamentoProva avanzamento;
        const RisultatoStrumento r = Accorpamento::esegui(buona, c.file, 0, 14, avanzamento, c.tipo);
        EXPECT_EQ(r.esito.stato, EsitoStrumento::Stato::Errore) << c.file.toStdString();
        EXPECT_EQ(r.esito.errore, c.testo);
        EXPECT_FALSE(QFile::exists(c.file)) << c.file.toStdString();
    }
}

TEST_F(AccorpamentoTest, ADestinationThatIsTheSourceIsRefusedBeforeReading)
{
    const QString sorgente =
        origine({colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})}, FileProva::codaProva(0x3FF, 1));
    const QByteArray prima = FileProva::leggi(sorgente);
    AvanzamentoProva avanzamento;
    // Another spelling of the source's path. Comparing the two strings would not find them equal,
    // so the check has to recognise the file behind them.
    const QString stessa = m_cartella.path() + QStringLiteral("/./origine.Cvc");
    const RisultatoStrumento r = Accorpamento::esegui(sorgente, stessa, 0, 14, avanzamento);
    EXPECT_EQ(r.esito.stato, EsitoStrumento::Stato::Errore);
    EXPECT_TRUE(r.esito.errore.contains(QStringLiteral("è anche un file di origine")));
    EXPECT_EQ(FileProva::leggi(sorgente), prima);
    // No progress row was set, so the refusal came before the columns were counted.
    EXPECT_TRUE(avanzamento.righe.empty());
}

TEST_F(AccorpamentoTest, AnEmptySourceProducesNothing)
{
    AvanzamentoProva avanzamento;
    // The source is a trailer with no columns before it. The run counts as completed, yet it must
    // not leave a file.
    const RisultatoStrumento r = accorpa(origine({}, FileProva::codaProva(0, 0)), 0, 14, avanzamento);
    EXPECT_TRUE(r.esito.completato());
    EXPECT_EQ(r.record, 0);
    EXPECT_FALSE(QFile::exists(percorso(QStringLiteral("accorpato.Cvc"))));
}
