/*
 * Checks the general helper functions with fixed inputs: number and time conversion, grouping,
 * name tables, file copying, overwrite questions, printer choice, link opening and the search for
 * the manual. Many cases sit in local tables walked by a loop, which streams the input into the
 * assertion so that a failing row can be told apart. Files live in temporary folders, while the
 * printer list, the URL opener and the message prompter are replaced by test doubles. The printer
 * list and the opener are process-wide hooks, so the tests that set them put back nullptr before
 * they end.
 */
#include "core/PrompterScriptato.h"
#include "core/mkzFunzioniGeneriche.h"
#include "core/mkzFunzioniHTMLBrowser.h"
#include "support/FileOstili.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Both parsers run over one table and must agree. A point counts as the decimal separator, so
// "1.234,5" ends at the comma and gives 1.234. Text without a number gives 0, and so does "1e39",
// which is beyond the largest float (about 3.4e38); a caller can't tell these from a real zero.
TEST(FunzioniGeneriche, DecimalValuesAcceptACommaAndStopAtWhatFollows)
{
    const struct
    {
        const char *testo;
        float valore;
    } casi[] = {{"3,75", 3.75f}, {"abc", 0}, {"1.234,5", 1.234f}, {"  -2,5 kg", -2.5f}, {"", 0}, {"1e39", 0}};
    for (const auto &c : casi) {
        EXPECT_FLOAT_EQ(mkzValoreDecimale(QString::fromLatin1(c.testo)), c.valore) << c.testo;
        EXPECT_FLOAT_EQ(mkzValoreDecimaleBis(QString::fromLatin1(c.testo)), c.valore) << c.testo;
    }
}

TEST(FunzioniGeneriche, ElapsedTimesCutTheHundredths)
{
    // Hundredths are cut, not rounded: 3725.059 is 1 h, 2 min and 5.059 s, hence 05.05, and 59.999
    // doesn't carry into the next minute. Zero, negative and tiny times show the minimum of one
    // hundredth. 360000 s is 100 hours, too many for two digits, and shows all zeros, as does 3e9.
    const struct
    {
        float secondi;
        const char *testo;
    } casi[] = {{0.005f, "00:00:00.01"}, {0.011f, "00:00:00.01"},  {3725.059f, "01:02:05.05"},
                {0.0f, "00:00:00.01"},   {59.999f, "00:00:59.99"}, {360000.0f, "00:00:00.00"},
                {-3.0f, "00:00:00.01"},  {3e9f, "00:00:00.00"},    {61.5f, "00:01:01.50"}};
    for (const auto &c : casi)
        EXPECT_EQ(mkzFormattaTempo(c.secondi), QString::fromLatin1(c.testo)) << c.secondi;
}

TEST(FunzioniGeneriche, GroupsAndRoundedUpDivisions)
{
    // Groups and positions count from 1. With groups of 3, item 7 is in group 3 at position 1, and
    // item 6 is at position 3, not 0 as a plain remainder would give. A divisor of 0 is accepted:
    // the quotient and the group are 0 and the position is the item itself.
    const struct
    {
        double a, b, eccesso, gruppo, posizione;
    } casi[] = {{7, 3, 3, 3, 1},  {6, 3, 2, 2, 3},  {5, 0, 0, 0, 5},
                {10, 5, 2, 2, 5}, {11, 5, 3, 3, 1}, {1, 5, 1, 1, 1}};
    for (const auto &c : casi) {
        EXPECT_DOUBLE_EQ(mkzDivisioneEccesso(c.a, c.b), c.eccesso) << c.a << "/" << c.b;
        EXPECT_DOUBLE_EQ(mkzNumeroGruppo(c.a, c.b), c.gruppo) << c.a << "/" << c.b;
        EXPECT_DOUBLE_EQ(mkzPosizioneNelGruppo(c.a, c.b), c.posizione) << c.a << "/" << c.b;
    }
    // This is not the same as "position equals 1": item 11 in groups of 5 gives 1, but item 1,
    // whose position above is 1, gives 0, and so does item 3 in groups of 2. A group size of 0
    // gives 0 as well.
    EXPECT_EQ(mkzInizioGruppo(11, 5), 1);
    EXPECT_EQ(mkzInizioGruppo(1, 5), 0);
    EXPECT_EQ(mkzInizioGruppo(3, 2), 0);
    EXPECT_EQ(mkzInizioGruppo(12, 5), 0);
    EXPECT_EQ(mkzInizioGruppo(4, 0), 0);
}

