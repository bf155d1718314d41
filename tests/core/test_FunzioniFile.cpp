#include "core/CartellaDati.h"
#include "core/ErroreNumerato.h"
#include "core/mkzFunzioniFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The number of the error a call throws, 0 when it throws none.
template <typename F>
int erroreDi(F &&chiamata, QString *descrizione = nullptr)
{
    try {
        chiamata();
    } catch (const ErroreNumerato &e) {
        EXPECT_EQ(e.sorgente(), QStringLiteral("mkzFunzioniFile"));
        if (descrizione)
            *descrizione = e.descrizione();
        return e.numero();
    }
    return 0;
}

// The position of a two-letter suffix in the cycle "AA".."ZZ".
int posizioneSuffisso(const QString &nome)
{
    const QString s = nome.right(7).left(2);
    return (s[0].unicode() - 'A') * 26 + (s[1].unicode() - 'A');
}

} // namespace

TEST(FunzioniFile, NamesAndFoldersCutFromPaths)
{
    const struct
    {
        const char *percorso, *nome, *cartella, *superiore;
    } casi[] = {
        {"C:\\Sistemi\\Prova.Cvs", "Prova", "C:\\Sistemi", "C:\\Sistemi\\"},
        {"C:\\Sistemi\\Prova.1.Cvs", "Prova.1", "C:\\Sistemi", "C:\\Sistemi\\"},
        {"C:\\Sistemi\\.Cvs", "", "C:\\Sistemi", "C:\\Sistemi\\"},
        {"\\Prova.Cvs", "Prova", "", "\\"},
        {"/home/u/Sistemi/Prova.Cvs", "Prova", "/home/u/Sistemi", "/home/u/Sistemi/"},
        {"/home/u\\misto/Prova.Cvs", "Prova", "/home/u\\misto", "/home/u\\misto/"},
    };
    for (const auto &c : casi) {
        const QString p = QString::fromLatin1(c.percorso);
        EXPECT_EQ(mkzFileNomeDaPercorso(p), QString::fromLatin1(c.nome)) << c.percorso;
        EXPECT_EQ(mkzFilePathDaPercorso(p), QString::fromLatin1(c.cartella)) << c.percorso;
        EXPECT_EQ(mkzFilePathSuperiore(p), QString::fromLatin1(c.superiore)) << c.percorso;
    }
    const struct
    {
        const char *percorso, *superiore;
    } cartelle[] = {{"C:\\Programmi\\Gioco\\", "C:\\Programmi\\"},
                    {"C:\\Programmi\\Gioco", "C:\\Programmi\\"},
                    {"C:\\", "C:\\"},
                    {"Prova", "Prova"},
                    {"/opt/corvalindo/", "/opt/"}};
    for (const auto &c : cartelle)
        EXPECT_EQ(mkzFilePathSuperiore(QString::fromLatin1(c.percorso)), QString::fromLatin1(c.superiore))
            << c.percorso;
}

TEST(FunzioniFile, AShownNameKeepsAWholeNameThatHasNoExtension)
{
    const struct
    {
        const char *percorso, *nome;
    } casi[] = {{"C:\\Sistemi\\Prova.Cvc", "Prova"},
                {"C:\\Sistemi\\Prova", "Prova"},
                {"/dati.2/Prova", "Prova"},
                {"/dati/Prova.1.Cvc", "Prova.1"},
                {"Prova", "Prova"},
                {"", ""}};
    for (const auto &c : casi)
        EXPECT_EQ(mkzFileNomeVisibile(QString::fromLatin1(c.percorso)), QString::fromLatin1(c.nome))
            << c.percorso;
}

TEST(FunzioniFile, PathsThatCannotBeCutRaiseTheirErrors)
{
    for (const char *p : {"C:\\Sistemi\\Prova", "C:\\Dati.2\\Prova", "", "/dati.2/Prova"})
        EXPECT_EQ(erroreDi([&] { mkzFileNomeDaPercorso(QString::fromLatin1(p)); }), 30020) << p;
    for (const char *p : {"Prova.Cvs", ""})
        EXPECT_EQ(erroreDi([&] { mkzFilePathDaPercorso(QString::fromLatin1(p)); }), 30021) << p;
    QString descrizione;
    erroreDi([] { mkzFileNomeDaPercorso(QStringLiteral("C:\\Sistemi\\Prova")); }, &descrizione);
    EXPECT_EQ(descrizione, QStringLiteral("Errore in mkzFileNomeDaPercorso.\r\n\r\n"
                                          "Il percorso <C:\\Sistemi\\Prova> non è un percorso valido."));
}

TEST(FunzioniFile, TemporaryFilesAreNewAndNamedByDayTimeAndSuffix)
{
    const QString a = mkzFileTemporaneoNome();
    const QString b = mkzFileTemporaneoNome();
    EXPECT_NE(a, b);
    for (const QString &nome : {a, b}) {
        const QFileInfo info(nome);
        EXPECT_TRUE(info.exists()) << nome.toStdString();
        EXPECT_EQ(info.size(), 0);
        EXPECT_EQ(info.absolutePath(), QDir(cartellaDati()).absolutePath());
        const QRegularExpression forma(QStringLiteral("^~(\\d{5})\\d+[A-Z]{2}~\\.tmp$"));
        const auto m = forma.match(info.fileName());
        ASSERT_TRUE(m.hasMatch()) << nome.toStdString();
        EXPECT_EQ(m.captured(1).toLongLong(), QDate(1899, 12, 30).daysTo(QDate::currentDate()));
    }
    EXPECT_EQ(posizioneSuffisso(b), (posizioneSuffisso(a) + 1) % 676);
    QFile::remove(a);
    QFile::remove(b);
}

TEST(FunzioniFile, TenFailedTriesRaiseAndAdvanceTheSuffixByTen)
{
    QTemporaryDir dir;
    const QString prima = mkzFileTemporaneoNomeIn(dir.path());
    QElapsedTimer tempo;
    tempo.start();
    QString descrizione;
    EXPECT_EQ(erroreDi([&] { mkzFileTemporaneoNomeIn(dir.filePath(QStringLiteral("manca"))); }, &descrizione),
              30019);
    EXPECT_GE(tempo.elapsed(), 95);
    EXPECT_EQ(descrizione, QStringLiteral("Errore in mkzFileTemporaneoNome.\r\n\r\n"
                                          "Impossibile creare il file temporaneo."));
    const QString dopo = mkzFileTemporaneoNomeIn(dir.path());
    EXPECT_EQ(posizioneSuffisso(dopo), (posizioneSuffisso(prima) + 11) % 676);
}
