/*
 * Tests the copying of the shipped matrix library into the folder that also holds the user's
 * matrices. Folders are handled as snapshots, maps from file name to bytes: a test builds the
 * expected snapshot from the old and new ones and compares it with the disk after the call. The
 * tests use either a small library made here or the real one named by CV_MATRICI_DATA. The rule
 * behind them is all or nothing: the library comes in whole, or the folder keeps what it had, and
 * the user's files stay in both cases.
 */
#include "LibreriaProva.h"

#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "shop/matrices/InstallazioneMatrici.h"
#include "shop/matrices/TimbroMatrici.h"
#include "shop/matrices/clsMatrici.h"
#include "support/FileSystemRistretto.h"
#include "support/ParteMancante.h"

#include <QDataStream>
#include <QDir>
#include <QMap>
#include <QTemporaryDir>

#include <functional>
#include <random>

namespace {

using Istantanea = QMap<QString, QByteArray>;

// Every file of a folder with its bytes.
Istantanea istantanea(const QString &cartella)
{
    // Subfolders and hidden files are not part of a snapshot; tests that must rule out such
    // leftovers list the folder as well.
    Istantanea file;
    for (const QString &nome : QDir(cartella).entryList(QDir::Files))
        file.insert(nome, contenutoFile(QDir(cartella).filePath(nome)));
    return file;
}

// Adds or overwrites the given files and leaves any others in the folder alone, so calling it
// twice lays one snapshot over another.
void scriviTutti(const QString &cartella, const Istantanea &file)
{
    for (auto it = file.begin(); it != file.end(); ++it)
        scriviFileProva(QDir(cartella).filePath(it.key()), it.value());
}

// A shipped library of two matrices over 11 positions, edition 2: one row holding 1..10 (9
// con 10), and the ten rows each leaving out one of 1..10 (9 con 9).
Istantanea libreriaPiccola()
{
    // The library is written through a scratch folder and read back as bytes before that folder
    // goes away on return.
    QTemporaryDir cartella;
    scriviIndiceProva(
        cartella.path(), MatriceDistribuita,
        {recordProva(1, 10, 10, 9, 1, 11, 0, {}, 1), recordProva(2, 10, 9, 9, 1, 11, 0, {}, 10)});
    scriviMatriceProva(cartella.path(), MatriceDistribuita, 1, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}});
    std::vector<RigaMatrice> righe;
    // Each row keeps position 11 and so has ten positions in rising order: leaving out 1 gives 2
    // to 11, leaving out 10 gives 1 to 9 and 11.
    for (uint8_t x = 1; x <= 10; ++x) {
        RigaMatrice riga;
        for (uint8_t p = 1; p <= 11; ++p)
            if (p != x)
                riga.push_back(p);
        righe.push_back(riga);
    }
    scriviMatriceProva(cartella.path(), MatriceDistribuita, 2, righe);
    scriviFileProva(QDir(cartella.path()).filePath("QPNumeri.ver"), "2\n");
    return istantanea(cartella.path());
}

// A folder that already holds the user's matrices and an older shipped library.
Istantanea cartellaUsata()
{
    // A row takes 15 bytes, its positions first and zeros after them: the user's single row is 10
    // positions and 5 zeros, and the 30 bytes of NQP1.MAT match the 2 columns of its record.
    // NQP9.MAT has no record in the old index, which shows whether an installation touches files
    // it does not know.
    return {{"UTNumeri.DSC", recordProva(1, 10, 10, 9, 1, 12, 0, {}, 1).inByte()},
            {"NUT1.MAT", QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a", 10) + QByteArray(5, '\0')},
            {"QPNumeri.DSC", recordProva(1, 10, 10, 9, 1, 11, 0, {}, 2).inByte()},
            {"NQP1.MAT", QByteArray(30, '\x01')},
            {"NQP9.MAT", "vecchia"},
            {"QPNumeri.ver", "1\n"}};
}

// Offers the small library of edition 2 as source and an empty folder as destination; installa()
// runs the installation from one to the other. Tests of an update fill the destination themselves.
class Installazione : public testing::Test
{
protected:
    Installazione() { scriviTutti(sorgente.path(), libreriaPiccola()); }
    InstallazioneMatrici installa() { return InstallaMatriciDistribuite(sorgente.path(), cartella.path()); }

    QTemporaryDir sorgente, cartella;
};

} // namespace

