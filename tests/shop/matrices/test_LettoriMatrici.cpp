/*
 * Damaged copies of a matrix index, of a matrix's rows and of two lists of columns are written to
 * a temporary folder and given to the code that reads them. ogniVariante makes the copies and
 * hands each to a lambda, which writes it over the same file, runs the reader and checks the
 * outcome. A refusal is accepted, so the last two tests also count successes, to be sure that some
 * copies got through. An ASSERT that fails inside a lambda leaves that call alone, and the next
 * copy is still tried.
 */
#include "LibreriaProva.h"

#include "model/LettoreFileColonne.h"
#include "shop/matrices/AggiuntaMatrice.h"
#include "shop/matrices/ListaColonne.h"
#include "shop/matrices/SviluppoRidotto.h"
#include "shop/matrices/clsMatrici.h"
#include "shop/matrices/clsSistemaRid.h"

#include <QTemporaryDir>

#include <functional>
#include <random>

// Every reader of the store meets every truncation and random changes of a real file: it
// either refuses the file or gives what its callers may rely on.

namespace {

// Each truncation of the bytes, then random changes (a third of them truncated as well).
void ogniVariante(const QByteArray &intero, int mutazioni,
                  const std::function<void(const QByteArray &)> &prova)
{
    // The upper limit is included, so the undamaged file is tried too, after the empty one and the
    // shorter ones.
    for (qsizetype n = 0; n <= intero.size(); ++n)
        prova(intero.left(n));
    // A fixed seed makes a failing copy come back on the next run.
    std::mt19937 caso(11);
    for (int i = 0; i < mutazioni; ++i) {
        QByteArray b = intero;
        const int modifiche = std::uniform_int_distribution<int>(1, 6)(caso);
        for (int m = 0; m < modifiche; ++m) {
            // The last valid index is size - 1, so the file passed in must not be empty.
            const auto pos = std::uniform_int_distribution<qsizetype>(0, b.size() - 1)(caso);
            // The new byte may equal the old one, so a changed copy can still be a good file.
            b[pos] = char(std::uniform_int_distribution<int>(0, 255)(caso));
        }
        if (i % 3 == 0)
            b.truncate(std::uniform_int_distribution<qsizetype>(0, b.size())(caso));
        prova(b);
    }
}

} // namespace

TEST(LettoriMatrici, TheViewLoadsOnlyMatricesThatKeepItsRules)
{
    QTemporaryDir cartella;
    QByteArray indice;
    for (const RecordMatrice &r :
         {recordProva(1, 10, 10, 9, 1, 15, 0, {}, 30), recordProva(2, 8, 8, 7, 1, 12, 2, "2", 20),
          recordProva(3, 12, 10, 10, 1, 16, 0, {}, 40), recordProva(4, 9, 9, 8, 1, 13, 3, "DA 1 A 2", 10)})
        indice += r.inByte();
    ogniVariante(indice, 600, [&](const QByteArray &b) {
        scriviFileProva(percorsoIndice(cartella.path(), MatriceDistribuita), b);
        clsMatrici m;
        // The result is not checked because a damaged index may be refused; the loops below then
        // check whatever the view still lists.
        m.Init(cartella.path(), 10, 14, 20, 10, 3, 3);
        for (int numeri = 0; numeri <= 20; ++numeri) {
            for (int fisse = 0; fisse <= 3; ++fisse) {
                m.SettaNumeri(uint8_t(numeri), uint8_t(fisse));
                for (int32_t i = 1; i <= m.MatriciCount(); ++i) {
                    // The index also holds rows of 8 and 9 numbers, which need 2 and 1 fixed
                    // numbers to make a column of 10: the view must not offer them with fewer.
                    ASSERT_GE(m.MatriciTipoGiocata(i), 10);
                    ASSERT_LE(m.MatriciTipoGiocata(i), 14);
                    ASSERT_LE(m.MatriciEstratti(i), 10);
                    ASSERT_LE(m.MatriciGaranzia(i), m.MatriciEstratti(i));
                    ASSERT_EQ(m.MatriciNumeri(), numeri);
                    ASSERT_FALSE(m.MatriciDescrizione3(i).isEmpty());
                }
            }
        }
    });
}

