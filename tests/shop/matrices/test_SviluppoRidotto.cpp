/*
 * Develops a system from a stored matrix and checks the columns file that comes out. The Sviluppo
 * fixture writes a library of one matrix, takes a forecast, and its sviluppa() loads the view,
 * picks row 1 and calls SviluppaRidotto; letto() then reads the result back. An empty string means
 * success, any other is the message for the user. The later tests make writing fail, on one disk
 * or on both, so the temporary file can change path during a development: TempFile() has to be
 * asked again afterwards.
 */
#include "LibreriaProva.h"

#include "core/CartellaDati.h"
#include "core/Globali.h"
#include "core/SalvaFile.h"
#include "model/LettoreFileColonne.h"
#include "shop/matrices/SviluppoRidotto.h"
#include "shop/matrices/clsMatrici.h"
#include "shop/matrices/clsSistemaRid.h"
#include "support/AmbienteTest.h"
#include "support/ChiamateRegistrate.h"
#include "support/FileSystemRistretto.h"
#include "support/ParteMancante.h"

#include <QDataStream>
#include <QTemporaryDir>

#include <optional>

namespace {

// A column is a set of bits, so the numbers may be given in any order, for instance in that of the
// matrix positions.
Colonna colonnaDi(std::initializer_list<int> numeri)
{
    Colonna c = 0;
    for (int n : numeri)
        c |= bitNumero(n);
    return c;
}

// A document whose forecast selects the numbers given, fixes some and conditions others, on
// the only matrix of a one-matrix library.
class Sviluppo
{
public:
    Sviluppo(const RecordMatrice &record, const std::vector<RigaMatrice> &righe)
    {
        scriviIndiceProva(cartella.path(), MatriceDistribuita, {record});
        scriviMatriceProva(cartella.path(), MatriceDistribuita, record.id, righe);
    }

    void pronostico(std::initializer_list<int> giocati, std::initializer_list<int> fisse = {},
                    std::initializer_list<int> condizionati = {})
    {
        for (int n : giocati)
            sistema.setPronostico(n, 1);
        // Fixed numbers are set after the played ones, so a number given in both lists ends up
        // fixed.
        for (int n : fisse)
            sistema.setPronostico(n, 2);
        for (int n : condizionati)
            sistema.setCondizionati(n, 1);
    }

    QString sviluppa(const GiocataRidotto &giocata = {})
    {
        // The view is loaded again at each call, and its counts are taken from the forecast as it
        // stands now.
        matrici.Init(cartella.path(), 10, 14, 20, 10, 3, 3);
        int giocati = 0, fisse = 0;
        for (int n = 1; n <= 20; ++n) {
            // Fixed numbers count as played too: 12 played and 1 fixed give 13 and 1, which leaves
            // 12 positions for the matrix.
            giocati += sistema.Pronostico(n) != 0;
            fisse += sistema.Pronostico(n) == 2;
        }
        matrici.SettaNumeri(uint8_t(giocati), uint8_t(fisse));
        // Set at each call, so a test that wants another row must call SviluppaRidotto itself.
        sistema.setTempRiga(1);
        return SviluppaRidotto(sistema, matrici, giocata);
    }

    FileColonneLetto letto() const { return leggiFileColonne(sistema.TempFile()); }
    QString fileMatrice() const
    {
        // The id is written as 1 here, so a fixture whose record has another id would get the
        // wrong path.
        return QDir(cartella.path()).filePath(nomeFileMatrice(MatriceDistribuita, 1));
    }

    QTemporaryDir cartella;
    clsSistemaRid sistema;
    clsMatrici matrici;
};

} // namespace

