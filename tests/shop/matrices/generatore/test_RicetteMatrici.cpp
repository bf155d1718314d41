/*
 * Checks the recipes that tell how each planned matrix is generated, and the command that rebuilds
 * a matrix from its recipe. The first tests read recipe texts alone. The next ones run the command
 * on a small library in a temporary folder, where a missing matrix is written and an existing one
 * is compared with what its recipe gives. The last ones take the shipped library: plan and recipes
 * must name the same IDs, and each short recipe must give back its stored file. The command reads
 * plan, recipes and matrices from disk, so those files must be in place before it is called.
 */
#include "app/matrici/ComandiMatrici.h"
#include "app/matrici/RicetteMatrici.h"
#include "shop/matrices/generatore/LibreriaGenerata.h"
#include "shop/matrices/generatore/PianoMatrici.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

TEST(RicetteMatrici, EveryKindOfRecipeIsRead)
{
    // A semicolon splits a recipe into runs made in order, so ID 10 has two, the second continuing
    // from the first. A complement is a single run holding the ID of its source, and a "storica"
    // line has no runs.
    const RicetteLette lette =
        leggiRicette("# prova\n"
                     "7   breve  genera --seme 3 --passi 1200 --obiettivo 559\n"
                     "\n"
                     "10  lunga  genera --rumore 20 --riavvii 1 ; genera --continua --seme 2\n"
                     "119 breve  complemento 9\n"
                     "16  storica\n");
    ASSERT_TRUE(lette.errore.isEmpty()) << lette.errore.toStdString();
    ASSERT_EQ(lette.ricette.size(), 4u);
    const RicettaMatrice &a = lette.ricette[0];
    EXPECT_EQ(a.id, 7);
    EXPECT_EQ(a.durata, DurataRicetta::Breve);
    ASSERT_EQ(a.esecuzioni.size(), 1u);
    EXPECT_EQ(a.esecuzioni[0].opzioni.seme, 3u);
    EXPECT_EQ(a.esecuzioni[0].opzioni.passi, 1200);
    EXPECT_EQ(a.esecuzioni[0].opzioni.obiettivo, 559);
    const RicettaMatrice &b = lette.ricette[1];
    EXPECT_EQ(b.durata, DurataRicetta::Lunga);
    ASSERT_EQ(b.esecuzioni.size(), 2u);
    EXPECT_EQ(b.esecuzioni[0].opzioni.rumore, 20);
    EXPECT_EQ(b.esecuzioni[0].opzioni.riavvii, 1);
    EXPECT_FALSE(b.esecuzioni[0].opzioni.continua);
    EXPECT_TRUE(b.esecuzioni[1].opzioni.continua);
    EXPECT_EQ(b.esecuzioni[1].opzioni.seme, 2u);
    EXPECT_EQ(lette.ricette[2].esecuzioni.at(0).complementoDi, 9);
    EXPECT_EQ(lette.ricette[3].durata, DurataRicetta::Storica);
    EXPECT_TRUE(lette.ricette[3].esecuzioni.empty());
}

TEST(RicetteMatrici, ABadLineIsNamedAndSpoilsTheWhole)
{
    // The messages lack the common opening and the final full stop, which are added in the
    // comparison below. A recipe with no run and one ending in a bare semicolon get the same
    // message, because both leave an empty run.
    const struct
    {
        const char *riga;
        const char *errore;
    } casi[] = {
        {"7 breve genera --secondi 600", "una ricetta conta i passi, non i secondi"},
        {"7 breve genera --passi dieci",
         "un'opzione di \"genera --passi dieci\" non è un numero intero valido"},
        {"7 breve genera --lento", "\"genera --lento\" non è un'esecuzione di genera"},
        {"7 breve genera 3", "\"genera 3\" non è un'esecuzione di genera"},
        {"7 breve", "un'esecuzione è \"genera\" con le sue opzioni o \"complemento <ID>\""},
        {"7 breve genera ;", "un'esecuzione è \"genera\" con le sue opzioni o \"complemento <ID>\""},
        {"7 breve complemento nove", "\"nove\" non è un ID"},
        {"7 veloce genera", "dopo l'ID viene \"breve\", \"lunga\" o \"storica\""},
        {"7 storica genera", "una matrice storica non ha esecuzioni"},
        {"sette breve genera", "la riga deve iniziare con l'ID della matrice"},
        {"1 breve genera", "l'ID 1 ha già una ricetta"},
    };
    for (const auto &c : casi) {
        // The bad line stands second, after a valid recipe for ID 1. That makes "1 breve genera" a
        // duplicate, and the valid recipes on both sides must be dropped with it.
        const RicetteLette lette =
            leggiRicette(QByteArray("1 breve genera\n") + c.riga + "\n2 breve genera\n");
        EXPECT_TRUE(lette.ricette.empty()) << c.riga;
        EXPECT_EQ(lette.errore,
                  QStringLiteral("Ricette delle matrici, riga 2: %1.").arg(QString::fromUtf8(c.errore)))
            << c.riga;
    }
}