TEST(LettoriMatrici, ADevelopmentRefusesADamagedMatrixOrWritesWholeColumns)
{
    QTemporaryDir cartella;
    scriviIndiceProva(cartella.path(), MatriceDistribuita, {recordProva(1, 9, 9, 8, 1, 11, 2, "2", 3)});
    const std::vector<RigaMatrice> righe = {
        {1, 2, 3, 4, 5, 6, 7, 8, 9}, {2, 3, 4, 5, 6, 7, 8, 9, 10}, {3, 4, 5, 6, 7, 8, 9, 10, 11}};
    scriviMatriceProva(cartella.path(), MatriceDistribuita, 1, righe);
    const QString fileMatrice = QDir(cartella.path()).filePath(nomeFileMatrice(MatriceDistribuita, 1));
    // Read before the first copy overwrites the file; all the copies start from these bytes.
    const QByteArray intero = contenutoFile(fileMatrice);

    clsSistemaRid s;
    for (int n = 1; n <= 11; ++n)
        s.setPronostico(n, 1);
    s.setPronostico(20, 2);
    s.setCondizionati(4, 1);
    s.setTempRiga(1);
    clsMatrici m;
    ASSERT_TRUE(m.Init(cartella.path(), 10, 14, 20, 10, 3, 3));
    // 12 selected numbers less the fixed 20 leave 11, the count of positions in the stored matrix.
    // The index stays intact here, so the view is loaded once and only the rows file changes.
    m.SettaNumeri(12, 1);
    ASSERT_EQ(m.MatriciCount(), 1);
    int sviluppati = 0;
    ogniVariante(intero, 400, [&](const QByteArray &b) {
        scriviFileProva(fileMatrice, b);
        // An empty string means success. After a refusal the temporary file must be gone, or its
        // columns could pass for the result.
        if (!SviluppaRidotto(s, m, {}).isEmpty()) {
            ASSERT_FALSE(QFileInfo::exists(s.TempFile()));
            return;
        }
        ++sviluppati;
        const FileColonneLetto f = leggiFileColonne(s.TempFile());
        ASSERT_TRUE(f.letto());
        // A stored row takes 15 bytes, so this fails if a trailing piece of a row is ignored or a
        // row is skipped: 30 bytes must give exactly 2 columns.
        ASSERT_EQ(qsizetype(f.colonne.size()) * 15, b.size());
        for (Colonna c : f.colonne) {
            // Nine positions plus the fixed 20. A row that repeats a position would set fewer
            // bits, so it has to be refused.
            ASSERT_EQ(quantiNumeri(c), 10);
            ASSERT_TRUE(contieneNumero(c, 20));
            ASSERT_EQ(c & ~f.coda.pronostico, 0u);
        }
    });
    // The three rows take 45 bytes, so the truncations to 0, 15, 30 and 45 bytes are whole
    // matrices and already give four successes.
    EXPECT_GT(sviluppati, 3);
}

TEST(LettoriMatrici, AListIsRefusedWithAMessageOrStoredAsAMatrixThatReadsBack)
{
    QTemporaryDir cartella;
    scriviIndiceProva(cartella.path(), MatriceUtente, {});
    const QString testo = QDir(cartella.path()).filePath("lista.txt");
    const QString colonne = QDir(cartella.path()).filePath("lista.Cvc");
    QByteArray fileColonne;
    for (Colonna c : {Colonna(0x000F), Colonna(0x001E), Colonna(0x0039)}) // 1-4, 2-5, 1 4 5 6
        fileColonne.append(reinterpret_cast<const char *>(&c), 4);
    // The 12 bytes after the columns take the place of the trailer that ends a columns file.
    fileColonne.append(QByteArray(12, '\0'));
    // Shared by both lists: after twelve additions the remaining copies are analysed but no longer
    // stored.
    int aggiunte = 0;
    int32_t id = 1;
    const std::pair<QString, QByteArray> liste[] = {{testo, "1 2 3 4\n 2 3  4 5\n\n1 4 5 6\n"},
                                                    {colonne, fileColonne}};
    for (const auto &[percorso, intero] : liste) {
        ogniVariante(intero, 250, [&](const QByteArray &b) {
            scriviFileProva(percorso, b);
            const AnalisiListaColonne a = AnalizzaFileColonne(percorso);
            if (!a.valida())
                return;
            ASSERT_GE(a.tipoGiocata, 1);
            ASSERT_LE(a.tipoGiocata, 15);
            ASSERT_GE(a.numeri, a.tipoGiocata);
            ASSERT_LE(a.numeri, 20);
            // A few of the lists that pass go all the way into the store.
            if (aggiunte >= 12)
                return;
            const CampiMatrice campi{"1", "1", "1", "0", ""};
            ASSERT_EQ(AggiungiMatrice(cartella.path(), percorso, a, campi, id).errore, "");
            // The rows are read with the row length and the highest number that the analysis
            // found, so a wrong analysis shows up here as an error.
            const RigheMatriceLette righe = leggiTutteLeRigheMatrice(
                QDir(cartella.path()).filePath(nomeFileMatrice(MatriceUtente, id)), a.tipoGiocata, a.numeri);
            ASSERT_EQ(righe.errore, ErroreRigheMatrice::Nessuno);
            ASSERT_EQ(int32_t(righe.righe.size()), a.colonne);
            ++aggiunte;
            ++id;
        });
    }
    EXPECT_EQ(aggiunte, 12);
    // The index began empty, so twelve records mean that no addition replaced an earlier one.
    EXPECT_EQ(leggiIndiceMatrici(percorsoIndice(cartella.path(), MatriceUtente)).value().size(), 12u);
}