TEST(FunzioniGeneriche, NamesListsAndTexts)
{
    // Signs are numbered from 1 in the alphabetical order of their Italian names, not from the
    // start of the zodiac year: 5 is the sign that runs from 22 December to 20 January.
    EXPECT_EQ(mkzNomeSegnoZodiacale(1), QStringLiteral("Acquario"));
    EXPECT_EQ(mkzNomeSegnoZodiacale(12), QStringLiteral("Vergine"));
    EXPECT_EQ(mkzZodiacoDataInizio(5), QStringLiteral("22 Dicembre"));
    EXPECT_EQ(mkzZodiacoDataFine(5), QStringLiteral("20 Gennaio"));
    EXPECT_EQ(mkzNomeUmore(9), QStringLiteral("Indiavolato"));
    EXPECT_EQ(mkzNomeMercante(22), QStringLiteral("Fungo e Carote"));
    EXPECT_EQ(mkzNomeMercante(40), QStringLiteral("Caravella"));
    // Numbers just outside the range, and a negative one, must give empty text rather than read
    // past the table.
    for (int fuori : {0, -1, 13})
        EXPECT_TRUE(mkzNomeSegnoZodiacale(fuori).isEmpty() && mkzZodiacoDataInizio(fuori).isEmpty() &&
                    mkzZodiacoDataFine(fuori).isEmpty())
            << fuori;
    EXPECT_TRUE(mkzNomeUmore(10).isEmpty() && mkzNomeUmore(0).isEmpty());
    EXPECT_TRUE(mkzNomeMercante(41).isEmpty() && mkzNomeMercante(0).isEmpty());

    EXPECT_EQ(mkzBitInLista(0), QString());
    EXPECT_EQ(mkzBitInLista(1), QStringLiteral("0"));
    // The result lists the positions of the set bits, counted from 0: 10 is binary 1010, so bits 1
    // and 3.
    EXPECT_EQ(mkzBitInLista(10), QStringLiteral("1-3"));
    // Bits 30 and 31 are both set here, but the sign bit is left out of the list.
    EXPECT_EQ(mkzBitInLista(int32_t(0xC0000000u)), QStringLiteral("30"));

    // The separator added follows the style of the path, and one already there is not doubled. An
    // empty path becomes "/", the root folder.
    EXPECT_EQ(mkzPathConBarra(QStringLiteral("C:\\")), QStringLiteral("C:\\"));
    EXPECT_EQ(mkzPathConBarra(QStringLiteral("C:\\Dati")), QStringLiteral("C:\\Dati\\"));
    EXPECT_EQ(mkzPathConBarra(QStringLiteral("/home/u")), QStringLiteral("/home/u/"));
    EXPECT_EQ(mkzPathConBarra(QString()), QStringLiteral("/"));

    // The collapsing of spaces has a limit: the third row has one space more than the second, and
    // two spaces remain. Tabs are neither trimmed nor collapsed.
    const struct
    {
        const char *da, *a;
    } spazi[] = {{"  a  b  ", "a b"}, {"a          b", "a b"}, {"a           b", "a  b"}, {"\ta\t", "\ta\t"}};
    for (const auto &s : spazi)
        EXPECT_EQ(mkzCompattaSpazi(QString::fromLatin1(s.da)), QString::fromLatin1(s.a)) << s.da;
}

TEST(FunzioniGeneriche, CopyReplacesTheTargetOnlyWhenItSucceeds)
{
    QTemporaryDir dir;
    const QString origine = dir.filePath(QStringLiteral("origine.Cvc"));
    const QString destinazione = dir.filePath(QStringLiteral("copia.Cvc"));
    QFile f(origine);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 3 MiB plus 4 bytes: the odd tail makes the size check below notice a copy that stops at a
    // whole block.
    f.write(QByteArray(3 << 20, 'x') + "fine");
    // Closing flushes what QFile still buffers; otherwise the copy could read a shorter file.
    f.close();
    QFile vecchio(destinazione);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("vecchio");
    vecchio.close();

    // A missing source must fail before the target is touched, so its old content is read back.
    EXPECT_FALSE(mkzCopiaFile(dir.filePath(QStringLiteral("manca.Cvc")), destinazione));
    ASSERT_TRUE(vecchio.open(QIODevice::ReadOnly));
    EXPECT_EQ(vecchio.readAll(), QByteArray("vecchio"));
    vecchio.close();

    EXPECT_TRUE(mkzCopiaFile(origine, destinazione));
    ASSERT_TRUE(vecchio.open(QIODevice::ReadOnly));
    EXPECT_EQ(vecchio.size(), (3 << 20) + 4);
    EXPECT_FALSE(mkzCopiaFile(origine, dir.filePath(QStringLiteral("manca/copia.Cvc"))));

    // A pipe or a device is no file to copy: the old target stays.
    const QString ostile = dir.filePath(QStringLiteral("ostile.Cvc"));
    // Reading a pipe can block and a device may have no end, so these must be refused without
    // waiting for their data. The size expected is that of the earlier successful copy.
    for (FileOstile tipo : {FileOstile::Pipe, FileOstile::Zero}) {
        creaFileOstile(ostile, tipo, 0);
        EXPECT_FALSE(mkzCopiaFile(ostile, destinazione)) << nomeFileOstile(tipo);
        EXPECT_EQ(QFileInfo(destinazione).size(), (3 << 20) + 4) << nomeFileOstile(tipo);
    }
}

