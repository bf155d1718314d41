/*
 * Checks which coupons are printed for a run of systems, under which headings and with which
 * numbers. The plan of copies is tested first by itself; then whole runs are built for the two
 * kinds, Banco and RAuto, from data prepared in memory. The Banco kind reads its plays from a
 * temporary column file, in order and without any key, so the file has to match the systems and
 * their play sizes exactly. The last test reads a finished run back from a PDF.
 */
#include "NegozioProva.h"

#include "core/PrompterScriptato.h"
#include "print/document/VPDisegno.h"
#include "print/preview/GeneraDocumento.h"
#include "print/shopreports/PianoCedole.h"
#include "print/shopreports/StampaCedole.h"
#include "print/shopreports/TestiNegozio.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The headings of the copies of system k with q shares, in print order.
QStringList intestazioni(TipoCedole tipo, int32_t k, int32_t q)
{
    QStringList t;
    // The range includes both ends; when no copy is due it is empty and the loop does not run.
    const CopieCedole copie = Copie(tipo, q);
    for (int32_t c = copie.prima; c <= copie.ultima; ++c)
        t.append(IntestazioneCedola(k, c, copie.quote));
    return t;
}

// The first text of every page that starts with "SISTEMA N.", one a page.
QStringList intestazioniStampate(const VPDocumento &vp)
{
    QStringList t;
    for (int pagina = 1; pagina <= vp.PageCount(); ++pagina) {
        for (const QString &testo : testiPagina(vp, pagina)) {
            // Stops at the first heading on the page. A page without one adds nothing, so the list
            // can be shorter than the page count.
            if (testo.startsWith(QLatin1String("SISTEMA N."))) {
                t.append(testo);
                break;
            }
        }
    }
    return t;
}

