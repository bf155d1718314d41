/*
 * Checks reports 3 to 7, which are built from two binary statistics files, one for the numbers 1
 * to 20 and one for their 190 pairs. The fixture points the global archive path at a temporary
 * directory; a test writes its files there with statistiche, has them read into a DatiAnteprima,
 * and only then lets GeneraDocumento draw the pages. Tests look at the prepared tables or at the
 * texts of page one in drawing order, and count the messages that reach the scripted prompter.
 */
#include "ProfiliProva.h"

#include "core/Casuale.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "print/document/VPRegistrazione.h"
#include "print/preview/GeneraDocumento.h"
#include "print/preview/ReportArchivio.h"
#include "print/preview/mkzFunzioniVP.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <set>

namespace {

// One 16-byte record, little-endian on every host: delay at offset 0, longest delay at 4,
// frequency at 8 and a float at 12. The float is 10 divided by the frequency, so 4 gives 2.5, and
// a frequency of 0 stores 0 instead of dividing by it.
QByteArray record(int32_t ritardo, int32_t massimo, int32_t frequenza)
{
    QByteArray b(16, '\0');
    qToLittleEndian(ritardo, b.data());
    qToLittleEndian(massimo, b.data() + 4);
    qToLittleEndian(frequenza, b.data() + 8);
    qToLittleEndian(frequenza ? 10.0f / float(frequenza) : 0.0f, b.data() + 12);
    return b;
}

class Rapporti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gArchivioPath = dir.path() + QLatin1Char('/');
        profiloPredefinito(1);
        gImpostazioniVP[1].udtColorA = 8454016; // the installed default, pale green
        gAvvisoPiePagina = QStringLiteral("Il gioco è vietato ai minori");
    }

    void scrivi(const QString &nome, const QByteArray &b)
    {
        QFile f(dir.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
    }
    // Number n: delay ritardi(n), longest delay 30 + n, frequency frequenze(n); pair k likewise
    // with delay k % 23 and frequency 200 - k.
    void statistiche(const std::function<int(int)> &ritardi, const std::function<int(int)> &frequenze)
    {
        // No header and no gaps: number n sits at byte (n - 1) * 16, so the numbers take 320 bytes
        // and the 190 pairs (20 * 19 / 2) take 3040.
        QByteArray ambate, ambi;
        for (int n = 1; n <= 20; ++n)
            ambate += record(ritardi(n), 30 + n, frequenze(n));
        for (int k = 1; k <= 190; ++k)
            ambi += record(k % 23, 40, 200 - k);
        scrivi(QStringLiteral("Ambate.dat"), ambate);
        scrivi(QStringLiteral("Ambi.dat"), ambi);
    }
    std::unique_ptr<DatiAnteprima> prepara(int tipo)
    {
        auto a = std::make_unique<DatiAnteprima>();
        a->ProfiloStampa = 1;
        a->TipoStampa = tipo;
        a->Impostazioni = gImpostazioniVP[1];
        VPApplicaImpostazioni(a->vp, a->Impostazioni);
        // EXPECT, not ASSERT: a fatal assertion can only stand in a function that returns void.
        EXPECT_TRUE(PreparaDatiReport(*a)) << tipo;
        return a;
    }
    // Each call prepares a new report from the files as they are then, so a test may rewrite the
    // statistics between two calls.
    QStringList testi(int tipo)
    {
        const auto a = prepara(tipo);
        GeneraDocumento(*a);
        return testiPagina(a->vp, 1);
    }

    QTemporaryDir dir;
    PrompterScriptatoInstallato installato;
};

} // namespace

