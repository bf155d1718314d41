/*
 * Builds the shop reports from seeded random data, to show that extreme values neither crash them
 * nor make two builds differ, and feeds the bank coupon builder damaged play files. The riempi
 * overloads draw their fields from one Casuale started with a fixed number, so adding, dropping or
 * moving a draw changes the documents after it. The first test records each report from two
 * separate previews and compares the recordings. The second rewrites one small file for each case
 * and reads the plays back from the drawn pages.
 */
#include "NegozioProva.h"

#include "core/Casuale.h"
#include "core/PrompterScriptato.h"
#include "print/shopreports/StampaCedole.h"
#include "print/shopreports/StampaProspettoBanco.h"
#include "print/shopreports/StampaProspettoRid.h"
#include "print/shopreports/TestiNegozio.h"

#include <QTemporaryDir>
#include <climits>
#include <gtest/gtest.h>

namespace {

// A value among the ordinary ones and the extremes a view might hold.
int32_t valore(Casuale &c, int32_t massimo)
{
    static const int32_t estremi[] = {INT32_MIN, -1, 0, INT32_MAX, 255, 65535};
    // scelta(n) gives 1 to n, hence the -1 on both results. With massimo 3, three calls in four
    // give 0 to 3 and the fourth takes one of the six extremes.
    return c.scelta(4) == 1 ? estremi[c.scelta(6) - 1] : c.scelta(massimo + 1) - 1;
}

float importo(Casuale &c)
{
    // 3.4e38 lies just under the largest float, so a cost multiplied or summed in a report may
    // overflow.
    static const float estremi[] = {-1.0f, 0.0f, 3.4e38f, -3.4e38f, 1e-30f};
    return c.scelta(4) == 1 ? estremi[c.scelta(5) - 1] : c.prossimo() * 10000;
}

QString testo(Casuale &c)
{
    // A null string, a plain one, one far wider than a cell, and one with an accent, a line break
    // and a tab.
    static const QString testi[] = {QString(), QStringLiteral("Ridotto"), QString(300, QLatin1Char('X')),
                                    QStringLiteral("à\r\n\t|")};
    return testi[c.scelta(4) - 1];
}

void riempi(Casuale &c, RidProva &r, MatriciProva &m)
{
    r.giocataImporto = valore(c, 3);
    r.giocataVolte = valore(c, 9);
    r.tempRiga = valore(c, 10);
    r.zodiaco = valore(c, 14);
    r.zodiacoSinistra = valore(c, 10);
    r.zodiacoDestra = valore(c, 10);
    r.umore = valore(c, 11);
    r.mercante = valore(c, 42);
    r.costoSistema = importo(c);
    r.costoQuota = importo(c);
    r.quote = valore(c, 100);
    // The arrays are indexed by the number itself, 1 to 20, so slot 0 keeps its default.
    for (int n = 1; n <= 20; ++n) {
        r.pronostico[size_t(n)] = valore(c, 3);
        r.condizionati[size_t(n)] = valore(c, 2);
    }
    r.numerone = valore(c, 21);
    m.tipo = testo(c);
    m.numeri = valore(c, 30);
    m.tipoGiocata = valore(c, 30);
    m.garanzia = valore(c, 30);
    m.garanziaNumero = valore(c, 30);
    m.estratti = valore(c, 30);
    m.colonne = valore(c, 200000);
    m.condizionati = valore(c, 3);
    m.condizione = testo(c);
}

void riempi(Casuale &c, BancoProva &b)
{
    b.giocataImporto = valore(c, 3);
    b.giocataVolte = valore(c, 9);
    b.numerone = valore(c, 21);
    b.picchetto = valore(c, 22);
    for (int n = 1; n <= 20; ++n)
        b.pronostico[size_t(n)] = valore(c, 2);
}

// Systems with shares of -2..4 on rows that may not exist, and play sizes of 0..15 at
// positions 1..7 of a bank type that may pass 5.
void riempi(Casuale &c, SistemiProva &s, GeneratiProva &g, Tipo1Prova &t1, Tipo2Prova &t2)
{
    const int sistemi = c.scelta(6) - 1;
    // Slot 0 stays as a filler, because systems count from 1; with sistemi at 0 the list holds the
    // filler alone.
    g.sistemi.resize(1);
    for (int k = 1; k <= sistemi; ++k) {
        GeneratiProva::Sistema x;
        x.riga = c.scelta(5) - 2;
        for (int w = 1; w <= 2; ++w) {
            // Values up to 65535 also set bits above the ten that a word of numbers uses, and the
            // extremes do not fit in 16 bits at all.
            x.pronostico[size_t(w)] = valore(c, 65535);
            x.fisse[size_t(w)] = valore(c, 65535);
            x.condizionati[size_t(w)] = valore(c, 65535);
        }
        g.sistemi.push_back(x);
    }
    for (int r = -1; r <= 3; ++r) {
        s.righe[r] = {c.scelta(7) - 3, importo(c), importo(c)};
        for (int p = 1; p <= 7; ++p)
            t1.dimensioni[{r, p}] = c.scelta(16) - 1;
    }
    t1.tipoBanco = c.scelta(4) == 1 ? valore(c, 9) : c.scelta(7) - 1;
    // Only the matrix is kept; r is there because the overload fills both records together.
    MatriciProva m;
    RidProva r;
    riempi(c, r, m);
    t2.m = m;
}

} // namespace