// A bank generation of three systems, bank type 2: system 1 (row 1, one share) plays 10
// numbers, system 2 (row 2, no share) two plays, system 3 (row 3, three shares) two plays, of
// which position 2 only; row 3 has no play at position 1.
struct GenerazioneBanco
{
    QTemporaryDir cartella;
    BancoProva banco;
    SistemiProva sistemi;
    GeneratiProva generati;
    Tipo1Prova tipo;
    std::vector<std::array<int, 3>> giocate = {
        parole({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
        parole({1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 20, 2}),
        parole({2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 1}),
        parole({11, 12, 13, 14, 15, 16, 17, 18, 19, 20}),
    };

    GenerazioneBanco()
    {
        tipo.tipoBanco = 2;
        // Sizes are keyed by row and position. The file holds four plays of 10, 12, 11 and 10
        // numbers, for 1/1, 2/1, 2/2 and 3/2. Position 3/1 has a size but no play in the file, so
        // reading one for it would put the rest out of step.
        tipo.dimensioni = {{{1, 1}, 10}, {{2, 1}, 12}, {{2, 2}, 11}, {{3, 1}, 9}, {{3, 2}, 10}};
        // The first number of each row is its count of shares: 1, none and 3.
        sistemi.righe = {{1, {1, 10, 10}}, {2, {0, 20, 0}}, {3, {3, 30, 10}}};
        for (int32_t r : {1, 2, 3}) {
            GeneratiProva::Sistema s;
            s.riga = r;
            generati.sistemi.push_back(s);
        }
        // The file lives in cartella and disappears with it, so this object has to exist for as
        // long as coupons are built from it.
        generati.tempFile = cartella.filePath(QStringLiteral("banco.tmp"));
        scriviGiocate(generati.tempFile, giocate);
    }

    VPDocumento &costruisci(AnteprimaNegozio &p)
    {
        return p.costruisci([&](DatiAnteprima &a) { StampaCedoleBanco(a, banco, sistemi, generati, tipo); });
    }
};

} // namespace

TEST(PianoCedole, CopiesAndHeadingsForNoneOneAndSeveralShares)
{
    struct Caso
    {
        TipoCedole tipo;
        int32_t quote;
        QStringList attese;
    };
    const QString k = QStringLiteral("SISTEMA N. 7");
    // The two kinds differ at the low end. Banco prints nothing without shares and adds the copy
    // for display only from several shares on, so 3 shares make 4 copies. RAuto prints the copy
    // for display in each case, even for a negative count. A single share is headed without "Quota
    // 1 di 1".
    const Caso casi[] = {
        {TipoCedole::Banco, -4, {}},
        {TipoCedole::Banco, 0, {}},
        {TipoCedole::Banco, 1, {k}},
        {TipoCedole::Banco,
         3,
         {k + " - COPIA DA ESPORRE", k + " - Quota 1 di 3", k + " - Quota 2 di 3", k + " - Quota 3 di 3"}},
        {TipoCedole::RAuto, -4, {k + " - COPIA DA ESPORRE"}},
        {TipoCedole::RAuto, 0, {k + " - COPIA DA ESPORRE"}},
        {TipoCedole::RAuto, 1, {k + " - COPIA DA ESPORRE", k}},
        {TipoCedole::RAuto, 2, {k + " - COPIA DA ESPORRE", k + " - Quota 1 di 2", k + " - Quota 2 di 2"}},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(intestazioni(c.tipo, 7, c.quote), c.attese) << int(c.tipo) << ' ' << c.quote;
}

// System 2 has no coupon, yet its plays are read, so system 3 shows its own.
TEST(CedoleBanco, PlaysAreReadInStepPastSystemsWithoutShares)
{
    GenerazioneBanco g;
    g.banco.numerone = 7;
    g.banco.giocataVolte = 3;
    AnteprimaNegozio p;
    const VPDocumento &vp = g.costruisci(p);
    // One page for system 1, none for system 2 and four for system 3, five in all. The headings
    // keep the system's own number, so 2 is simply missing.
    EXPECT_EQ(intestazioniStampate(vp),
              (QStringList{"SISTEMA N. 1", "SISTEMA N. 3 - COPIA DA ESPORRE", "SISTEMA N. 3 - Quota 1 di 3",
                           "SISTEMA N. 3 - Quota 2 di 3", "SISTEMA N. 3 - Quota 3 di 3"}));
    const QStringList primo = testiPagina(vp, 1);
    EXPECT_TRUE(
        primo.contains(QStringLiteral("TIPO SISTEMA : 10 \nAbbonamento per le 4 prossime estrazioni")));
    EXPECT_TRUE(primo.contains(QStringLiteral("Colonna 1")));
    EXPECT_TRUE(primo.contains(QStringLiteral("1 2 3 4 5 6 7 8 9 10\nNUMERONE : 7")));
    EXPECT_TRUE(primo.contains(QStringLiteral("€ 10,00 X 4")));
    // These are the pages of system 3. If the two plays of system 2 were not read past, they would
    // show its numbers, beginning 1 3 5, instead of 11 to 20. The column is called 2 after its
    // position, although it is the only one printed.
    for (int pagina = 2; pagina <= 5; ++pagina) {
        const QStringList testi = testiPagina(vp, pagina);
        EXPECT_FALSE(testi.contains(QStringLiteral("Colonna 1"))) << pagina;
        EXPECT_TRUE(testi.contains(QStringLiteral("Colonna 2"))) << pagina;
        EXPECT_TRUE(testi.contains(QStringLiteral("11 12 13 14 15 16 17 18 19 20\nNUMERONE : 7"))) << pagina;
        EXPECT_TRUE(
            testi.contains(QStringLiteral("TIPO SISTEMA : 10 \nAbbonamento per le 4 prossime estrazioni")));
    }
}

TEST(CedoleBanco, AColumnFileWithoutEveryPlayIsReportedOnceAndPrintsNoCoupon)
{
    registraCostruttoreReport(CostruttoreReport::CedoleBanco, {});
    // The fixture needs four plays: 3 is one too few and 5 one too many, and both count as an
    // error.
    for (const int giocate : {3, 5}) {
        GenerazioneBanco g;
        // Shortens the list or fills it up with a play of the number 1, then writes the same
        // temporary file again over the one made by the constructor.
        g.giocate.resize(size_t(giocate), parole({1}));
        scriviGiocate(g.generati.tempFile, g.giocate);
        registraCostruttoreReport(CostruttoreReport::CedoleBanco, [&](DatiAnteprima &a, bool) {
            StampaCedoleBanco(a, g.banco, g.sistemi, g.generati, g.tipo);
        });
        AnteprimaNegozio p;
        p.anteprima.TipoStampa = 15;
        // Takes the place of the message box while it is in scope and keeps what would have been
        // shown, so the test can count the messages.
        PrompterScriptatoInstallato prompter;
        GeneraDocumento(p.anteprima);
        ASSERT_EQ(prompter.prompter.domande().size(), 1) << giocate;
        EXPECT_EQ(prompter.prompter.domande().first().titolo, QStringLiteral("Errore!"));
        EXPECT_EQ(prompter.prompter.domande().first().icona, int(Prompter::Critico));
        // System 1 has its play even in the short file, yet its coupon must not appear either: the
        // run is printed whole or not at all.
        EXPECT_TRUE(intestazioniStampate(p.anteprima.vp).isEmpty());
    }
    // The registered builder refers to g, which no longer exists after the loop, so it is removed
    // here.
    registraCostruttoreReport(CostruttoreReport::CedoleBanco, {});
}

TEST(CedoleRAuto, EverySystemPrintsItsExposedCopyAndItsNumbers)
{
    AnteprimaNegozio p;
    BancoProva banco;
    SistemiProva sistemi;
    // Row 4 has no share and row 6 has one, which gives one copy for the first and two for the
    // second.
    sistemi.righe = {{4, {0, 5, 0}}, {6, {1, 10, 10}}};
    GeneratiProva generati;
    GeneratiProva::Sistema a, b;
    a.riga = 4;
    a.pronostico = parole({1, 2, 3});
    b.riga = 6;
    b.pronostico = parole({5, 11});
    b.fisse = parole({11});
    b.condizionati = parole({5, 12});
    // The empty first entry gets no coupon: a is system 1 and b system 2, whatever their row
    // numbers 4 and 6 are.
    generati.sistemi = {GeneratiProva::Sistema{}, a, b};
    Tipo2Prova tipo;
    tipo.m.condizionati = 2;
    tipo.m.condizione = QStringLiteral("DA 1 A 2");
    const VPDocumento &vp =
        p.costruisci([&](DatiAnteprima &d) { StampaCedoleRAuto(d, banco, sistemi, generati, tipo); });
    EXPECT_EQ(intestazioniStampate(vp), (QStringList{"SISTEMA N. 1 - COPIA DA ESPORRE",
                                                     "SISTEMA N. 2 - COPIA DA ESPORRE", "SISTEMA N. 2"}));
    EXPECT_TRUE(testiPagina(vp, 1).contains(QStringLiteral("1  2  3  ")));
    const QStringList ultimo = testiPagina(vp, 3);
    // A fixed number is starred in the list and repeated under it. The condition names its own
    // numbers, so 12 is printed there although it is not among those played.
    EXPECT_TRUE(ultimo.contains(QStringLiteral("5  11* \n*Numeri fissi: 11 ")));
    EXPECT_TRUE(ultimo.contains(QStringLiteral("CONDIZIONE: DA 1 A 2 punti sui numeri 5 12")));
    EXPECT_TRUE(ultimo.contains(
        QStringLiteral("RIDOTTO di 12 numeri\nGiocata: in DECINE\nGaranzia: 1 NOVE con 10 numeri esatti\n"
                       "Colonne sistema: 1.234")));
}

TEST(CedoleBanco, ARunSavedAsPdfReadsBack)
{
    GenerazioneBanco g;
    AnteprimaNegozio p;
    g.costruisci(p);
    // The PDF is written into the fixture's temporary folder and removed together with the column
    // file.
    const QString pdf = g.cartella.filePath(QStringLiteral("cedole.pdf"));
    ASSERT_TRUE(VPDisegno(p.anteprima.vp).salvaPdf(pdf));
    QProcess testo;
    testo.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(testo.waitForFinished(30000));
    const QString letto = QString::fromUtf8(testo.readAllStandardOutput());
    // The texts come from different parts of a coupon: heading, type, column, numbers and winning
    // scores.
    for (const char *atteso :
         {"SISTEMA N. 3 - Quota 2 di 3", "TIPO SISTEMA : 10", "Colonna 2", "11 12 13 14 15 16 17 18 19 20",
          "Vinci con 10+, 10, 9+, 9, 8+, 7+, 8 e 7 punti"})
        EXPECT_TRUE(letto.contains(QString::fromUtf8(atteso))) << atteso;
}
