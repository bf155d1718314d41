/*
 * Checks how a user's own list of columns becomes a stored matrix. The list is first analysed,
 * which gives the numbers per column, the count of different numbers and the count of columns. The
 * matrix is then added with that analysis, the guarantee typed by the user and an ID, and this
 * writes a file of rows and a record in the index. The list is read again when it is added, so one
 * changed after its analysis must be refused. The tests also look at the files after a failure, to
 * see that the index was left as it was.
 */
#include "LibreriaProva.h"

#include "model/LettoreFileColonne.h"
#include "shop/matrices/AggiuntaMatrice.h"
#include "shop/matrices/ListaColonne.h"
#include "support/FileOstili.h"
#include "support/FileSystemRistretto.h"
#include "support/ParteMancante.h"

#include <QTemporaryDir>
#include <QtEndian>

namespace {

// A column file: each column's numbers, then a trailer of three records.
QByteArray fileColonne(const std::vector<std::vector<int>> &colonne)
{
    QByteArray b;
    for (const auto &numeri : colonne) {
        // Every column becomes four bytes, lowest first, with a bit set for each of its numbers.
        // Two columns give 8 bytes, and 20 with the trailer.
        Colonna c = 0;
        for (int n : numeri)
            c |= bitNumero(n);
        char byte[4];
        qToLittleEndian(c, byte);
        b.append(byte, 4);
    }
    return b + QByteArray(12, '\0');
}

const QString NonUguali = QStringLiteral("Numeri nelle colonne non uguali oppure non validi.");

} // namespace

TEST(AnalizzaFileColonne, ListsAreReadAsTextOrColumnsAndRefusedWithTheFirstFault)
{
    // The three counts are compared only when errore is empty; the zeros in the refused cases are
    // fillers.
    struct Caso
    {
        const char *nome;
        QByteArray dati;
        QString errore;
        int tipoGiocata, numeri, colonne;
    };
    // In the first case blank lines are skipped, leaving three columns of 3 numbers that together
    // use 1 to 6. A repeated column counts again, as in "tab.Txt", and 2.4 is read as 2.
    // "skipped.txt" is refused because it reaches 13 without ever using 1. The case of the
    // extension makes no difference.
    const std::vector<Caso> casi = {
        {"righe.txt", "1 2 3\n\n  4 5   6  \r\n\t\n1 3 6\n\n", {}, 3, 6, 3},
        {"dodici.TXT", "1 2 3 4 5 6\n7 8 9 10 11 12\n", {}, 6, 12, 2},
        {"tab.Txt", "1\t2\t3\n3 2 1\n", {}, 3, 3, 2},
        {"rounded.txt", "1 2.4 3\n", {}, 3, 3, 1},
        {"skipped.txt", "2 3 4\n5 6 13\n7 8 9\n10 11 12\n", "Numeri saltati nelle colonne.", 0, 0, 0},
        {"unequal.txt", "1 2 3 4 5\n1 2 3 4 5 6\n", NonUguali, 0, 0, 0},
        {"not a number.txt", "1 2 x\n", NonUguali, 0, 0, 0},
        {"beyond 20.txt", "1 2 21\n", NonUguali, 0, 0, 0},
        {"zero.txt", "0 1 2\n", NonUguali, 0, 0, 0},
        {"sixteen.txt", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n", NonUguali, 0, 0, 0},
        {"empty.txt", "\n  \n", "Errore! Colonne non valide.", 0, 0, 0},
        {"colonne.Cvc",
         fileColonne({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}),
         {},
         10,
         11,
         2},
        {"trailer only.Cvc", QByteArray(12, '\0'), "Errore! Colonne non valide.", 0, 0, 0},
        {"short.Cvc", QByteArray(2, '\0'), "Errore! Colonne non valide.", 0, 0, 0},
        {"one empty column.Cvc", fileColonne({{}}), "Numeri per colonna insufficienti.", 0, 0, 0},
        {"empty later column.Cvc", fileColonne({{1}, {}}), NonUguali, 0, 0, 0},
        {"sixteen.Cvc", fileColonne({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}}), NonUguali, 0,
         0, 0},
        // A text list under another name is a column file: 12 bytes are the trailer alone.
        {"lista.dat", "1 2 3\n4 5 6\n", "Errore! Colonne non valide.", 0, 0, 0},
    };
    for (const Caso &c : casi) {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QString::fromUtf8(c.nome));
        scriviFileProva(percorso, c.dati);
        const AnalisiListaColonne a = AnalizzaFileColonne(percorso);
        EXPECT_EQ(a.errore, c.errore) << c.nome;
        if (!c.errore.isEmpty())
            continue;
        EXPECT_EQ(a.tipoGiocata, c.tipoGiocata) << c.nome;
        EXPECT_EQ(a.numeri, c.numeri) << c.nome;
        EXPECT_EQ(a.colonne, c.colonne) << c.nome;
    }
    QTemporaryDir cartella;
    const QString mancante = cartella.filePath("manca.txt");
    EXPECT_EQ(AnalizzaFileColonne(mancante).errore, "Errore nel file <" + mancante + ">");
    // Analysing a missing list must not create it.
    EXPECT_FALSE(QFileInfo::exists(mancante));
    for (const char *nome : {"ostile.txt", "ostile.Cvc"}) {
        const QString ostile = cartella.filePath(nome);
        for (FileOstile tipo : fileOstili()) {
            // The size passed is 4 bytes over the greatest accepted, one column more. The same
            // path is used again for each kind of file.
            creaFileOstile(ostile, tipo, DimensioneMassimaFileColonne + 4);
            EXPECT_EQ(AnalizzaFileColonne(ostile).errore, "Errore nel file <" + ostile + ">")
                << nome << " " << nomeFileOstile(tipo);
        }
    }
}