namespace {

// Each test gets its own empty folder as library. What the command prints piles up in testo across
// calls, so a test clears it before looking for a message that an earlier call could have left
// there.
class Ricostruzione : public testing::Test
{
protected:
    // Replaces the whole file. The QFile closes on return, so the content is on disk before the
    // command reads it.
    void scrivi(const QString &nome, const QByteArray &contenuto)
    {
        QFile f(QDir(cartella.path()).filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenuto);
    }
    // A file that cannot be opened gives empty bytes, the same as an empty file.
    QByteArray leggi(const QString &nome) const
    {
        QFile f(QDir(cartella.path()).filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The tests expect 0 when the matrix was written or came out identical, 2 when the stored rows
    // differ from the recipe's, and 1 when the rebuild cannot be done.
    int ricostruisci(int32_t id) { return ComandoRicostruisci(percorsoPiano(), cartella.path(), id, uscita); }
    QString percorsoPiano() const { return QDir(cartella.path()).filePath("piano.txt"); }

    QTemporaryDir cartella;
    QString testo;
    // Has to stay declared after testo, so that the string is built before the stream that writes
    // to it and destroyed after it.
    QTextStream uscita{&testo};
};

} // namespace

// A missing matrix is written from its recipe, a written one rebuilds the same byte for byte,
// and a matrix whose rows are not its recipe's is found out. A chain continues only from its
// own earlier runs; a complement starts from the source's rows in the library.
TEST_F(Ricostruzione, ARecipeRebuildsItsMatrixByteForByte)
{
    // Matrix 3 has 7 positions per row because it is the complement of matrix 1: 17 numbers less
    // the 10 of a row leave 7.
    scrivi("piano.txt", "1 17 10 10 9 1 0 900\n2 17 10 10 9 1 0 900\n3 17 7 7 6 1 3 900\n");
    scrivi("ricette.txt", "1 breve genera --seme 5 --passi 300 --obiettivo 1\n"
                          "2 breve genera --seme 5 --passi 150 --obiettivo 1 ; genera --continua --seme 6 "
                          "--passi 150 --obiettivo 1\n"
                          "3 breve complemento 1\n");
    // The order matters: matrix 3 is made from the rows of matrix 1, which must already be in the
    // folder.
    for (int32_t id : {1, 2, 3}) {
        EXPECT_EQ(ricostruisci(id), 0) << testo.toStdString();
        EXPECT_TRUE(
            testo.contains(QStringLiteral("Scritta %1").arg(percorsoMatriceGenerata(cartella.path(), id))));
    }
    // Matrices 1 and 2 make the same request with 300 steps in all, but 2 changes seed halfway.
    // Different files show that the second run of the chain has an effect.
    const QByteArray prima = leggi("NQP1.MAT"), seconda = leggi("NQP2.MAT");
    EXPECT_NE(prima, seconda);
    // All three files exist now, so the same call compares instead of writing.
    for (int32_t id : {1, 2, 3}) {
        testo.clear();
        EXPECT_EQ(ricostruisci(id), 0) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QStringLiteral("ID %1: ricostruita identica.").arg(id)))
            << testo.toStdString();
    }