TEST_F(Installazione, TheShippedLibraryFillsAnEmptyFolderOnceAsItIs)
{
    const QString distribuita = QStringLiteral(CV_MATRICI_DATA);
    const InstallazioneMatrici prima = InstallaMatriciDistribuite(distribuita, cartella.path());
    EXPECT_EQ(prima.esito, EsitoInstallazioneMatrici::Installate) << prima.messaggio.toStdString();
    Istantanea attesa = istantanea(distribuita);
    // Working notes that lie beside the real library but are not part of an installation.
    for (const char *nonInstallato : {"piano.txt", "ricette.txt", "README.md"})
        attesa.remove(nonInstallato);
    // A wrong or nearly empty data folder would otherwise let the comparison below succeed with
    // little to compare.
    EXPECT_GT(attesa.size(), 100);
    EXPECT_EQ(istantanea(cartella.path()), attesa);

    // The second call finds the same edition in place and must leave each byte as it was.
    EXPECT_EQ(InstallaMatriciDistribuite(distribuita, cartella.path()).esito,
              EsitoInstallazioneMatrici::GiaPresenti);
    EXPECT_EQ(istantanea(cartella.path()), attesa);
}

TEST_F(Installazione, AnOlderOrMissingEditionIsReplacedAndTheUserMatricesStay)
{
    // The source is edition 2, so a stamp of 2 or 5 stops the copy and 1 does not. A missing or
    // unreadable stamp counts as older, and a high stamp without its index does not count as an
    // installed library.
    const struct
    {
        const char *caso;
        QByteArray timbro; // empty: no stamp
        bool indice;
        EsitoInstallazioneMatrici esito;
    } casi[] = {
        {"older", "1\n", true, EsitoInstallazioneMatrici::Installate},
        {"no stamp", {}, true, EsitoInstallazioneMatrici::Installate},
        {"a stamp that is no edition", "due\n", true, EsitoInstallazioneMatrici::Installate},
        {"a newer stamp but no index", "5\n", false, EsitoInstallazioneMatrici::Installate},
        {"the same", "2\n", true, EsitoInstallazioneMatrici::GiaPresenti},
        {"newer", "5\n", true, EsitoInstallazioneMatrici::GiaPresenti},
    };
    for (const auto &c : casi) {
        QTemporaryDir dest;
        Istantanea prima = cartellaUsata();
        if (c.timbro.isEmpty())
            prima.remove("QPNumeri.ver");
        else
            prima["QPNumeri.ver"] = c.timbro;
        if (!c.indice)
            prima.remove("QPNumeri.DSC");
        scriviTutti(dest.path(), prima);
        EXPECT_EQ(InstallaMatriciDistribuite(sorgente.path(), dest.path()).esito, c.esito) << c.caso;

        // The new files are laid over the old ones: names found in both take the new bytes, while
        // NQP9.MAT and the user's two files stay.
        Istantanea attesa = prima;
        if (c.esito == EsitoInstallazioneMatrici::Installate) {
            const Istantanea nuova = libreriaPiccola();
            for (auto it = nuova.begin(); it != nuova.end(); ++it)
                attesa[it.key()] = it.value();
        }
        EXPECT_EQ(istantanea(dest.path()), attesa) << c.caso;
    }
}