// Random and extreme documents: every report builds twice alike, without a crash, whatever the
// views hold.
TEST(NegozioCasuale, RandomAndExtremeDocumentsBuildTwiceAlike)
{
    QTemporaryDir cartella;
    Casuale c;
    c.riavvia(30);
    PrompterScriptatoInstallato prompter;
    for (int prova = 0; prova < 40; ++prova) {
        RidProva rid;
        MatriciProva matrici;
        BancoProva banco;
        SistemiProva sistemi;
        GeneratiProva generati;
        Tipo1Prova tipo1;
        Tipo2Prova tipo2;
        riempi(c, rid, matrici);
        riempi(c, banco);
        riempi(c, sistemi, generati, tipo1, tipo2);
        gDati.setConcorsoNumero(c.scelta(2) == 1 ? QString() : QStringLiteral("12"));
        generati.tempFile = cartella.filePath(QStringLiteral("banco.tmp"));
        // From 0 to 11 copies of one play, so the file may hold fewer plays than the systems ask
        // for, or none. The two words sit in slots 1 and 2.
        std::vector<std::array<int, 3>> giocate(size_t(c.scelta(12) - 1),
                                                {0, valore(c, 65535), valore(c, 65535)});
        scriviGiocate(generati.tempFile, giocate);
        GrigliaStampa griglia;
        // The bound is drawn again at each turn: the first row is certain, a second follows three
        // times in four, and the fifth test always fails, so the grid has one to four rows.
        for (int g = 0; g < c.scelta(4); ++g)
            griglia.celle.append({testo(c), testo(c), c.scelta(2) == 1 ? QStringLiteral("2") : testo(c)});
        const std::function<void(DatiAnteprima &)> costruttori[] = {
            [&](DatiAnteprima &a) { StampaProspettoRid(a, rid, matrici, false); },
            [&](DatiAnteprima &a) { StampaProspettoBanco(a, banco, griglia); },
            [&](DatiAnteprima &a) { StampaCedoleBanco(a, banco, sistemi, generati, tipo1); },
            [&](DatiAnteprima &a) { StampaCedoleRAuto(a, banco, sistemi, generati, tipo2); },
        };
        for (const auto &costruttore : costruttori) {
            // Both builds read the same documents but draw in fresh previews, so a difference
            // points to something the first build changed or to a value that was never set.
            AnteprimaNegozio prima, seconda;
            const QString a = registrazione(prima.costruisci(costruttore));
            const QString b = registrazione(seconda.costruisci(costruttore));
            EXPECT_EQ(a, b) << prova;
        }
    }
    // The contest is global; clearing it keeps the last draw out of the tests that expect no
    // contest line.
    gDati.setConcorsoNumero(QString());
}