TEST(FunzioniGeneriche, OverwriteIsAskedOnlyForAnExistingFile)
{
    QTemporaryDir dir;
    PrompterScriptatoInstallato installato;
    const QString percorso = dir.filePath(QStringLiteral("Prova.Cvs"));
    EXPECT_EQ(mkzConfermaSovrascrittura(percorso), 1);
    EXPECT_TRUE(installato.prompter.testiMessaggi().isEmpty());

    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Answers are used in the order queued: Si gives 1, then No gives 2. Since both results are
    // non-zero, a caller must compare with 1 instead of testing for true.
    installato.prompter.rispondiMessaggio(Prompter::Si);
    installato.prompter.rispondiMessaggio(Prompter::No);
    EXPECT_EQ(mkzConfermaSovrascrittura(percorso), 1);
    EXPECT_EQ(mkzConfermaSovrascrittura(percorso), 2);
    EXPECT_EQ(installato.prompter.testiMessaggi().first(),
              QStringLiteral("Sostituire il file <") + percorso + QStringLiteral("> ?"));
    // The function just asks: even after a yes the file is still there, and replacing it is left
    // to the caller.
    EXPECT_TRUE(QFile::exists(percorso));
}

TEST(FunzioniGeneriche, PrinterNamesMustMatchExactly)
{
    impostaElencoStampanti([]() -> std::optional<QStringList> {
        return QStringList{QStringLiteral("Laser"), QStringLiteral("Getto")};
    });
    EXPECT_EQ(mkzStampanteValida(QStringLiteral("Getto"), QStringLiteral("Laser")), QStringLiteral("Getto"));
    EXPECT_EQ(mkzStampanteValida(QStringLiteral("getto"), QStringLiteral("Laser")), QStringLiteral("Laser"));
    EXPECT_EQ(mkzStampanteValida(QString(), QStringLiteral("Laser")), QStringLiteral("Laser"));
    // A printing system that has not answered yet lists nothing: no name can be checked.
    impostaElencoStampanti([]() -> std::optional<QStringList> { return std::nullopt; });
    // An unanswered list keeps the name as stored, even one that an answered list rejected above
    // for its case.
    EXPECT_EQ(mkzStampanteValida(QStringLiteral("getto"), QStringLiteral("Laser")), QStringLiteral("getto"));
    // Having no list function differs from having no answer yet: even "Getto" now gives way to the
    // fallback.
    impostaElencoStampanti(nullptr);
    EXPECT_EQ(mkzStampanteValida(QStringLiteral("Getto"), QStringLiteral("Laser")), QStringLiteral("Laser"));
}

namespace {
// Shared by the tests below and kept between them, so each clears it before counting what was
// opened.
QList<QUrl> aperti;
bool registra(const QUrl &url)
{
    aperti << url;
    return true;
}
} // namespace

TEST(Collegamenti, OnlyCheckedWebMailAndFileUrlsAreOpened)
{
    QTemporaryDir dir;
    const QString documento = dir.filePath(QStringLiteral("Guida.pdf"));
    QFile f(documento);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    // This check must precede the installation of the opener, and relies on earlier tests leaving
    // none behind.
    EXPECT_FALSE(mkzApriBrowser(QStringLiteral("https://www.ombracolino.it/"))); // nothing installed yet
    impostaApritoreUrl(&registra);
    const struct
    {
        const char *indirizzo;
        const char *url; // nullptr: refused
    } browser[] = {{"https://www.ombracolino.it/", "https://www.ombracolino.it/"},
                   {"www.ombracolino.it/download/", "https://www.ombracolino.it/download/"},
                   {" http://esempio.it/a?b=1 ", "http://esempio.it/a?b=1"},
                   {"javascript:alert(1)", nullptr},
                   {"file:///etc/passwd", nullptr},
                   {"mailto:info@ombracolino.it", nullptr},
                   {"https://", nullptr},
                   {"", nullptr}};
    for (const auto &b : browser) {
        aperti.clear();
        EXPECT_EQ(mkzApriBrowser(QString::fromLatin1(b.indirizzo)), b.url != nullptr) << b.indirizzo;
        if (b.url)
            EXPECT_EQ(aperti, QList<QUrl>{QUrl(QString::fromLatin1(b.url))}) << b.indirizzo;
        else
            EXPECT_TRUE(aperti.isEmpty()) << b.indirizzo;
    }

    // Of these seven calls three reach the opener, in call order. The bare "Guida.pdf" is dropped
    // although a file of that name exists in the temporary folder: the full path is what opened
    // it.
    aperti.clear();
    mkzApriDocumento(QStringLiteral("mailto:info@ombracolino.it?subject=Corvalindo"));
    mkzApriDocumento(documento);
    mkzApriDocumento(dir.filePath(QStringLiteral("manca.pdf")));
    mkzApriDocumento(QStringLiteral("www.ombracolino.it"));
    mkzApriDocumento(QStringLiteral("rm -rf /; echo"));
    mkzApriDocumento(QStringLiteral("Guida.pdf"));
    mkzApriDocumento(QStringLiteral("javascript:alert(1)"));
    EXPECT_EQ(aperti, (QList<QUrl>{QUrl(QStringLiteral("mailto:info@ombracolino.it?subject=Corvalindo")),
                                   QUrl::fromLocalFile(documento),
                                   QUrl(QStringLiteral("https://www.ombracolino.it"))}));
    impostaApritoreUrl(nullptr);
}