namespace {

// The constructor writes and analyses a valid list once: three columns of 10 numbers that use 1 to
// 12. A test may then rewrite the list while analisi keeps the old counts, which is how a stale
// analysis is tried.
class Aggiunta : public testing::Test
{
protected:
    Aggiunta()
    {
        scriviFileProva(lista, "1 2 3 4 5 6 7 8 9 10\n\n2 3 4 5 6 7 8 9 10 11\n3 4 5 6 7 8 9 10 11 12\n");
        analisi = AnalizzaFileColonne(lista);
    }

    // With the default ID 4 the rows go to NUT4.MAT, the name the tests look for.
    EsitoAggiunta aggiungi(const CampiMatrice &campi, int32_t id = 4)
    {
        return AggiungiMatrice(cartella.path(), lista, analisi, campi, id);
    }

    QString indice() const { return percorsoIndice(cartella.path(), MatriceUtente); }

    // Must be declared before lista, whose path is built from this folder during construction.
    QTemporaryDir cartella;
    const QString lista = cartella.filePath("colonne.txt");
    AnalisiListaColonne analisi;
};

} // namespace

TEST_F(Aggiunta, TheFirstMatrixOfAnEmptyStoreIsNumberOneAndTheNextFollowTheGreatest)
{
    EXPECT_EQ(ProssimoIDMatrice(cartella.path()), 1);
    EXPECT_EQ(contenutoFile(indice()), QByteArray()) << "a missing index is created empty";
    // The greatest ID, 9, decides the next one, not the last record or their number: the result is
    // 10. The negative ID further down does not lower the start, which stays 1.
    scriviIndiceProva(cartella.path(), MatriceUtente,
                      {recordProva(3, 10, 10, 9, 1, 15), recordProva(9, 10, 10, 9, 1, 15),
                       recordProva(0, 10, 10, 9, 1, 15)});
    EXPECT_EQ(ProssimoIDMatrice(cartella.path()), 10);
    scriviIndiceProva(cartella.path(), MatriceUtente, {recordProva(-4, 10, 10, 9, 1, 15)});
    EXPECT_EQ(ProssimoIDMatrice(cartella.path()), 1);
    QFile::remove(indice());
    // A folder in place of the index cannot be read as one, so no ID is given instead of a false
    // 1.
    ASSERT_TRUE(QDir(cartella.path()).mkdir(nomeIndiceMatriciUtente));
    EXPECT_FALSE(ProssimoIDMatrice(cartella.path()));
}

TEST_F(Aggiunta, TheGuaranteeIsCheckedInOrderBeforeAnythingIsWritten)
{
    ASSERT_TRUE(analisi.valida());
    ASSERT_EQ(analisi.tipoGiocata, 10);
    // The index has to exist, or every case could fail for its absence instead of its fields.
    scriviIndiceProva(cartella.path(), MatriceUtente, {});
    struct Caso
    {
        CampiMatrice campi;
        const char *errore;
    };
    // The fields are wins, guaranteed points, exact numbers, conditioned numbers and condition.
    // Some cases break two rules and so fix the order of the checks: with 11 points and 11 exact
    // numbers on columns of 10, the points are reported first. An empty exact field fails as
    // incompatible with 5 points. The last two cases get the general message.
    const Caso casi[] = {
        {{"0", "9", "10", "0", ""}, "Vincite garantite errate."},
        {{"1", "9", "8", "0", ""}, "Garanzia di Vincita e Numeri Esatti incompatibili."},
        {{"1", "11", "11", "0", ""}, "Garanzia di Vincita errata."},
        {{"1", "", "5", "0", ""}, "Garanzia di Vincita errata."},
        {{"1", "5", "11", "0", ""}, "Numeri Esatti errati."},
        {{"1", "5", "", "0", ""}, "Garanzia di Vincita e Numeri Esatti incompatibili."},
        {{"1", "9", "10", "11", "2"}, "Numeri Condizionati errati."},
        {{"1", "9", "10", "2", "   "}, "Punti su Condizione non inseriti."},
        {{"-1", "9", "10", "0", ""}, "Impossibile inserire la matrice."},
        {{"1", "9", "10", "256", "2"}, "Impossibile inserire la matrice."},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(aggiungi(c.campi).errore, c.errore) << c.errore;
        EXPECT_EQ(contenutoFile(indice()), QByteArray()) << c.errore;
        EXPECT_FALSE(QFileInfo::exists(QDir(cartella.path()).filePath("NUT4.MAT"))) << c.errore;
    }
}