    // Rows 1 and 2 swapped: the same covering, not the same bytes.
    QByteArray scambiata = prima;
    // A row takes 15 bytes: bytes 15 to 29 are put before bytes 0 to 14, and the rest stays as it
    // was.
    scambiata.replace(0, 30, prima.mid(15, 15) + prima.left(15));
    scrivi("NQP1.MAT", scambiata);
    testo.clear();
    EXPECT_EQ(ricostruisci(1), 2);
    EXPECT_TRUE(testo.contains("è DIVERSA da")) << testo.toStdString();
    // A matrix that differs is reported but not overwritten.
    EXPECT_EQ(leggi("NQP1.MAT"), scambiata);
}

TEST_F(Ricostruzione, WithoutARecipeNothingIsWritten)
{
    scrivi("piano.txt", "1 17 10 10 9 1 0 900\n2 17 10 10 9 1 0 900\n3 17 7 7 6 1 3 900\n");
    // Each ID fails in its own way: 1 is marked without a recipe, 2 has no line at all, 3 has a
    // recipe whose source file is absent, and 4, tried below, is not in the plan.
    scrivi("ricette.txt", "1 storica\n3 breve complemento 1\n");
    EXPECT_EQ(ricostruisci(1), 1);
    EXPECT_EQ(ricostruisci(2), 1);
    // Counts 2 because testo is not cleared between the two calls, one message from each.
    EXPECT_EQ(testo.count("non ha ricetta"), 2) << testo.toStdString();
    EXPECT_EQ(ricostruisci(3), 1);
    EXPECT_TRUE(testo.contains("La matrice 1 manca o è danneggiata.")) << testo.toStdString();
    EXPECT_EQ(ricostruisci(4), 1);
    EXPECT_TRUE(testo.contains("Il piano non ha la matrice 4.")) << testo.toStdString();
    scrivi("ricette.txt", "1 breve genera --secondi 5\n");
    EXPECT_EQ(ricostruisci(1), 1);
    EXPECT_TRUE(testo.contains("Ricette delle matrici, riga 1: una ricetta conta i passi"))
        << testo.toStdString();
    EXPECT_EQ(QDir(cartella.path()).entryList({"*.MAT"}), QStringList());
}

namespace {

const QString cartellaLibreria = QStringLiteral(CV_MATRICI_DATA);

// Uses EXPECT because ASSERT needs a function returning void. On a bad recipe file the failure is
// recorded and the caller goes on with an empty list.
std::vector<RicettaMatrice> ricetteDellaLibreria()
{
    const RicetteLette lette = leggiRicetteDelPiano(QDir(cartellaLibreria).filePath("piano.txt"));
    EXPECT_TRUE(lette.errore.isEmpty()) << lette.errore.toStdString();
    return lette.ricette;
}

} // namespace

// Every planned matrix has its recipe; one whose rows no recipe gives back is replaced by a
// later planned matrix making the same request with no more rows, so that it is never offered.
TEST(RicetteLibreria, EveryShippedMatrixHasItsRecipeOrIsReplaced)
{
    const PianoLetto piano = leggiFilePianoMatrici(QDir(cartellaLibreria).filePath("piano.txt"));
    ASSERT_TRUE(piano.errore.isEmpty());
    const std::vector<RicettaMatrice> ricette = ricetteDellaLibreria();
    std::set<int32_t> pianificate, conRicetta;
    for (const VoceMatrice &v : piano.voci)
        pianificate.insert(v.id);
    for (const RicettaMatrice &r : ricette) {
        conRicetta.insert(r.id);
        // The comparison of the two sets below would catch this too, but here the failure names
        // the ID.
        EXPECT_TRUE(pianificate.count(r.id)) << "a recipe for a matrix the plan lacks: " << r.id;
        for (const EsecuzioneRicetta &e : r.esecuzioni)
            EXPECT_TRUE(e.complementoDi == 0 || pianificate.count(e.complementoDi)) << r.id;
    }
    EXPECT_EQ(conRicetta, pianificate);

    // Gives 0 for a matrix that cannot be read. The search below therefore asks for more than 0
    // rows, or an unreadable replacement would count as the smallest. If the replaced matrix
    // itself is unreadable, no replacement can pass.
    const auto righe = [](const VoceMatrice &v) {
        const auto lette = leggiMatriceGenerata(cartellaLibreria, v);
        return lette ? lette->size() : std::size_t(0);
    };
    for (const RicettaMatrice &r : ricette) {
        if (r.durata != DurataRicetta::Storica)
            continue;
        const auto storica = std::find_if(piano.voci.begin(), piano.voci.end(),
                                          [&](const VoceMatrice &v) { return v.id == r.id; });
        ASSERT_NE(storica, piano.voci.end());
        // The search starts after the replaced entry, so an earlier matrix with the same request
        // does not count. Six fields must be equal; the target is left out because it is not part
        // of the request.
        const bool sostituita = std::any_of(storica + 1, piano.voci.end(), [&](const VoceMatrice &v) {
            return v.numeri == storica->numeri && v.perRiga == storica->perRiga &&
                   v.estratti == storica->estratti && v.punti == storica->punti &&
                   v.vincite == storica->vincite && v.fisse == storica->fisse && righe(v) > 0 &&
                   righe(v) <= righe(*storica);
        });
        EXPECT_TRUE(sostituita) << "matrix " << r.id << " has no recipe and nothing replaces it";
    }
}