TEST(Manuale, FoundInstalledOrBesideTheProgramAndOpenedAtItsTopic)
{
    QTemporaryDir dir;
    const QDir radice(dir.path());
    radice.mkpath(QStringLiteral("bin"));
    radice.mkpath(QStringLiteral("share/corvalindo"));
    const QString bin = dir.filePath(QStringLiteral("bin"));
    EXPECT_EQ(percorsoManuale(bin), QString());

    auto crea = [](const QString &percorso) {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    const QString accanto = dir.filePath(QStringLiteral("bin/Corvalindo.html"));
    crea(accanto);
    // Canonical paths are compared because the temporary folder itself may be reached through a
    // symbolic link.
    EXPECT_EQ(percorsoManuale(bin), QFileInfo(accanto).canonicalFilePath());
    const QString installato = dir.filePath(QStringLiteral("share/corvalindo/Corvalindo.html"));
    crea(installato);
    EXPECT_EQ(percorsoManuale(bin), QFileInfo(installato).canonicalFilePath()) << "the installed copy first";

    // The topic number becomes the anchor "t4500"; topic 0 stands for the manual as a whole and
    // adds no anchor.
    EXPECT_EQ(urlManuale(installato, 4500), QUrl(QUrl::fromLocalFile(installato).toString() + "#t4500"));
    EXPECT_FALSE(urlManuale(installato, 0).hasFragment());
}

TEST(Manuale, AMissingManualIsReportedAndNothingOpens)
{
    PrompterScriptatoInstallato p;
    aperti.clear();
    impostaApritoreUrl(&registra);
    mkzApriGuida(4500); // no manual beside this test program
    impostaApritoreUrl(nullptr);
    EXPECT_TRUE(aperti.isEmpty());
    EXPECT_EQ(p.prompter.testiMessaggi(),
              QStringList(
                  {"Impossibile trovare il manuale d'uso \"Corvalindo.html\": reinstallare il programma."}));
}

TEST(Manuale, ALocalPageWithAnAnchorReachesTheDesktopThroughAPageThatMovesOnToIt)
{
    QTemporaryDir dir;
    const QUrl sito(QStringLiteral("https://www.ombracolino.it/#novita"));
    // A web address keeps its anchor and passes unchanged, as does a local page without one; the
    // intermediate page is for local pages with an anchor.
    EXPECT_EQ(urlPerDesktop(sito, dir.path()), sito);
    const QUrl pagina = QUrl::fromLocalFile(dir.filePath(QStringLiteral("Corvalindo.html")));
    EXPECT_EQ(urlPerDesktop(pagina, dir.path()), pagina);

    QUrl argomento = pagina;
    argomento.setFragment(QStringLiteral("t4500"));
    const QUrl ponte = urlPerDesktop(argomento, dir.path());
    ASSERT_TRUE(ponte.isLocalFile());
    // The anchor must not be on the address handed over; it travels inside the page, whose refresh
    // after 0 seconds leads to the full address.
    EXPECT_FALSE(ponte.hasFragment());
    QFile f(ponte.toLocalFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString testo = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(
        testo.contains(QStringLiteral("content=\"0; url=") + argomento.toString(QUrl::FullyEncoded) + "\""))
        << testo.toStdString();

    // The intermediate page can't be written in a folder that doesn't exist, and the caller learns
    // of it from an invalid URL.
    EXPECT_FALSE(urlPerDesktop(argomento, dir.filePath(QStringLiteral("manca"))).isValid());
}