TEST(SviluppaRidotto, ConditionedNumbersTakeTheFirstPositionsAndFixedOnesJoinEveryColumn)
{
    Sviluppo s(recordProva(1, 9, 9, 8, 1, 12, 2, "2", 7),
               {{1, 3, 4, 5, 6, 8, 10, 11, 12}, {2, 3, 4, 5, 6, 7, 8, 9, 10}});
    // Conditioned 7 and 13 take positions 1 and 2; 1, 2, 3, 5, 9, 11, 15, 17, 19 and 20 follow in
    // ascending order as positions 3 to 12. The fixed 4 has no position.
    s.pronostico({1, 2, 3, 5, 7, 9, 11, 13, 15, 17, 19, 20}, {4}, {7, 13});
    ASSERT_EQ(s.sviluppa({2, 3, 9}), "");
    const FileColonneLetto f = s.letto();
    ASSERT_TRUE(f.letto());
    ASSERT_EQ(f.colonne.size(), 2u);
    // The first row gives 7, 1, 2, 3, 5, 11, 17, 19, 20, and the fixed 4 joins them. Numbers 1 to
    // 5 and 7 set bits 0 to 4 and 6 of the first word, 0x005F; 11, 17, 19 and 20 set bits 0, 6, 8
    // and 9 of the second, 0x0341.
    EXPECT_EQ(primaParola(f.colonne[0]), 0x005F);
    EXPECT_EQ(secondaParola(f.colonne[0]), 0x0341);
    // Positions 2..10 are 13, 1, 2, 3, 5, 9, 11, 15, 17.
    EXPECT_EQ(f.colonne[1], colonnaDi({13, 1, 2, 3, 5, 9, 11, 15, 17, 4}));
    // The forecast in the trailer includes the fixed 4, and also 9, 13 and 15, which the first
    // column leaves out.
    EXPECT_EQ(primaParola(f.coda.pronostico), 0x015F);
    EXPECT_EQ(secondaParola(f.coda.pronostico), 0x0355);
    EXPECT_EQ(f.coda.colonneSingole, 7) << "counted from the index, not from the file";
    EXPECT_EQ(f.coda.vinciCon, 2);
    EXPECT_EQ(f.coda.volte, 3);
    EXPECT_EQ(f.coda.flagAccorpamento, 0);
    EXPECT_EQ(f.coda.numerone, 9);
}

TEST(SviluppaRidotto, ColumnsOfElevenToFourteenStandForTheirSingleColumns)
{
    struct Caso
    {
        int tipoGiocata;
        int32_t singole;
    };
    // A column of k numbers stands for C(k, 10) single ones, times the 3 rows declared in the
    // index: for 12 that is 66 * 3 = 198. The file itself holds one row.
    const Caso casi[] = {{10, 3}, {11, 33}, {12, 198}, {13, 858}, {14, 3003}};
    for (const Caso &c : casi) {
        RigaMatrice riga;
        for (int p = 1; p <= c.tipoGiocata; ++p)
            riga.push_back(uint8_t(p));
        Sviluppo s(recordProva(1, c.tipoGiocata, 10, 9, 1, c.tipoGiocata + 1, 0, {}, 3), {riga});
        // Selects the highest tipoGiocata + 1 numbers, as many as the matrix has positions: 10 to
        // 20 for a row of ten.
        for (int n = 20; n > 20 - c.tipoGiocata - 1; --n)
            s.sistema.setPronostico(n, 1);
        ASSERT_EQ(s.sviluppa(), "") << c.tipoGiocata;
        const FileColonneLetto f = s.letto();
        ASSERT_EQ(f.colonne.size(), 1u);
        // Without fixed or conditioned numbers position p is the p-th selected number.
        Colonna attesa = 0;
        // Stops before 20, because 20 is the last position and the row does not use it.
        for (int n = 20 - c.tipoGiocata; n < 20; ++n)
            attesa |= bitNumero(n);
        EXPECT_EQ(f.colonne[0], attesa) << c.tipoGiocata;
        EXPECT_EQ(f.coda.colonneSingole, c.singole) << c.tipoGiocata;
        EXPECT_EQ(f.coda.flagAccorpamento, c.tipoGiocata > 10 ? 1 : 0) << c.tipoGiocata;
        EXPECT_EQ(f.coda.vinciCon, 1);
        EXPECT_EQ(f.coda.volte, 0);
        EXPECT_EQ(f.coda.numerone, 0);
    }
}