// A folder holding the first edition of our library (every ID below 1000: an improved matrix
// takes the ID it replaces plus 1000) and the user's own matrices: the second edition comes in
// whole and the user's matrices stay. A replaced matrix keeps its file, byte for byte, for the
// systems saved with its ID, and is offered only to them.
TEST_F(Installazione, TheSecondEditionComesIntoAFolderOfTheFirst)
{
    const QString distribuita = QStringLiteral(CV_MATRICI_DATA);
    const auto indice = leggiIndiceMatrici(QDir(distribuita).filePath(nomeIndiceMatriciDistribuite));
    ASSERT_TRUE(indice);
    std::vector<RecordMatrice> primaEdizione;
    Istantanea prima = cartellaUsata();
    // The expected folder holds only shipped and user files, so this filler must not be among
    // those present from the start.
    prima.remove("NQP9.MAT");
    for (const RecordMatrice &r : *indice) {
        if (r.id >= 1000)
            continue;
        primaEdizione.push_back(r);
        const QString nome = nomeFileMatrice(MatriceDistribuita, r.id);
        prima.insert(nome, contenutoFile(QDir(distribuita).filePath(nome)));
    }
    // The real library must contain at least one matrix with an identifier of 1000 or more, or
    // there would be no second edition to move to.
    ASSERT_LT(primaEdizione.size(), indice->size());
    QTemporaryDir scritto;
    // The old index is written in a scratch folder because the helper writes to disk; only its
    // bytes are wanted. The stamp in prima is still that of edition 1, which makes the
    // installation go ahead.
    scriviIndiceProva(scritto.path(), MatriceDistribuita, primaEdizione);
    prima["QPNumeri.DSC"] = contenutoFile(percorsoIndice(scritto.path(), MatriceDistribuita));
    scriviTutti(cartella.path(), prima);

    EXPECT_EQ(InstallaMatriciDistribuite(distribuita, cartella.path()).esito,
              EsitoInstallazioneMatrici::Installate);
    Istantanea attesa = istantanea(distribuita);
    for (const char *nonInstallato : {"piano.txt", "ricette.txt", "README.md"})
        attesa.remove(nonInstallato);
    for (const char *utente : {"UTNumeri.DSC", "NUT1.MAT"})
        attesa.insert(utente, prima[utente]);
    EXPECT_EQ(istantanea(cartella.path()), attesa);
    EXPECT_EQ(attesa["NQP7.MAT"], prima["NQP7.MAT"]);
    EXPECT_EQ(attesa["QPNumeri.ver"], "2\n");

    // 9 con 10 on 17 numbers: the smaller matrix of the second edition is offered in place of
    // the first one, which a system saved with it still finds.
    gMatriciMinimoNonFissi = 3;
    clsMatrici matrici;
    ASSERT_TRUE(matrici.Init(cartella.path(), 10, 14, 20, 10, 3, 3));
    // Gives the column count under which a distributed matrix is offered for 17 numbers without
    // fixed ones, or 0 if it is not offered. SettaNumeri runs on each call so that the list
    // reflects a TieniMatrice made in between. Positions count from 1, and the kind is compared
    // too because a user matrix may have the same identifier.
    const auto offerta = [&](int32_t id) {
        matrici.SettaNumeri(17, 0);
        for (int32_t i = 1; i <= matrici.MatriciCount(); ++i)
            if (matrici.MatriciID(i) == id && matrici.MatriciTipo(i) == MatriceDistribuita)
                return matrici.MatriciColonne(i);
        return 0;
    };
    EXPECT_LT(offerta(1007), 572);
    EXPECT_EQ(offerta(7), 0);
    // Replaced matrix 7 is left out of the list until a system asks for it by identifier and kind;
    // then it returns with its 572 columns.
    matrici.TieniMatrice(7, MatriceDistribuita);
    EXPECT_EQ(offerta(7), 572);
}

// The stamp cannot be put in place (a folder stands at its name): the matrices already written beside
// theirs are dropped, nothing is left beside them, and the old library is all still there; the message
// names the folder and why.
TEST_F(Installazione, AFailedCopyKeepsTheOldLibrary)
{
    Istantanea vecchia = cartellaUsata();
    // The stamp file has to go first so that a folder can take its name.
    vecchia.remove("QPNumeri.ver");
    scriviTutti(cartella.path(), vecchia);
    ASSERT_TRUE(QDir(cartella.path()).mkdir("QPNumeri.ver"));
    const InstallazioneMatrici esito = installa();
    EXPECT_EQ(esito.esito, EsitoInstallazioneMatrici::ScritturaFallita);
    EXPECT_EQ(esito.messaggio,
              "Le matrici distribuite non sono state installate: impossibile scrivere nella cartella <" +
                  QDir::toNativeSeparators(cartella.path()) +
                  ">.\r\n\r\nLa destinazione non è un file: è una cartella, una periferica o una pipe.");
    EXPECT_EQ(istantanea(cartella.path()), vecchia);
    // The extra entry is the folder standing in for the stamp, which a snapshot does not show.
    // Hidden names are counted as well, so a forgotten temporary file would raise the number.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
              vecchia.size() + 1);
}

