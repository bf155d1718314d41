/*
 * Checks the bank generation report in two ways: which grid rows it prints, and whether a full
 * generation matches its recorded pages. griglia builds the grid from a list of system counts, and
 * righeGenerate reads the surviving row labels back from the first page. The contest and the
 * picchetto are global data, set before the build that reads them.
 */
#include "../RegistrazioneAttesa.h"
#include "NegozioProva.h"

#include "print/shopreports/StampaProspettoBanco.h"

#include <gtest/gtest.h>

namespace {

GrigliaStampa griglia(const QStringList &sistemi)
{
    GrigliaStampa g;
    g.celle.append({QStringLiteral("Descrizione"), QStringLiteral("Costo Sistema"),
                    QStringLiteral("Numero Sistemi"), QStringLiteral("Numero Quote"),
                    QStringLiteral("Costo Quota")});
    // The label carries the row's place in the grid, not among the printed rows, so the labels
    // read back show which rows were dropped.
    for (qsizetype i = 0; i < sistemi.size(); ++i)
        g.celle.append({QStringLiteral("Riga %1").arg(i + 1), QStringLiteral("10,00 €"), sistemi[i],
                        QStringLiteral("4"), QStringLiteral("2,50")});
    return g;
}

// The first cells of the rows under the "SISTEMI GENERATI" heading, read back from the page.
QStringList righeGenerate(const VPDocumento &vp)
{
    const QStringList testi = testiPagina(vp, 1);
    const qsizetype inizio = testi.indexOf(QStringLiteral("Costo Quota"));
    QStringList righe;
    // Without the check on inizio, a missing heading (-1) would start the scan at the top of the
    // page.
    for (qsizetype i = inizio + 1; inizio >= 0 && i < testi.size(); ++i) {
        if (testi[i].startsWith(QLatin1String("Riga ")))
            righe.append(testi[i]);
    }
    return righe;
}

} // namespace

TEST(ProspettoBanco, ARowPrintsOnlyWhenItsSystemCountReadsAboveZero)
{
    struct Caso
    {
        const char *nome;
        QStringList conteggi;
        QStringList righe;
    };
    // The count is read from its leading digits: "12 sistemi" gives 12 and " 1x" gives 1 past its
    // blank, while "x1", "tre" and "0,0" do not rise above zero and "-2" is below it.
    const Caso casi[] = {
        {"empty counts", {QString(), QString()}, {}},
        {"zero",
         {QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("1"),
          QStringLiteral("0,0")},
         {QStringLiteral("Riga 2"), QStringLiteral("Riga 4")}},
        {"text",
         {QStringLiteral("tre"), QStringLiteral("-2"), QStringLiteral("2")},
         {QStringLiteral("Riga 3")}},
        {"led by a number",
         {QStringLiteral("12 sistemi"), QStringLiteral(" 1x"), QStringLiteral("x1")},
         {QStringLiteral("Riga 1"), QStringLiteral("Riga 2")}},
        {"no rows", {}, {}},
    };
    for (const Caso &c : casi) {
        AnteprimaNegozio p;
        BancoProva banco;
        const GrigliaStampa g = griglia(c.conteggi);
        const VPDocumento &vp = p.costruisci([&](DatiAnteprima &a) { StampaProspettoBanco(a, banco, g); });
        // righeGenerate gives an empty list both when no row prints and when the headings are
        // missing, so the section title is checked as well.
        EXPECT_EQ(righeGenerate(vp), c.righe) << c.nome;
        EXPECT_TRUE(testiPagina(vp, 1).contains(QStringLiteral("SISTEMI GENERATI"))) << c.nome;
    }
}

TEST(ProspettoBanco, AGenerationMatchesItsRecordedPages)
{
    AnteprimaNegozio p;
    BancoProva banco;
    banco.giocataImporto = 2;
    banco.giocataVolte = 5;
    banco.numerone = 8;
    banco.picchetto = 4;
    for (int n : {1, 5, 9, 14, 20})
        banco.pronostico[size_t(n)] = 1;
    banco.pronostico[6] = 2; // listed among the weights only
    gDati.setPicchettoDescrizione(4, QStringLiteral("Ritardatari"));
    // Number 5 has a weight of zero and 14 a weight of 250, so the recorded page covers both.
    gDati.setPicchettoValore(4, 5, 0);
    gDati.setPicchettoValore(4, 14, 250);
    gDati.setConcorsoNumero(QStringLiteral("145"));
    gDati.setConcorsoData(QStringLiteral("12/12/2026"));
    // The middle row counts zero systems, so only Riga 1 and Riga 3 print.
    const GrigliaStampa g = griglia({QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("1")});
    const QString ottenuto =
        registrazione(p.costruisci([&](DatiAnteprima &a) { StampaProspettoBanco(a, banco, g); }));
    // Cleared once the pages are recorded, so that tests without a contest do not inherit this
    // one.
    gDati.setConcorsoNumero(QString());
    confrontaConAttesa(ottenuto, QStringLiteral(CV_SHOPREPORTS_DATA "/banco_prospetto/expected.txt"));
}