// Every truncation of a small bank column file, and random changes of its bytes: the error box
// and no coupon, or the coupons with the plays the file holds.
TEST(NegozioCasuale, TheBankPlayReaderSurvivesTruncationsAndMutations)
{
    QTemporaryDir cartella;
    BancoProva banco;
    SistemiProva sistemi;
    // Row 1 has one share and row 2 has two, which decides how many pages each system prints.
    sistemi.righe = {{1, {1, 10, 10}}, {2, {2, 20, 10}}};
    GeneratiProva generati;
    for (int32_t r : {1, 2, 1}) {
        GeneratiProva::Sistema s;
        s.riga = r;
        generati.sistemi.push_back(s);
    }
    Tipo1Prova tipo;
    tipo.tipoBanco = 2;
    // The keys are row and position: row 1 has one play and row 2 has two. Systems on rows 1, 2
    // and 1 therefore use 1 + 2 + 1 = 4 plays, just what the file below holds.
    tipo.dimensioni = {{{1, 1}, 10}, {{2, 1}, 11}, {{2, 2}, 12}};
    generati.tempFile = cartella.filePath(QStringLiteral("banco.tmp"));
    scriviGiocate(generati.tempFile,
                  {parole({1, 2, 3}), parole({4, 5, 16}), parole({7, 20}), parole({9, 10})});
    // The good bytes are kept in memory because each case overwrites this same path.
    QFile originale(generati.tempFile);
    ASSERT_TRUE(originale.open(QIODevice::ReadOnly));
    const QByteArray intero = originale.readAll();
    originale.close();

    auto prova = [&](const QByteArray &dati, const char *caso) {
        QFile f(generati.tempFile);
        // A failed ASSERT leaves only this lambda, so the cases after it still run.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(dati);
        f.close();
        // A new prompter for each case, so that the count of boxes below is this case's alone.
        PrompterScriptatoInstallato prompter;
        AnteprimaNegozio p;
        const VPDocumento &vp =
            p.costruisci([&](DatiAnteprima &a) { StampaCedoleBanco(a, banco, sistemi, generati, tipo); });
        QStringList attese;
        // Only the exact length counts as readable. Play i takes four bytes, its first word at 4 *
        // i and its second at 4 * i + 2, both little-endian; any other length leaves attese empty.
        if (dati.size() == intero.size()) {
            const auto *b = reinterpret_cast<const uchar *>(dati.constData());
            for (int i = 0; i < 4; ++i)
                attese.append(NumeriGiocata(qFromLittleEndian<uint16_t>(b + 4 * i),
                                            qFromLittleEndian<uint16_t>(b + 4 * i + 2), 0));
        }
        QStringList lette;
        for (int pagina = 1; pagina <= vp.PageCount(); ++pagina) {
            // The plays table draws its headings "Colonna p", then the play cells under them.
            const QStringList testi = testiPagina(vp, pagina);
            // A page with two headings gives the two texts after the last one. With no heading,
            // ultima stays -1 and mid(0, 0) adds nothing.
            qsizetype intestazioni = 0, ultima = -1;
            for (qsizetype i = 0; i < testi.size(); ++i) {
                if (testi[i].startsWith(QLatin1String("Colonna "))) {
                    ++intestazioni;
                    ultima = i;
                }
            }
            lette.append(testi.mid(ultima + 1, intestazioni));
        }
        if (attese.isEmpty()) {
            EXPECT_EQ(prompter.prompter.domande().size(), 1) << caso << ' ' << dati.size();
            EXPECT_TRUE(lette.isEmpty()) << caso;
        } else {
            EXPECT_TRUE(prompter.prompter.domande().isEmpty()) << caso;
            // Pages: system 1, system 2's exposed copy and two shares, system 3; a page of
            // system 2 shows both its plays.
            EXPECT_EQ(lette.size(), 1 + 3 * 2 + 1) << caso;
            // value() gives an empty string past the end, so a short list fails here without
            // stopping the run. Index 0 is system 1, 1 to 6 are system 2's three pages, and 7 is
            // system 3.
            EXPECT_EQ(lette.value(0), attese[0]) << caso;
            EXPECT_EQ(lette.value(1), attese[1]) << caso;
            EXPECT_EQ(lette.value(2), attese[2]) << caso;
            EXPECT_EQ(lette.value(7), attese[3]) << caso;
        }
    };
    for (qsizetype n = 0; n < intero.size(); ++n)
        prova(intero.left(n), "truncated");
    prova(intero + QByteArray(1, '\0'), "longer");
    Casuale c;
    c.riavvia(7);
    for (int i = 0; i < 30; ++i) {
        // Each round starts from the good bytes, so changes do not pile up; the length stays the
        // same, and the plays must still be read.
        QByteArray mutato = intero;
        // Drawn again at each turn, the bound gives one to three changes.
        for (int j = 0; j < c.scelta(3); ++j)
            mutato[c.scelta(int(mutato.size())) - 1] = char(c.scelta(256) - 1);
        prova(mutato, "mutated");
    }
}