// Files of someone else's at the names an earlier release wrote the library through ("QPNumeri.DSC.nuovo"
// and the like) are no files of the installation's: they stay as they were, and the library is installed.
TEST_F(Installazione, FilesAtTheNamesOfAnEarlierReleasesCopiesStay)
{
    // The text differs from anything the installation writes, so an overwritten file would be
    // noticed in the comparison.
    const Istantanea altrui = {{"NQP1.MAT.nuovo", "di un altro"},
                               {"QPNumeri.DSC.nuovo", "di un altro"},
                               {"QPNumeri.ver.nuovo", "di un altro"}};
    scriviTutti(cartella.path(), cartellaUsata());
    scriviTutti(cartella.path(), altrui);
    EXPECT_EQ(installa().esito, EsitoInstallazioneMatrici::Installate);
    Istantanea attesa = cartellaUsata();
    const Istantanea nuova = libreriaPiccola();
    for (auto it = nuova.begin(); it != nuova.end(); ++it)
        attesa[it.key()] = it.value();
    for (auto it = altrui.begin(); it != altrui.end(); ++it)
        attesa[it.key()] = it.value();
    EXPECT_EQ(istantanea(cartella.path()), attesa);
    // The count also takes in hidden entries and folders, which the snapshots above leave out.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
              attesa.size());
}

// A matrices folder on a read-only or a full disk: the message names the folder and why, the matrices
// already copied beside theirs are removed, and the old library is all still there.
TEST_F(Installazione, ADiskThatRefusesTheLibraryIsToldWithTheFolderAndWhy)
{
    // Both restrictions must end in the same failed result and differ only in the reason given to
    // the user.
    const struct
    {
        const char *caso;
        Ristrettezza ristrettezza;
        QString motivo;
    } casi[] = {
        {"read-only", Ristrettezza::SolaLettura, "Il disco è di sola lettura."},
        {"full", Ristrettezza::DiscoPieno,
         "Il disco è pieno o il file supera la dimensione massima consentita."},
    };
    const QString destinazione = cartella.filePath("MatriciN");
    for (const auto &c : casi) {
        // Each case starts from an empty folder, so nothing from the one before it can be taken
        // for a leftover.
        QDir(destinazione).removeRecursively();
        QDir().mkpath(destinazione);
        // The first function prepares the folder and the second does the work under the
        // restriction, handing back its findings as bytes. The checks wait until those bytes have
        // been read out here.
        const EsitoFiglio esito = inFileSystemRistretto(
            destinazione, c.ristrettezza, 64 * 1024,
            [&] {
                scriviTutti(destinazione, cartellaUsata());
                // Fills the disk in steps of 512 bytes until a write fails. Unbuffered matters:
                // with a buffer, write would go on accepting data that had not yet reached the
                // disk. The read-only case gets no filler.
                QFile riempitivo(QDir(destinazione).filePath("riempitivo"));
                if (c.ristrettezza == Ristrettezza::DiscoPieno &&
                    riempitivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                    while (riempitivo.write(QByteArray(512, 'r')) > 0) {
                    }
            },
            [&] {
                const InstallazioneMatrici installazione =
                    InstallaMatriciDistribuite(sorgente.path(), destinazione);
                Istantanea dopo = istantanea(destinazione);
                // The filler belongs to the test and not to the library, so it is taken out before
                // the comparison; the entry count below still includes it.
                dopo.remove("riempitivo");
                QByteArray dati;
                QDataStream flusso(&dati, QIODevice::WriteOnly);
                flusso << int(installazione.esito) << installazione.messaggio << dopo
                       << QDir(destinazione).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
                return dati;
            });
        // Where such a file system cannot be set up the test is skipped, which is different from a
        // failure.
        if (esito.stato == EsitoFiglio::NonPossibile)
            SALTA_SENZA_PARTE("a file system of a process's own");
        ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito) << c.caso;
        int risultato = 0;
        QString messaggio;
        Istantanea dopo;
        qsizetype voci = 0;
        QDataStream flusso(esito.dati);
        // Must read the values in the order and with the types in which they were written above:
        // int, text, snapshot, and the entry count as qsizetype.
        flusso >> risultato >> messaggio >> dopo >> voci;
        EXPECT_EQ(risultato, int(EsitoInstallazioneMatrici::ScritturaFallita)) << c.caso;
        EXPECT_EQ(messaggio, "Le matrici distribuite non sono state installate: impossibile scrivere nella "
                             "cartella <" +
                                 destinazione + ">.\r\n\r\n" + c.motivo)
            << c.caso;
        EXPECT_EQ(dopo, cartellaUsata()) << c.caso;
        // Nothing else is left: the full disk's filler alone besides.
        EXPECT_EQ(voci, cartellaUsata().size() + (c.ristrettezza == Ristrettezza::DiscoPieno ? 1 : 0))
            << c.caso;
    }
}

