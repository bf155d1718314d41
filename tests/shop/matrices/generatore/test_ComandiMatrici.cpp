#include "VerificaLibreria.h"

#include "app/matrici/ComandiMatrici.h"
#include "shop/matrices/generatore/LibreriaGenerata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Comandi : public testing::Test
{
protected:
    void piano(const QByteArray &contenuto)
    {
        QFile f(percorsoPiano());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenuto);
    }
    QString percorsoPiano() const { return piani.filePath("piano.txt"); }
    QStringList file() const { return QDir(cartella.path()).entryList(QDir::Files); }

    QTemporaryDir piani, cartella;
    QString testo;
    QTextStream uscita{&testo};
};

} // namespace

TEST_F(Comandi, ABadPlanIsNamedAndNothingIsWritten)
{
    piano("1 12 10 10 9 1 0 6\n2 13 10 10 9 1 0\n");
    OpzioniGenera o;
    EXPECT_EQ(ComandoGenera(percorsoPiano(), cartella.path(), 1, o, uscita), 1);
    EXPECT_EQ(ComandoIndice(percorsoPiano(), cartella.path(), 1, uscita), 1);
    EXPECT_EQ(ComandoComplemento(percorsoPiano(), cartella.path(), 1, 2, uscita), 1);
    EXPECT_EQ(ComandoStato(percorsoPiano(), cartella.path(), uscita), 1);
    EXPECT_EQ(testo.count(QStringLiteral("Piano delle matrici, riga 2: servono 8 numeri")), 4)
        << testo.toStdString();
    EXPECT_TRUE(file().isEmpty());
}

// A plan built by the tool from nothing: each matrix searched, one written as the complement
// of another, the index and the stamp; the verifier finds the library sound. An index with a
// planned matrix missing names it and writes nothing.
TEST_F(Comandi, TheToolBuildsALibraryTheVerifierAccepts)
{
    piano("# prova\n1 17 10 10 7 1 0 9\n2 17 7 7 4 1 3 9\n3 13 10 10 8 1 0 4\n");
    EXPECT_EQ(ComandoIndice(percorsoPiano(), cartella.path(), 1, uscita), 1);
    EXPECT_TRUE(testo.contains("La matrice NQP1.MAT manca o è danneggiata."));
    EXPECT_TRUE(file().isEmpty());

    OpzioniGenera o;
    o.passi = 200000;
    EXPECT_EQ(ComandoGenera(percorsoPiano(), cartella.path(), 1, o, uscita), 0);
    EXPECT_EQ(ComandoGenera(percorsoPiano(), cartella.path(), 3, o, uscita), 0);
    // Rows of 7 out of 17 meeting every 7 in 4 or more are the complements of rows of 10
    // meeting every 10 in 7 or more.
    EXPECT_EQ(ComandoComplemento(percorsoPiano(), cartella.path(), 2, 1, uscita), 0);
    EXPECT_EQ(ComandoComplemento(percorsoPiano(), cartella.path(), 3, 1, uscita), 1);
    EXPECT_TRUE(testo.contains("La matrice 3 non è il complemento della 1.")) << testo.toStdString();
    EXPECT_EQ(ComandoStato(percorsoPiano(), cartella.path(), uscita), 0) << testo.toStdString();
    EXPECT_EQ(ComandoIndice(percorsoPiano(), cartella.path(), 4, uscita), 0);

    QFile::copy(percorsoPiano(), cartella.filePath("piano.txt"));
    const QStringList errori = VerificaLibreria(cartella.filePath("piano.txt"), cartella.path());
    EXPECT_TRUE(errori.isEmpty()) << errori.join('\n').toStdString();
    QFile timbro(cartella.filePath("QPNumeri.ver"));
    ASSERT_TRUE(timbro.open(QIODevice::ReadOnly));
    EXPECT_EQ(timbro.readAll(), "4\n");
}

// A search that finds no smaller matrix leaves the one in the folder as it is.
TEST_F(Comandi, AMatrixIsReplacedOnlyBySmallerOne)
{
    piano("1 13 10 10 9 1 0 13\n");
    const VoceMatrice v{1, 13, 10, 10, 9, 1, 0, 13};
    UniversoCopertura universo(13, 10, 10, 9);
    std::vector<Insieme> tutte = universo.sottoinsiemi(10);
    ASSERT_TRUE(scriviMatriceGenerata(cartella.path(), 1, tutte));
    OpzioniGenera o;
    o.passi = 200000;
    EXPECT_EQ(ComandoGenera(percorsoPiano(), cartella.path(), 1, o, uscita), 0);
    EXPECT_EQ(leggiMatriceGenerata(cartella.path(), v)->size(), 13u);

    o.riavvii = 1;
    o.passi = 1;
    EXPECT_EQ(ComandoGenera(percorsoPiano(), cartella.path(), 1, o, uscita), 0);
    EXPECT_TRUE(testo.contains("La matrice nella cartella ha già 13 righe: lasciata com'è."))
        << testo.toStdString();
    EXPECT_EQ(leggiMatriceGenerata(cartella.path(), v)->size(), 13u);
}