TEST(SviluppaRidotto, AnEmptyMatrixGivesTheTrailerAloneAndASecondRunReplacesTheFirst)
{
    Sviluppo s(recordProva(1, 10, 10, 9, 1, 11, 0, {}, 5), {});
    s.pronostico({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    // A longer file is already there, so leftovers would show if the new content were written over
    // it without cutting it.
    scriviFileProva(s.sistema.TempFile(), QByteArray(400, 'x'));
    ASSERT_EQ(s.sviluppa(), "");
    EXPECT_EQ(contenutoFile(s.sistema.TempFile()).size(), 12);
    // The count comes from the index record, so it is 5 even though no column was written.
    EXPECT_EQ(s.letto().coda.colonneSingole, 5);

    scriviMatriceProva(s.cartella.path(), MatriceDistribuita, 1,
                       {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}});
    ASSERT_EQ(s.sviluppa(), "");
    // The second run must not append to the first: two columns and a trailer of three words, 4
    // bytes each, make 20 bytes.
    ASSERT_EQ(s.sviluppa(), "");
    EXPECT_EQ(contenutoFile(s.sistema.TempFile()).size(), (2 + 3) * 4);
}

TEST(SviluppaRidotto, AMissingOrDamagedMatrixFailsWithItsReasonAndLeavesNoColumns)
{
    struct Caso
    {
        const char *nome;
        QByteArray matrice;
        const char *motivo;
    };
    // Ten positions and five zeros fill the 15 bytes of a row. The length is given because the
    // text contains zero bytes, at which it would otherwise end.
    const QByteArray riga("\1\2\3\4\5\6\7\x08\x09\x0A\0\0\0\0\0", 15);
    // The matrix has 11 positions, so 12 (0x0C) is one too many. In the first two cases a good row
    // comes before the damage, and its column must not be kept either. An empty array means that
    // the file is removed, since an empty file is a valid matrix.
    const Caso casi[] = {
        {"partial row", riga + QByteArray(7, '\1'), "danneggiato"},
        {"position above N", riga + QByteArray("\1\2\3\4\5\6\7\x08\x09\x0C\0\0\0\0\0", 15), "danneggiato"},
        {"position 0", QByteArray("\0\2\3\4\5\6\7\x08\x09\x0A\0\0\0\0\0", 15), "danneggiato"},
        {"missing", QByteArray(), "Impossibile aprire il file della matrice"},
    };
    for (const Caso &c : casi) {
        Sviluppo s(recordProva(1, 10, 10, 9, 1, 11), {});
        s.pronostico({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
        if (c.matrice.isEmpty())
            QFile::remove(s.fileMatrice());
        else
            scriviFileProva(s.fileMatrice(), c.matrice);
        // The columns of an earlier development, as the program writes them.
        ASSERT_TRUE(salvaFileIntero(s.sistema.TempFile(), "earlier columns")) << c.nome;
        const QString errore = s.sviluppa();
        EXPECT_TRUE(errore.contains(QString::fromLatin1(c.motivo))) << c.nome << ": " << errore.toStdString();
        // Columns of the earlier development would otherwise be taken for those of the one that
        // failed.
        EXPECT_FALSE(QFileInfo::exists(s.sistema.TempFile())) << c.nome;
        if (c.matrice.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(s.fileMatrice())) << "a missing matrix is not created";
        }
    }

    Sviluppo s(recordProva(1, 10, 10, 9, 1, 11), {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}});
    s.pronostico({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    // This first run fills the view with its one matrix, so that row 2 is past the end.
    s.sviluppa();
    s.sistema.setTempRiga(2);
    EXPECT_FALSE(SviluppaRidotto(s.sistema, s.matrici, {}).isEmpty()) << "no matrix on that row";
}

// A folder put where the system's columns go is left as it is: the columns go to another temporary file.
// Columns that cannot be written say why, naming the system and the folders the user knows, never the
// program's own temporary file: a disk with no room, and none in the system's temporary folder either.
TEST(SviluppaRidotto, ColumnsThatCannotBeWrittenSayWhyNamingTheSystem)
{
    Sviluppo s(recordProva(1, 10, 10, 9, 1, 11), {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}});
    s.pronostico({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    s.sistema.setNomeSistema(QStringLiteral("Undici per sabato"));
    // The path of the temporary file, which is replaced by a folder of the same name to make it
    // unusable as a file.
    const QString cartella = s.sistema.TempFile();
    QFile::remove(cartella);
    ASSERT_TRUE(QDir().mkpath(cartella));
    EXPECT_EQ(s.sviluppa(), "");
    EXPECT_TRUE(QFileInfo(cartella).isDir());
    EXPECT_NE(s.sistema.TempFile(), cartella);
    // The columns are read from the new path, since letto() asks for TempFile() again.
    EXPECT_EQ(s.letto().colonne.size(), 1u);
    QDir().rmdir(cartella);

    ChiamateRegistrate chiamate;
    // Without a count the failure goes on, so the second attempt, in the temporary folder, fails
    // as well and the message has two reasons to give.
    chiamate.guasta(QStringLiteral("write"), ENOSPC);
    EXPECT_EQ(s.sviluppa(),
              QStringLiteral("Impossibile scrivere le colonne del sistema <Undici per sabato>.\r\n\r\n"
                             "Cartella dei dati <%1>: il disco è pieno o il file supera la dimensione "
                             "massima consentita.\r\n\r\nCartella temporanea <%2>: il disco è pieno o il "
                             "file supera la dimensione massima consentita.")
                  .arg(cartellaDatiDiProva(), QDir::tempPath()));
}

// With no room on the data folder's disk nor on the system's temporary folder's, Esegui Ridotto says so
// naming the system and both folders with their reasons, never the program's own file or folder.
TEST(SviluppaRidotto, WithNoRoomOnEitherDiskItNamesTheSystemAndBothFolders)
{
    // Left empty here because the document has to be made inside the restricted file system: the
    // first function creates it, the second uses it.
    std::optional<Sviluppo> s;
    // Lies inside the data folder, so both places share the one small disk and filling it once is
    // enough.
    const QString temporanea = cartellaDatiDiProva() + QStringLiteral("/tmp");
    const EsitoFiglio esito = inFileSystemRistretto(
        cartellaDatiDiProva(), Ristrettezza::DiscoPieno, 64 * 1024,
        [&] {
            s.emplace(recordProva(1, 10, 10, 9, 1, 11),
                      std::vector<RigaMatrice>{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}});
            s->pronostico({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
            s->sistema.setNomeSistema(QStringLiteral("Undici per sabato"));
            // Created before the filler, while there is still room for a folder.
            QDir().mkpath(temporanea);
            QFile riempitivo(QDir(cartellaDatiDiProva()).filePath(QStringLiteral("riempitivo")));
            // Unbuffered, so that the failure shows in write() itself; blocks of 512 bytes are
            // written until one is not accepted.
            if (riempitivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                while (riempitivo.write(QByteArray(512, 'r')) > 0) {
                }
        },
        [&] {
            // The private folder already in use is removed and TMPDIR changed, so that the second
            // attempt has to turn to the full disk too.
            QDir(cartellaTemporaneaPrivata()).removeRecursively();
            qputenv("TMPDIR", QFile::encodeName(temporanea));
            return s->sviluppa().toUtf8();
        });
    if (esito.stato == EsitoFiglio::NonPossibile)
        SALTA_SENZA_PARTE("a file system of a process's own");
    ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito);
    const QString pieno =
        QStringLiteral("il disco è pieno o il file supera la dimensione massima consentita.");
    // The three arguments are replaced in one pass, and %2 stands twice because both folders have
    // the same reason.
    EXPECT_EQ(QString::fromUtf8(esito.dati),
              QStringLiteral("Impossibile scrivere le colonne del sistema <Undici per sabato>.\r\n\r\n"
                             "Cartella dei dati <%1>: %2\r\n\r\nCartella temporanea <%3>: %2")
                  .arg(cartellaDatiDiProva(), pieno, temporanea));
}

// Columns that the temporary file's disk has no room for go on in the program's private folder,
// which then holds the document's temporary file; the one before goes.
TEST(SviluppaRidotto, ColumnsTheDiskHasNoRoomForGoToThePrivateFolder)
{
    Sviluppo s(recordProva(1, 10, 10, 9, 1, 11),
               {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}});
    s.pronostico({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    // Kept now because the development changes the path and the old file must be looked for
    // afterwards.
    const QString prima = s.sistema.TempFile();
    {
        ChiamateRegistrate chiamate;
        // The count of 1 makes a single write fail, so the attempt in the private folder succeeds.
        // The block ends the life of the recorder before the files are checked.
        chiamate.guasta(QStringLiteral("write"), ENOSPC, 1);
        ASSERT_EQ(s.sviluppa(), "");
    }
    EXPECT_EQ(QFileInfo(s.sistema.TempFile()).absolutePath(), cartellaTemporaneaPrivata());
    EXPECT_FALSE(QFile::exists(prima));
    const FileColonneLetto letto = s.letto();
    ASSERT_TRUE(letto.letto());
    // Both columns must be there in order: none may be lost with the write that failed or be
    // written twice.
    EXPECT_EQ(letto.colonne, (std::vector<Colonna>{colonnaDi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
                                                   colonnaDi({2, 3, 4, 5, 6, 7, 8, 9, 10, 11})}));
}

// A data folder that has become read-only since the document was made: Esegui Ridotto develops all the
// same, its columns in the program's private folder, and nothing is told.
TEST(SviluppaRidotto, ADataFolderTurnedReadOnlySendsTheColumnsToThePrivateFolder)
{
    std::optional<Sviluppo> s;
    const EsitoFiglio esito = inFileSystemRistretto(
        cartellaDatiDiProva(), Ristrettezza::SolaLettura, 0,
        [&] {
            // The document is made while the data folder can still be written; the restriction
            // applies to the second function.
            s.emplace(
                recordProva(1, 10, 10, 9, 1, 11),
                std::vector<RigaMatrice>{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}});
            s->pronostico({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
        },
        [&] {
            const QString motivo = s->sviluppa();
            const FileColonneLetto letto = s->letto();
            QByteArray dati;
            QDataStream flusso(&dati, QIODevice::WriteOnly);
            // Results come back as bytes, so everything to be compared is packed here, including
            // the private folder's path as seen where the development ran.
            flusso << motivo << QFileInfo(s->sistema.TempFile()).absolutePath() << cartellaTemporaneaPrivata()
                   << QList<Colonna>(letto.colonne.begin(), letto.colonne.end());
            return dati;
        });
    if (esito.stato == EsitoFiglio::NonPossibile)
        SALTA_SENZA_PARTE("a file system of a process's own");
    ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito);
    QString motivo, cartella, privata;
    QList<Colonna> colonne;
    QDataStream flusso(esito.dati);
    // Read in the same order and with the same types as they were written, or the values would be
    // mixed up.
    flusso >> motivo >> cartella >> privata >> colonne;
    EXPECT_EQ(motivo, "");
    EXPECT_EQ(cartella, privata);
    EXPECT_EQ(colonne, (QList<Colonna>{colonnaDi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
                                       colonnaDi({2, 3, 4, 5, 6, 7, 8, 9, 10, 11})}));
}
