/*
 * Checks the opening and reading of files under a bound on their size, in a temporary folder that
 * each test has for its own. apriFileRegolare tells how the opening went and leaves an accepted
 * file ready to read; leggiFileRegolare gives the whole content, or no value. The refused paths
 * are put to both, so that the two agree on what they turn away.
 */
#include "core/FileRegolare.h"
#include "support/FileOstili.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

class FileRegolare : public ::testing::Test
{
protected:
    QTemporaryDir cartella;

    QString percorso(const char *nome) const { return cartella.filePath(QString::fromLatin1(nome)); }

    // The file closes as the function returns, so its bytes are written out before the caller
    // opens it again. An ASSERT cannot stand in a function that returns a value, hence the EXPECT.
    QString scrivi(const char *nome, const QByteArray &contenuto) const
    {
        QFile f(percorso(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
        return f.fileName();
    }

    static EsitoFileRegolare apri(const QString &p, qint64 massimo)
    {
        QFile f;
        return apriFileRegolare(f, p, massimo);
    }
};

} // namespace

TEST_F(FileRegolare, UnFileEntroIlLimiteSiApreESiLeggeFinoAlLimiteCompreso)
{
    const QString p = scrivi("dati.bin", "0123456789");
    QFile f;
    ASSERT_EQ(apriFileRegolare(f, p, 10), EsitoFileRegolare::Aperto);
    EXPECT_EQ(f.size(), 10);
    ASSERT_TRUE(f.seek(4));
    EXPECT_EQ(f.read(3), QByteArray("456"));
    EXPECT_EQ(leggiFileRegolare(p, 10), QByteArray("0123456789"));
    // An empty file within a bound of 0 gives an empty array, which is not the same as no value.
    EXPECT_EQ(leggiFileRegolare(scrivi("vuoto.bin", {}), 0), QByteArray());
    // A link to a regular file is that file.
    ASSERT_EQ(symlink(QFile::encodeName(p).constData(), QFile::encodeName(percorso("link.bin")).constData()),
              0);
    EXPECT_EQ(leggiFileRegolare(percorso("link.bin"), 10), QByteArray("0123456789"));
}

TEST_F(FileRegolare, CioCheNonEUnFileRegolareOSuperaIlLimiteNonSiApreNeSiLegge)
{
    const struct
    {
        const char *nome;
        QString percorso;
        qint64 massimo;
        EsitoFileRegolare esito;
    } casi[] = {
        {"mancante", percorso("manca.bin"), 100, EsitoFileRegolare::Mancante},
        {"cartella mancante", percorso("manca/dati.bin"), 100, EsitoFileRegolare::Mancante},
        {"percorso vuoto", QString(), 100, EsitoFileRegolare::Mancante},
        {"cartella", cartella.path(), 100, EsitoFileRegolare::NonRegolare},
        {"un byte di troppo", scrivi("lungo.bin", "0123456789"), 9, EsitoFileRegolare::TroppoGrande},
    };
    for (const auto &c : casi) {
        EXPECT_EQ(apri(c.percorso, c.massimo), c.esito) << c.nome;
        EXPECT_FALSE(leggiFileRegolare(c.percorso, c.massimo).has_value()) << c.nome;
    }
    EXPECT_FALSE(QFile::exists(percorso("manca.bin"))) << "a reader never creates its file";
}

TEST_F(FileRegolare, PipeDispositiviEFileSparsiSonoRifiutatiSubito)
{
    const qint64 limite = 1024 * 1024;
    for (FileOstile tipo : fileOstili()) {
        // The size asked for is 64 MiB against a bound of 1 MiB, so a sparse file is refused for
        // its size. A plain open of a pipe that no one writes to waits for a writer: the second
        // allowed below covers both calls and shows that neither waits.
        const QString p = percorso("ostile.bin");
        creaFileOstile(p, tipo, 64 * limite);
        QElapsedTimer tempo;
        tempo.start();
        const EsitoFileRegolare atteso =
            tipo == FileOstile::Sparso ? EsitoFileRegolare::TroppoGrande : EsitoFileRegolare::NonRegolare;
        EXPECT_EQ(apri(p, limite), atteso) << nomeFileOstile(tipo);
        EXPECT_FALSE(leggiFileRegolare(p, limite).has_value()) << nomeFileOstile(tipo);
        EXPECT_LT(tempo.elapsed(), 1000) << nomeFileOstile(tipo);
    }
}