// The recipes that run in seconds give back their matrices byte for byte; the long ones are
// rebuilt by hand with the same command. Each recipe is a test of its own, so that ctest runs
// them side by side and a failure names the matrix.
// Read when the tests are listed, before any runs: a recipe file that does not read lists none,
// which the test below tells.
std::vector<int32_t> idRicetteBrevi()
{
    std::vector<int32_t> id;
    for (const RicettaMatrice &r : leggiRicetteDelPiano(QDir(cartellaLibreria).filePath("piano.txt")).ricette)
        if (r.durata == DurataRicetta::Breve)
            id.push_back(r.id);
    return id;
}

TEST(RicetteLibreria, TheShortRecipesAreListed)
{
    const auto ricette = ricetteDellaLibreria();
    EXPECT_GT(std::count_if(ricette.begin(), ricette.end(),
                            [](const RicettaMatrice &r) { return r.durata == DurataRicetta::Breve; }),
              100);
}

namespace {

// The parameter is the ID of the matrix. Each test looks its recipe up again, so it depends on
// nothing left by another test and can run in a process of its own.
class RicettaBreve : public testing::TestWithParam<int32_t>
{
};

} // namespace

TEST_P(RicettaBreve, RebuildsItsMatrixByteForByte)
{
    const int32_t id = GetParam();
    const auto ricette = ricetteDellaLibreria();
    const auto ricetta =
        std::find_if(ricette.begin(), ricette.end(), [id](const RicettaMatrice &r) { return r.id == id; });
    ASSERT_NE(ricetta, ricette.end());
    // A copy of what the recipe reads, so that a matrix missing from the library is not written
    // into the sources.
    QTemporaryDir copia;
    // The stored matrix is copied too, so that the command has something to compare with. A
    // complement also needs the file of its source. If one of them is absent from the library, the
    // copy fails and the test stops there.
    QStringList daCopiare{"piano.txt", "ricette.txt", QStringLiteral("NQP%1.MAT").arg(id)};
    for (const EsecuzioneRicetta &e : ricetta->esecuzioni)
        if (e.complementoDi != 0)
            daCopiare << QStringLiteral("NQP%1.MAT").arg(e.complementoDi);
    for (const QString &nome : daCopiare)
        ASSERT_TRUE(QFile::copy(QDir(cartellaLibreria).filePath(nome), copia.filePath(nome)))
            << nome.toStdString();
    QString testo;
    QTextStream uscita(&testo);
    EXPECT_EQ(ComandoRicostruisci(copia.filePath("piano.txt"), copia.path(), id, uscita), 0)
        << testo.toStdString();
    // A result of 0 is not enough, since the command also returns it after writing a missing
    // matrix. Only this message proves that the bytes were compared and found equal.
    EXPECT_TRUE(testo.contains(QStringLiteral("ID %1: ricostruita identica.").arg(id)))
        << testo.toStdString();
}

// Names each test after its matrix, such as ID7. googletest needs these names to be unique, and
// they are, because a repeated ID makes the whole recipe file unreadable.
INSTANTIATE_TEST_SUITE_P(Libreria, RicettaBreve, testing::ValuesIn(idRicetteBrevi()),
                         [](const testing::TestParamInfo<int32_t> &caso) {
                             return "ID" + std::to_string(caso.param);
                         });