TEST_F(Rapporti, TheTabelloneOfOneDrawHasTwoGroupsAndANoDrawArchiveWrapsItsGroup)
{
    statistiche([](int n) { return n <= 10 ? 0 : 1; }, [](int n) { return n <= 10 ? 1 : 0; });
    QStringList t = testi(4);
    qsizetype i = t.indexOf(QStringLiteral("RITARDO"));
    ASSERT_GE(i, 0);
    // Delays run downwards and each group opens with its delay: two headings, then 1 with numbers
    // 11 to 20, then 0 with 1 to 10, 24 texts in all.
    EXPECT_EQ(t.mid(i, 24),
              (QStringList{"RITARDO", "NUMERI", "1", "11", "12", "13", "14", "15", "16", "17", "18", "19",
                           "20",      "0",      "1", "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10"}));

    statistiche([](int) { return 0; }, [](int) { return 0; });
    t = testi(4);
    i = t.indexOf(QStringLiteral("RITARDO"));
    // All twenty numbers share delay 0 and a row holds ten. An empty cell adds no text to the
    // list, which is why 11 comes straight after 10, at i + 13.
    EXPECT_EQ(t.mid(i + 2, 11), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // The second row of the group leaves its delay cell empty.
    EXPECT_EQ(t.mid(i + 13, 10), (QStringList{"11", "12", "13", "14", "15", "16", "17", "18", "19", "20"}));
}

TEST_F(Rapporti, TheLateNumbersAndPairsCarryTheirDelayInParentheses)
{
    statistiche([](int n) { return n; }, [](int) { return 3; });
    const QStringList t = testi(3);
    const qsizetype i = t.indexOf(QStringLiteral("NUMERI"));
    ASSERT_GE(i, 0);
    // Pairs 22 (2-5) and 45 (3-11) are the first two of delay 22.
    EXPECT_EQ(t.mid(i, 6), (QStringList{"NUMERI", "AMBI", "20", "(20)", "2-5", "(22)"}));
    EXPECT_EQ(t.mid(i + 6, 4), (QStringList{"19", "(19)", "3-11", "(22)"}));
    EXPECT_TRUE(t.contains(QStringLiteral("I RITARDATARI")));
}

TEST_F(Rapporti, SuggestionsAreTheSameOnEveryRunAndLeaveTheSharedGeneratorAlone)
{
    statistiche([](int n) { return (n * 7) % 13; }, [](int n) { return 100 - n; });
    Casuale::globale().riavvia(12345);
    // Noted before the four preparations and compared after them, so a draw from the shared
    // generator by one of them would show.
    const uint32_t condiviso = Casuale::globale().stato();
    const auto caldi1 = prepara(5);
    const auto caldi2 = prepara(5);
    const auto picchetto1 = prepara(7);
    const auto picchetto2 = prepara(7);
    EXPECT_EQ(Casuale::globale().stato(), condiviso);
    for (int r = 1; r <= 20; ++r)
        EXPECT_EQ(caldi1->Tabella(r, 0), caldi2->Tabella(r, 0)) << r;
    EXPECT_EQ(picchetto1->Picchetto, picchetto2->Picchetto);

    // The hot numbers come from the fifteen least frequent (numbers 6..20).
    for (int r = 1; r <= 10; ++r)
        EXPECT_GE(caldi1->Tabella(r, 0), 6) << r;

    // Weights fall by 1 to 4 a row of the ranking, from at most 99 down to at least 20.
    int precedente = 100;
    std::set<int> diversi;
    for (int r = 1; r <= 20; ++r) {
        // Column 0 of Tabella gives the number at rank r, while Picchetto is indexed by the number
        // itself.
        const int peso = picchetto1->Picchetto[std::size_t(picchetto1->Tabella(r, 0))];
        EXPECT_GE(precedente - peso, 1) << r;
        EXPECT_LE(precedente - peso, 4) << r;
        precedente = peso;
        diversi.insert(peso);
    }
    EXPECT_EQ(diversi.size(), 20u);
    EXPECT_GE(precedente, 20);
    // This report is prepared anew, so its weight for 1 matches picchetto1 only if every run gives
    // the same weights. The 11 right after it shows that a row sets numbers ten apart side by
    // side.
    const QStringList t = testi(7);
    const qsizetype i = t.indexOf(QStringLiteral("1 :"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(t[i + 1], QString::number(picchetto1->Picchetto[1]));
    EXPECT_EQ(t[i + 2], QStringLiteral("11 :"));
}

TEST_F(Rapporti, PredictionsComeFromTheLeastFrequentSortedByDelay)
{
    // The two orders are kept apart: choosing by frequency n leaves 1 to 15, and sorting those by
    // delay n % 5 puts 4, 9 and 14, all of delay 4, in front. Equal delays stay in ascending
    // order.
    statistiche([](int n) { return n % 5; }, [](int n) { return n; });
    const auto a = prepara(6);
    // Numbers 1..15 are the least frequent; by delay, longest first: 4, 9, 14, 3, 8, ...
    EXPECT_EQ(a->Tabella(1, 0), 4);
    for (int r = 1; r <= 15; ++r)
        EXPECT_LE(a->Tabella(r, 0), 15);
    // Pair k has frequency 200 - k, so the rarest 35 of the 190 are 156 to 190.
    for (int r = 1; r <= 35; ++r)
        EXPECT_GE(a->TabellaAmbi(r, 0), 156) << "the 35 least frequent pairs";
    const QStringList t = testi(6);
    const qsizetype i = t.indexOf(QStringLiteral("NUMERI DA GIOCARE"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(t.mid(i + 1, 2), (QStringList{"4", "9"}));
    EXPECT_TRUE(t.contains(QStringLiteral("AMBI DA GIOCARE")));

    const QStringList caldi = testi(5);
    const qsizetype j = caldi.indexOf(QStringLiteral("NUMERO"));
    EXPECT_EQ(caldi.mid(j, 3), (QStringList{"NUMERO", "RITARDO ATTUALE", "RITARDO MASSIMO"}));
}

TEST_F(Rapporti, AFailedReadSaysSoOnceAndNothingOpens)
{
    // The directory is still empty here, so no report finds a file to read. azzera drops the
    // messages of the round before, which would otherwise add up past one.
    for (int tipo = 3; tipo <= 7; ++tipo) {
        installato.prompter.azzera();
        DatiAnteprima a;
        a.TipoStampa = tipo;
        EXPECT_FALSE(PreparaDatiReport(a)) << tipo;
        EXPECT_EQ(installato.prompter.testiMessaggi(),
                  QStringList{QStringLiteral("Impossibile leggere gli archivi.")})
            << tipo;
    }
    // A pairs file missing after a good numbers file.
    statistiche([](int) { return 1; }, [](int) { return 1; });
    QFile::remove(dir.filePath(QStringLiteral("Ambi.dat")));
    installato.prompter.azzera();
    DatiAnteprima a;
    a.TipoStampa = 3;
    EXPECT_FALSE(PreparaDatiReport(a));
    EXPECT_EQ(installato.prompter.testiMessaggi().size(), 1);
}

TEST_F(Rapporti, TruncatedAndMutatedStatisticsNeverBreakAReport)
{
    statistiche([](int n) { return n % 4; }, [](int n) { return n; });
    QFile f(dir.filePath(QStringLiteral("Ambate.dat")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray ambate = f.readAll();
    f.close();
    // prepara would not do here because it expects success. Damaged data may be refused; only a
    // report that was accepted is drawn, and it must then have a page.
    auto tutti = [&](const std::string &caso) {
        for (int tipo = 3; tipo <= 7; ++tipo) {
            DatiAnteprima a;
            a.ProfiloStampa = 1;
            a.TipoStampa = tipo;
            a.Impostazioni = gImpostazioniVP[1];
            VPApplicaImpostazioni(a.vp, a.Impostazioni);
            if (PreparaDatiReport(a)) {
                GeneraDocumento(a);
                EXPECT_GE(a.vp.PageCount(), 1) << caso << " tipo " << tipo;
            }
        }
    };
    // Lengths from 0 to 319 bytes are tried. A cut on a record boundary, such as 304 bytes or 19
    // whole records, must be refused like the others, with one message from each of the five
    // reports.
    for (qsizetype l = 0; l < ambate.size(); ++l) {
        scrivi(QStringLiteral("Ambate.dat"), ambate.left(l));
        installato.prompter.azzera();
        tutti("lunghezza " + std::to_string(l));
        EXPECT_EQ(installato.prompter.testiMessaggi().size(), 5) << "one message a report";
    }
    // The fixed seed repeats the same sixty damaged files on each run, so a failure can be
    // reproduced from its number.
    QRandomGenerator g(4);
    for (int prova = 0; prova < 60; ++prova) {
        // Each attempt starts from the intact bytes, so damage does not pile up. The length stays
        // 320 and only values change, hence no number of messages is expected.
        QByteArray guasto = ambate;
        for (int k = 0; k < 8; ++k)
            guasto[g.bounded(int(guasto.size()))] = char(g.bounded(256));
        scrivi(QStringLiteral("Ambate.dat"), guasto);
        tutti("mutazione " + std::to_string(prova));
    }
}

// The whole recorded page of the hot-numbers report, checked by eye; CV_AGGIORNA_ATTESI=1
// writes it anew after an intended change of layout.
TEST_F(Rapporti, HotNumbersMatchTheirRecordedPage)
{
    statistiche([](int n) { return (n * 7) % 13; }, [](int n) { return 100 - n; });
    const auto a = prepara(5);
    GeneraDocumento(*a);
    const QString ottenuto = registrazione(a->vp);
    const QString percorso = QStringLiteral(CV_PRINT_DATA "/numeri_caldi/expected.txt");
    // When set, the page is written first and read back below. out closes at the end of this
    // block, before atteso opens the same path.
    if (qEnvironmentVariableIsSet("CV_AGGIORNA_ATTESI")) {
        QFile out(percorso);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(ottenuto.toUtf8());
    }
    QFile atteso(percorso);
    ASSERT_TRUE(atteso.open(QIODevice::ReadOnly)) << percorso.toStdString();
    EXPECT_EQ(ottenuto.toStdString(), QString::fromUtf8(atteso.readAll()).toStdString());
}