TEST_F(Installazione, AShippedFileThatFailsItsChecksInstallsNothing)
{
    const Istantanea buona = libreriaPiccola();
    const QByteArray indice = buona["QPNumeri.DSC"];
    // Returns the index with another column count for the second matrix. Its record starts at byte
    // 24 and the count lies 20 bytes into it; the four bytes are taken from a test record, so
    // their byte order is that of the real format.
    const auto conColonne = [&](int32_t colonne) {
        QByteArray b = indice;
        b.replace(24 + 20, 4, recordProva(0, 0, 0, 0, 0, 0, 0, {}, colonne).inByte().mid(20));
        return b;
    };
    // The first row begins 2, 3; swapping them breaks the rising order of the positions.
    QByteArray disordinata = buona["NQP2.MAT"];
    std::swap(disordinata[0], disordinata[1]);
    QByteArray riempita = buona["NQP2.MAT"];
    // The first row has ten positions, so bytes 10 to 14 are filler and must be 0; this changes
    // the last of them.
    riempita[14] = 1;
    QByteArray oltre = buona["NQP1.MAT"];
    // Replaces the tenth position with 12, one more than the matrix's 11 numbers.
    oltre[9] = 12;
    // Each case spoils one file, and the message must name the file where the fault is found. That
    // need not be the altered one: an index claiming 11 columns is well formed, but the matrix
    // then has 150 bytes instead of 165, so NQP2.MAT is named. The other index cases are a length
    // that is no multiple of 24, the same record twice and a matrix of 0 columns.
    const struct
    {
        const char *file;
        QByteArray dati; // empty: the file is missing
        const char *nominato;
    } casi[] = {
        {"QPNumeri.ver", "0\n", "QPNumeri.ver"},
        {"QPNumeri.ver", {}, "QPNumeri.ver"},
        {"QPNumeri.DSC", indice.left(25), "QPNumeri.DSC"},
        {"QPNumeri.DSC", indice.left(24) + indice.left(24), "QPNumeri.DSC"},
        {"QPNumeri.DSC", conColonne(0), "QPNumeri.DSC"},
        {"QPNumeri.DSC", conColonne(11), "NQP2.MAT"},
        {"NQP2.MAT", {}, "NQP2.MAT"},
        {"NQP2.MAT", buona["NQP2.MAT"].chopped(1), "NQP2.MAT"},
        {"NQP2.MAT", disordinata, "NQP2.MAT"},
        {"NQP2.MAT", riempita, "NQP2.MAT"},
        {"NQP1.MAT", oltre, "NQP1.MAT"},
    };
    // One destination serves all cases: each must leave it untouched, so the next starts from the
    // same files.
    scriviTutti(cartella.path(), cartellaUsata());
    for (const auto &c : casi) {
        QTemporaryDir guasta;
        Istantanea file = buona;
        if (c.dati.isEmpty())
            file.remove(c.file);
        else
            file[c.file] = c.dati;
        scriviTutti(guasta.path(), file);
        const InstallazioneMatrici esito = InstallaMatriciDistribuite(guasta.path(), cartella.path());
        EXPECT_EQ(esito.esito, EsitoInstallazioneMatrici::FileNonValido) << c.file;
        EXPECT_EQ(esito.messaggio,
                  QStringLiteral("Le matrici distribuite non sono state installate: il file %1 "
                                 "non è valido.")
                      .arg(c.nominato))
            << c.file;
        EXPECT_EQ(istantanea(cartella.path()), cartellaUsata()) << c.file;
    }
}

