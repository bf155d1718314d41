#include "LibreriaProva.h"

#include "shop/matrices/CompattaMatrici.h"

#include <QTemporaryDir>

namespace {

std::vector<int32_t> identificativi(const QString &cartella)
{
    std::vector<int32_t> id;
    const auto record = leggiIndiceMatrici(percorsoIndice(cartella, MatriceUtente)).value();
    for (const RecordMatrice &r : record)
        id.push_back(r.id);
    return id;
}

QStringList avanzi(const QString &cartella)
{
    return QDir(cartella).entryList({"UTNumeri.RIP", "UTNumeri.BAK"}, QDir::Files);
}

} // namespace

TEST(AllineaMatrici, DeletedRecordsLeaveTheIndexAndTheOthersKeepTheirOrder)
{
    QTemporaryDir cartella;
    scriviIndiceProva(cartella.path(), MatriceUtente,
                      {recordProva(3, 10, 10, 9, 1, 15), recordProva(0, 8, 8, 7, 1, 12),
                       recordProva(7, 10, 10, 9, 1, 16), recordProva(0, 9, 9, 8, 1, 14),
                       recordProva(-2, 9, 9, 8, 1, 14)});
    const QByteArray prima = contenutoFile(percorsoIndice(cartella.path(), MatriceUtente));
    std::vector<int> progressi;
    EXPECT_EQ(AllineaMatrici(cartella.path(), [&](int p) { progressi.push_back(p); }), "");
    EXPECT_EQ(identificativi(cartella.path()), (std::vector<int32_t>{3, 7}));
    EXPECT_EQ(contenutoFile(percorsoIndice(cartella.path(), MatriceUtente)),
              prima.left(24) + prima.mid(48, 24));
    EXPECT_EQ(progressi, (std::vector<int>{20, 40, 60, 80, 100}));
    EXPECT_TRUE(avanzi(cartella.path()).isEmpty());

    scriviIndiceProva(cartella.path(), MatriceUtente, {});
    EXPECT_EQ(AllineaMatrici(cartella.path()), "");
    EXPECT_EQ(contenutoFile(percorsoIndice(cartella.path(), MatriceUtente)), QByteArray());
}

TEST(AllineaMatrici, AFailurePutsTheIndexBackExactlyAsItWas)
{
    QTemporaryDir cartella;
    const QString indice = percorsoIndice(cartella.path(), MatriceUtente);
    scriviIndiceProva(cartella.path(), MatriceUtente,
                      {recordProva(0, 10, 10, 9, 1, 15), recordProva(4, 8, 8, 7, 1, 12)});
    const QByteArray prima = contenutoFile(indice);
    // A backup left by an earlier run blocks the rename; a safety copy of it must not win either.
    scriviFileProva(QDir(cartella.path()).filePath("UTNumeri.BAK"), "vecchio");
    scriviFileProva(QDir(cartella.path()).filePath("UTNumeri.RIP"), "vecchissimo");
    const QString errore = AllineaMatrici(cartella.path());
    EXPECT_TRUE(errore.contains("UTNumeri.BAK")) << errore.toStdString();
    EXPECT_EQ(contenutoFile(indice), prima);
    EXPECT_TRUE(avanzi(cartella.path()).isEmpty());

    // Without an index nothing is made up.
    QTemporaryDir vuota;
    EXPECT_FALSE(AllineaMatrici(vuota.path()).isEmpty());
    EXPECT_TRUE(QDir(vuota.path()).isEmpty());
}
