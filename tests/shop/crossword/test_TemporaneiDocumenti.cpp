// Every document of the program with a temporary file of its own (the system's columns, a reduced
// system's, the shop systems', a crossword's) removes it as it goes, and only while it is still the file
// the run made: a file put at its name during the run stays. The crossword's library carries them all.
#include "model/clsSistema.h"
#include "shop/automatic/clsBancoGenerati.h"
#include "shop/crossword/clsCruciverba.h"
#include "shop/matrices/clsSistemaRid.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A document made, with its temporary file's name; it goes with the object.
struct Documento
{
    std::shared_ptr<void> oggetto;
    QString file;
};

template <typename T>
Documento documento(const std::function<QString(T &)> &file)
{
    auto oggetto = std::make_shared<T>();
    return {oggetto, file(*oggetto)};
}

void scrivi(const QString &percorso, const QByteArray &contenuto)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << percorso.toStdString();
    f.write(contenuto);
}

} // namespace

TEST(DocumentiTemporanei, AFilePutAtADocumentsTemporaryFileStaysWhenTheDocumentGoes)
{
    const struct
    {
        const char *documento;
        std::function<Documento()> crea;
    } documenti[] = {
        {"system", [] { return documento<clsSistema>([](clsSistema &s) { return s.NomeFileColonne(); }); }},
        {"reduced system",
         [] { return documento<clsSistemaRid>([](clsSistemaRid &s) { return s.TempFile(); }); }},
        {"shop systems",
         [] {
             return documento<clsBancoGenerati>([](clsBancoGenerati &g) {
                 g.Init(1);
                 return g.TempFile();
             });
         }},
        {"crossword", [] { return documento<clsCruciverba>([](clsCruciverba &c) { return c.TempFile(); }); }},
    };
    const struct
    {
        const char *caso;
        std::function<void(const QString &)> mettiFile;
        bool resta;
    } casi[] = {
        {"the document's own file, as the run made it", [](const QString &) {}, false},
        {"the user's file made at its name once the run's was gone",
         [](const QString &p) {
             ASSERT_TRUE(QFile::remove(p));
             scrivi(p, "colonne dell'utente");
         },
         true},
        {"another program's file put in its place",
         [](const QString &p) {
             scrivi(p + QStringLiteral(".nuovo"), "colonne dell'utente");
             ASSERT_TRUE(QFile::remove(p));
             ASSERT_TRUE(QFile::rename(p + QStringLiteral(".nuovo"), p));
         },
         true},
    };
    for (const auto &d : documenti)
        for (const auto &c : casi) {
            SCOPED_TRACE(d.documento);
            SCOPED_TRACE(c.caso);
            Documento aperto = d.crea();
            ASSERT_TRUE(QFileInfo::exists(aperto.file));
            c.mettiFile(aperto.file);
            aperto.oggetto.reset();
            EXPECT_EQ(QFileInfo::exists(aperto.file), c.resta);
            QFile::remove(aperto.file);
        }
}
