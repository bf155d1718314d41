/*
 * Checks, character by character, the texts that the shop reports share. Each case pairs a
 * function that makes a text with the string expected, and one loop runs them in order after the
 * table is built. Some texts depend on global settings such as the contest, the currency decimals
 * and the picchetto. A case that changes the contest or the decimals puts them back before
 * returning, because later cases count on the usual values.
 */
#include "NegozioProva.h"

#include "print/shopreports/TestiNegozio.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

StatiNumeri stati(std::initializer_list<std::pair<int, int>> numeri)
{
    // Numbers not listed stay at 0, which the texts leave out; 1 marks a chosen number and 2 a
    // second state that each text treats in its own way.
    StatiNumeri s{};
    for (const auto &[n, stato] : numeri)
        s[size_t(n)] = stato;
    return s;
}

// testo is a function and not a ready string, so that a text is made only when the loop reaches
// it, while the globals its case sets are in force.
struct CasoTesto
{
    const char *nome;
    std::function<QString()> testo;
    QString atteso;
};

} // namespace

TEST(TestiNegozio, EveryTextOfTheShopReports)
{
    AnteprimaNegozio impostazioni;
    gDati.setPicchettoDescrizione(3, QStringLiteral("Caldi"));
    // These weights feed the picchetto cases below: number 2 prints as 2:15, and number 7 still
    // prints, as 7:0.
    gDati.setPicchettoValore(3, 2, 15);
    gDati.setPicchettoValore(3, 7, 0);
    // The values come out in this order: 12 numbers, DECINE for 10, "1 NOVE" for 1 and 9, 10 exact
    // numbers, and the columns grouped as 184.756.
    const RigaMatrice nove{QStringLiteral("Ridotto"), 12, 10, 1, 9, 10, 184756};
    // Number lists break lines with CR LF, while titles, costs and play lines use a bare line
    // feed; the comparison is exact, so the two cannot be swapped.
    const QString CrLf = QStringLiteral("\r\n");
    // An Abbonamento is a position in a table and not a count of draws: 1 gives 2 draws, 3 gives 4
    // and 5 gives 7, while 0, 8 and -3 give no text.
    const CasoTesto casi[] = {
        {"short winning line", [] { return LineaVincite(1); },
         "Vinci con 10+, 10, 9+, 9, 8+, 7+, 8 e 7 punti"},
        {"long winning line", [] { return LineaVincite(2); },
         "Vinci con 10+, 10, 9+, 9, 8+, 7+, 8, 7 e anche con 0+, 0, 1+, 1, 2+, 3+, 2 e 3"},
        {"no subscription", [] { return RigaAbbonamento(Abbonamento(0)); }, ""},
        {"seven draws", [] { return RigaAbbonamento(Abbonamento(5)); },
         "\nAbbonamento per le 7 prossime estrazioni"},
        {"subscription past the table", [] { return RigaAbbonamento(Abbonamento(8)); }, ""},
        {"negative subscription", [] { return TestoCostoQuota(2.5f, Abbonamento(-3)); }, "€ 2,50"},
        {"costs with grouping", [] { return TestoCostoSistema(1234.5f, 12); },
         "Costo sistema: 1.234,50 €\nNumero quote: 12"},
        {"share cost with subscription", [] { return TestoCostoQuota(2.5f, Abbonamento(5)); }, "€ 2,50 X 7"},
        {"zero decimals",
         [] {
             // With no decimals 1234.5 rounds up to 1.235 and 3.4 down to 3. Both texts are made
             // before the setting goes back to 2.
             gValutaDecimali = 0;
             const QString t =
                 TestoCostoSistema(1234.5f, 1000) + QLatin1Char('|') + TestoCostoQuota(3.4f, {});
             gValutaDecimali = 2;
             return t;
         },
         "Costo sistema: 1.235 €\nNumero quote: 1.000|€ 3"},
        {"play lines", [&] { return RigheGiocata(nove); },
         "RIDOTTO di 12 numeri\nGiocata: in DECINE\nGaranzia: 1 NOVE con 10 numeri esatti\nColonne sistema: "
         "184.756"},
        {"info without contest", [] { return TestoInfo(QStringLiteral("corpo"), Abbonamento(3)); },
         "corpo\nAbbonamento per le 4 prossime estrazioni"},
        {"info with contest",
         [] {
             gDati.setConcorsoNumero(QStringLiteral("145"));
             gDati.setConcorsoData(QStringLiteral("12/12/2026"));
             // The contest line comes before the body, with the date written out with its weekday
             // and month name.
             const QString t = TestoInfo(QStringLiteral("corpo"), Abbonamento(0));
             gDati.setConcorsoNumero(QString());
             return t;
         },
         "Concorso 145 di sabato 12 dicembre 2026\ncorpo"},
        {"contest date that is no date",
         [] {
             gDati.setConcorsoNumero(QStringLiteral("7"));
             // Text that cannot be read as a date is printed as it stands, and the line break
             // after it stays even with an empty body.
             gDati.setConcorsoData(QStringLiteral("domani"));
             const QString t = TestoInfo(QString(), Abbonamento(0));
             gDati.setConcorsoNumero(QString());
             return t;
         },
         "Concorso 7 di domani\n"},
        {"reduced numbers with a fixed one",
         [] {
             // State 2 marks a fixed number: 12 gets a star and is listed again on its own line.
             // This text prints the Numerone even when it is 0.
             return NumeriRidotto(stati({{3, 1}, {7, 1}, {12, 2}}), 0);
         },
         "3 7 12* " + CrLf + "*Numeri fissi: 12 " + CrLf + "NUMERONE: 0"},
        {"reduced numbers, Numerone set",
         [] {
             return NumeriRidotto(stati({{1, 1}, {20, 1}}), 9);
         },
         "1 20 " + CrLf + "NUMERONE: 9"},
        {"bank numbers keep their blanks",
         [] {
             // Here state 2 leaves the number out, so 5 is missing. The blanks after 11 stay when
             // there is no Numerone, and go when its line follows.
             return NumeriBanco(stati({{2, 1}, {5, 2}, {11, 1}}), 0);
         },
         "2  11  "},
        {"bank numbers with Numerone",
         [] {
             return NumeriBanco(stati({{2, 1}, {11, 1}}), 4);
         },
         "2  11" + CrLf + "NUMERONE : 4"},
        {"automatic numbers",
         [] {
             // 18 is only among the fixed numbers, yet it is printed in its place with a star; 4
             // is in both sets and appears once.
             const auto p = parole({1, 4, 15}), f = parole({4, 18});
             return NumeriRAuto(p[1], p[2], f[1], f[2], 0);
         },
         "1  4* 15  18* " + CrLf + "*Numeri fissi: 4 18 "},
        {"automatic numbers with Numerone",
         [] {
             const auto p = parole({1, 15});
             return NumeriRAuto(p[1], p[2], 0, 0, 20);
         },
         "1  15" + CrLf + "NUMERONE : 20"},
        {"one bank play",
         [] {
             const auto p = parole({1, 2, 10, 11, 20});
             return NumeriGiocata(p[1], p[2], 0);
         },
         "1 2 10 11 20"},
        {"bank play ignores bits past ten", [] { return NumeriGiocata(0xFC01, 0x7C00, 7); },
         "1" + CrLf + "NUMERONE : 7"},
        {"condition",
         [] {
             return LineaCondizione(QStringLiteral("2-3"), stati({{4, 1}, {9, 1}, {15, 1}}));
         },
         "CONDIZIONE: 2-3 punti sui numeri 4 9 15"},
        {"bank title", [] { return TitoloGenerazione(2, Abbonamento(1)); },
         "GENERAZIONE SISTEMI DA BANCO\nVinci con 10+, 10, 9+, 9, 8+, 7+, 8, 7 e anche con 0+, 0, 1+, 1, 2+, "
         "3+, 2 "
         "e 3\nAbbonamento per le 2 prossime estrazioni"},
        {"picchetto title", [] { return TitoloPicchetto(3); }, "PICCHETTO 3: Caldi"},
        {"picchetto weights",
         [] {
             // Both nonzero states are listed, so 7 appears although its state is 2, while 9 at
             // state 0 is dropped.
             return PesiPicchetto(stati({{2, 1}, {7, 2}, {9, 0}}), 3);
         },
         "2:15  7:0"},
        {"exposed copy", [] { return IntestazioneCedola(4, 0, 3); }, "SISTEMA N. 4 - COPIA DA ESPORRE"},
        {"a share of several", [] { return IntestazioneCedola(4, 2, 3); }, "SISTEMA N. 4 - Quota 2 di 3"},
        {"the only share", [] { return IntestazioneCedola(12, 1, 1); }, "SISTEMA N. 12"},
        {"bank play sizes",
         [] {
             // The 0 and the 9 are left out, and the blank after the last size is part of the
             // text.
             return TipoSistemaBanco({10, 0, 14, 9});
         },
         "TIPO SISTEMA : 10 14 "},
    };
    // Compared as standard strings, so that a failure shows readable text and a null QString
    // equals an empty one.
    for (const CasoTesto &c : casi)
        EXPECT_EQ(c.testo().toStdString(), c.atteso.toStdString()) << c.nome;
}