// Whatever is cut from or changed in a shipped file, the folder gets either the shipped bytes
// of the index and of the matrices it names (the change kept every check) or nothing.
TEST_F(Installazione, TruncatedOrChangedShippedFilesInstallWholeOrNotAtAll)
{
    const Istantanea buona = libreriaPiccola();
    std::mt19937 caso(25);
    for (const char *nome : {"QPNumeri.DSC", "NQP2.MAT", "QPNumeri.ver"}) {
        const QByteArray intero = buona[nome];
        std::vector<QByteArray> varianti;
        // Every shorter length is tried, from the empty file to one byte less than the whole: 48
        // for the index, 150 for the matrix and 2 for the stamp.
        for (qsizetype n = 0; n < intero.size(); ++n)
            varianti.push_back(intero.left(n));
        for (int i = 0; i < 150; ++i) {
            QByteArray b = intero;
            // The byte drawn may equal the one it replaces; such a variant is the intact file and
            // may simply install.
            b[std::uniform_int_distribution<qsizetype>(0, b.size() - 1)(caso)] =
                char(std::uniform_int_distribution<int>(0, 255)(caso));
            varianti.push_back(b);
        }
        for (const QByteArray &variante : varianti) {
            QTemporaryDir guasta, dest;
            Istantanea file = buona;
            file[nome] = variante;
            scriviTutti(guasta.path(), file);
            const InstallazioneMatrici esito = InstallaMatriciDistribuite(guasta.path(), dest.path());
            if (esito.esito == EsitoInstallazioneMatrici::Installate) {
                Istantanea installata = istantanea(dest.path());
                // take removes the stamp from the snapshot, so it only has to be a readable
                // edition, and the loop below compares the index and the matrices alone.
                ASSERT_TRUE(leggiTimbroMatrici(installata.take("QPNumeri.ver"))) << nome;
                ASSERT_EQ(installata.value("QPNumeri.DSC"), file["QPNumeri.DSC"]) << nome;
                for (auto it = installata.begin(); it != installata.end(); ++it)
                    ASSERT_EQ(it.value(), file.value(it.key())) << nome << " " << it.key().toStdString();
            } else {
                // The destination began empty, so a refusal must leave it empty: a first matrix
                // copied before the fault was found would show here.
                ASSERT_EQ(esito.esito, EsitoInstallazioneMatrici::FileNonValido) << nome;
                ASSERT_TRUE(istantanea(dest.path()).isEmpty()) << nome;
            }
        }
    }
}

// At start-up a refused library is said once, in one message box; a program that ships no
// library, or a library already installed, says nothing.
TEST_F(Installazione, TheStartUpSaysOnceWhyTheLibraryWasNotInstalled)
{
    // Stands in for the message boxes and records them, so that the test can count them and read
    // their text.
    PrompterScriptatoInstallato p;
    QTemporaryDir vuota;
    // A source folder with nothing in it means that no library is shipped: nothing is copied and
    // nothing is said.
    InstallaMatriciAllAvvio(vuota.path(), cartella.path());
    EXPECT_TRUE(istantanea(cartella.path()).isEmpty());
    InstallaMatriciAllAvvio(sorgente.path(), cartella.path());
    // The second start finds the edition already in place, so it stays as silent as the first.
    InstallaMatriciAllAvvio(sorgente.path(), cartella.path());
    EXPECT_TRUE(p.prompter.domande().isEmpty());

    QTemporaryDir guasta, dest;
    Istantanea file = libreriaPiccola();
    // Both matrices lose their last byte, yet a single message is expected, naming only the first
    // of them.
    file["NQP1.MAT"].chop(1);
    file["NQP2.MAT"].chop(1);
    scriviTutti(guasta.path(), file);
    InstallaMatriciAllAvvio(guasta.path(), dest.path());
    ASSERT_EQ(p.prompter.domande().size(), 1);
    const auto &d = p.prompter.domande().first();
    EXPECT_EQ(d.testo,
              QStringLiteral("Le matrici distribuite non sono state installate: il file NQP1.MAT non è "
                             "valido."));
    EXPECT_EQ(d.titolo, "Errore!");
    EXPECT_EQ(d.icona, int(Prompter::Critico));
    // The refusal is not only reported: no file of the damaged library may have reached the
    // folder.
    EXPECT_TRUE(istantanea(dest.path()).isEmpty());
}

// The folder is found from the program's own directory by going up from bin, so an installed tree
// can be moved as a whole. A slash at the end of the given path must not change the result.
TEST(CartellaMatriciDistribuite, LiesInShareBesideTheProgramsBinFolder)
{
    EXPECT_EQ(cartellaMatriciDistribuite("/opt/corvalindo/bin"), "/opt/corvalindo/share/corvalindo/MatriciN");
    EXPECT_EQ(cartellaMatriciDistribuite("/opt/corvalindo/bin/"),
              "/opt/corvalindo/share/corvalindo/MatriciN");
}