TEST_F(Aggiunta, AnAddedMatrixIsItsRowsAndOneMoreIndexRecord)
{
    scriviIndiceProva(cartella.path(), MatriceUtente, {recordProva(2, 10, 10, 9, 1, 15)});
    const QByteArray prima = contenutoFile(indice());
    ASSERT_TRUE(aggiungi({"2", "9.5", "10", "0", "ignored"}).riuscita());
    // Each row is 15 bytes: its 10 numbers, then five zeros. The length 45 must be given, because
    // without it the array would end at the first zero.
    EXPECT_EQ(contenutoFile(QDir(cartella.path()).filePath("NUT4.MAT")),
              QByteArray("\1\2\3\4\5\6\7\x08\x09\x0A\0\0\0\0\0"
                         "\2\3\4\5\6\7\x08\x09\x0A\x0B\0\0\0\0\0"
                         "\3\4\5\6\7\x08\x09\x0A\x0B\x0C\0\0\0\0\0",
                         45));
    const auto record = leggiIndiceMatrici(indice()).value();
    ASSERT_EQ(record.size(), 2u);
    // An index record takes 24 bytes, so the first 24 are the record that was already there and
    // must not change.
    EXPECT_EQ(contenutoFile(indice()).left(24), prima);
    const RecordMatrice &nuovo = record[1];
    EXPECT_EQ(nuovo.inByte(), recordProva(4, 10, 10, 10, 2, 12, 0, "", 3).inByte())
        << "9.5 rounds to 10; without conditioned numbers the condition is dropped";

    ASSERT_TRUE(aggiungi({"1", "9", "10", "3", "  DA 2 A 3 "}, 5).riuscita());
    // The outer blanks are dropped and the 8 characters left are filled up to 10 with blanks at
    // the end.
    EXPECT_EQ(leggiIndiceMatrici(indice()).value()[2].condizione, "DA 2 A 3  ");
}

TEST_F(Aggiunta, AListChangedSinceItsAnalysisOrAMissingIndexAddsNothing)
{
    const CampiMatrice campi{"1", "9", "10", "0", ""};
    scriviIndiceProva(cartella.path(), MatriceUtente, {});
    scriviFileProva(lista, "1 2 3 4 5 6 7 8 9 10\n");
    EXPECT_EQ(aggiungi(campi).errore, "Numero colonne errato.");
    // This list and the next still have three columns, so they pass the count that stopped the one
    // before. Here 13 takes the place of 12; in the next one the second column is a number short.
    scriviFileProva(lista, "1 2 3 4 5 6 7 8 9 10\n2 3 4 5 6 7 8 9 10 11\n3 4 5 6 7 8 9 10 11 13\n");
    EXPECT_EQ(aggiungi(campi).errore, "Colonne non valide.");
    scriviFileProva(lista, "1 2 3 4 5 6 7 8 9 10\n2 3 4 5 6 7 8 9 10\n3 4 5 6 7 8 9 10 11 12\n");
    EXPECT_EQ(aggiungi(campi).errore, "Colonne non valide.");
    EXPECT_EQ(contenutoFile(indice()), QByteArray());

    scriviFileProva(lista, "1 2 3 4 5 6 7 8 9 10\n2 3 4 5 6 7 8 9 10 11\n3 4 5 6 7 8 9 10 11 12\n");
    // The list is valid again, so only the missing index can stop the matrix. Unlike the search
    // for the next ID, adding does not create the index.
    QFile::remove(indice());
    EXPECT_EQ(aggiungi(campi).errore, "Impossibile inserire la matrice.");
    EXPECT_FALSE(QFileInfo::exists(indice()));
}

// On a disk mounted read-only the matrix cannot be stored: the message names the file and why, and
// the index stays as it was.
TEST_F(Aggiunta, AMatrixTheDiskRefusesIsToldWithItsFileAndWhy)
{
    // The same columns as the list analysed by the constructor. Others would be refused as a
    // changed list before the disk was tried.
    const QByteArray righe = "1 2 3 4 5 6 7 8 9 10\n2 3 4 5 6 7 8 9 10 11\n3 4 5 6 7 8 9 10 11 12\n";
    // The first function prepares the files while writing is still possible, the second runs on
    // the read-only disk. Its answer comes back as bytes, so the message travels as UTF-8 and is
    // decoded below.
    const EsitoFiglio esito = inFileSystemRistretto(
        cartella.path(), Ristrettezza::SolaLettura, 0,
        [&] {
            scriviFileProva(lista, righe);
            scriviIndiceProva(cartella.path(), MatriceUtente, {});
        },
        [&] {
            return aggiungi({"1", "9", "10", "0", ""}).errore.toUtf8();
        });
    if (esito.stato == EsitoFiglio::NonPossibile)
        SALTA_SENZA_PARTE("a file system of a process's own");
    ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito);
    EXPECT_EQ(QString::fromUtf8(esito.dati),
              "Impossibile inserire la matrice. Il file <" + QDir(cartella.path()).filePath("NUT4.MAT") +
                  "> non può essere scritto.\r\n\r\nIl disco è di sola lettura.");
}
