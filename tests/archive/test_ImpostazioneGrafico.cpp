/*
 * Checks the rules behind the analysis settings and the model that turns an archive table into a
 * chart. The rule tests cover the caption with its count of columns, the lists and how one choice
 * limits another, the seasons and the look-ahead. The chart tests fill a table with values that
 * follow from the row number, so a wrong row or column shows at once. Only the newest-draw test
 * needs an archive on disk.
 */
#include "ArchivioProva.h"

#include "archive/EstrazioneInArchivio.h"
#include "archive/ModelloGrafico.h"
#include "archive/RegoleAnalisi.h"
#include "archive/VisteArchivio.h"
#include "engine/setup/EditorPronostico.h"

using namespace RegoleAnalisi;

namespace {

EditorPronostico editore(std::initializer_list<int> inGioco, std::initializer_list<int> fissi = {})
{
    EditorPronostico e;
    for (int n : inGioco)
        e.impostaStato(n, EditorPronostico::InGioco);
    for (int n : fissi)
        e.impostaStato(n, EditorPronostico::Fisso);
    return e;
}

// A statistics-like table of n data rows: label r, frequency 100 + r, delay r, longest 2r.
TabellaArchivio tabella(int tipo, int n)
{
    TabellaArchivio t = VisteArchivio::Griglia(tipo, n);
    // Row 0 is the heading, so n data rows need n + 1.
    t.setRows(n + 1);
    // The pairs' table has a second label column, which moves the values one place to the right.
    const int scarto = tipo == VisteArchivio::Ambi ? 1 : 0;
    for (int r = 1; r <= n; ++r) {
        t.setTextMatrix(r, 0, QString::number(r));
        if (scarto)
            t.setTextMatrix(r, 1, QStringLiteral("%1-%2").arg(r).arg(r + 1));
        t.setTextMatrix(r, 1 + scarto, TestoCella(100 + r, 0));
        t.setTextMatrix(r, 2 + scarto, TestoCella(r, 0));
        t.setTextMatrix(r, 3 + scarto, TestoCella(2 * r, 0));
    }
    return t;
}

} // namespace

// Fixed numbers are in every column, so only the remaining places are chosen freely: 5 numbers and
// 2 fixed ones played by 3 give C(5,1) = 5 columns, and 10 with 3 fixed played by 6 give C(10,3) =
// 120. More fixed numbers than places, or too few numbers to fill them, give 0 and nothing to
// analyse.
TEST(RegoleAnalisi, CaptionEnablingAndResultsChoice)
{
    struct Caso
    {
        EditorPronostico editor;
        int giocata;
        QString riepilogo;
        bool analizzabile;
        bool sceltaPerCombinazione;
    };
    EditorPronostico venti;
    venti.tuttiInGioco();
    const Caso casi[] = {
        {EditorPronostico(), 1, "0 Numeri - 0 colonne", false, false},
        {editore({5}), 1, " 1 Numero - 1 colonne", true, false},
        {editore({1, 2, 3, 4, 5}, {6, 7}), 3, "7 Numeri (2 Fissi) - 5 colonne", true, false},
        {editore({1, 2, 3}, {6, 7, 8}), 2, "6 Numeri (3 Fissi) - 0 colonne", false, false},
        {editore({1}, {2}), 3, "2 Numeri (1 Fisso) - 0 colonne", false, false},
        {venti, 10, "20 Numeri - 184.756 colonne", true, true},
        {editore({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}), 4, "14 Numeri - 1.001 colonne", true,
         true},
        {editore({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {11, 12, 13}), 6, "13 Numeri (3 Fissi) - 120 colonne", true,
         false},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(Riepilogo(c.editor, c.giocata), c.riepilogo);
        EXPECT_EQ(Analizzabile(c.editor, c.giocata), c.analizzabile) << c.riepilogo.toStdString();
        EXPECT_EQ(SceltaRisultati(c.editor, c.giocata, true), c.sceltaPerCombinazione)
            << c.riepilogo.toStdString();
        // However many columns there are, the choice is off when the last argument is false.
        EXPECT_FALSE(SceltaRisultati(c.editor, c.giocata, false));
    }
    EXPECT_EQ(Stati(editore({3}, {4}))[3], 1);
    EXPECT_EQ(Stati(editore({3}, {4}))[4], 2);
}

// Choices are positions from 0, so 9 is DECINA and 13 QUATTORDICINE. A play never goes beyond its
// development: 5 under 2 becomes 2.
TEST(RegoleAnalisi, ListsTheirCouplingsSeasonsAndLookAhead)
{
    EXPECT_EQ(VociGiocata().first(), QStringLiteral("ESTRATTO"));
    EXPECT_EQ(VociGiocata().last(), QStringLiteral("DECINA"));
    EXPECT_EQ(VociRisultati(), (QStringList{"ESTRATTI", "AMBI"}));
    EXPECT_EQ(VociSviluppo().size(), 14);
    EXPECT_EQ(VociSviluppo().first(), QStringLiteral("...in ESTRATTI"));
    EXPECT_EQ(VociSviluppo().last(), QStringLiteral("...in QUATTORDICINE"));

    EXPECT_EQ(RisultatiEntro(0, 1), 0) << "ESTRATTO lowers AMBI to ESTRATTI";
    EXPECT_EQ(RisultatiEntro(3, 1), 1);
    EXPECT_EQ(GiocataPerSviluppo(13), 9) << "QUATTORDICINE proposes DECINA";
    EXPECT_EQ(GiocataPerSviluppo(2), 2);
    EXPECT_EQ(GiocataEntro(5, 2), 2);
    EXPECT_EQ(GiocataEntro(1, 2), 1);

    // A first season after the last is lowered to it, so 2020 to 2016 becomes 2016 alone. A 0 in
    // the pair leaves that end open, and the look-ahead is held between 1 and 99.
    EXPECT_EQ(Stagioni(false, 2020, false, 2016), (std::pair<int32_t, int32_t>{2016, 2016}));
    EXPECT_EQ(Stagioni(true, 2020, false, 2016), (std::pair<int32_t, int32_t>{0, 2016}));
    EXPECT_EQ(Stagioni(false, 2014, true, 2016), (std::pair<int32_t, int32_t>{2014, 0}));
    EXPECT_EQ(Stagioni(false, 2014, false, 2016), (std::pair<int32_t, int32_t>{2014, 2016}));
    EXPECT_EQ(EstrazioniEntro(0), 1);
    EXPECT_EQ(EstrazioniEntro(150), 99);
    EXPECT_EQ(EstrazioniEntro(6), 6);
}

// A missing file and one of 60 zero bytes both give no draw. With two draws stored, the later one
// in the file is returned.
TEST_F(CartellaArchivio, TheNewestDrawIsReadFromTheEndOfTheArchive)
{
    EXPECT_FALSE(UltimaEstrazione().has_value());
    scrivi(QStringLiteral("Estrazioni.dat"), QByteArray(60, '\0'));
    EXPECT_FALSE(UltimaEstrazione().has_value());
    scriviArchivio({estrazione(1, 1, 1, 2020, {1}), estrazione(2, 2, 1, 2020, {2, 0, 30})});
    const std::optional<RecordEstrazione> ultima = UltimaEstrazione();
    ASSERT_TRUE(ultima.has_value());
    EXPECT_EQ(ultima->Numero, 2);
}

TEST(ModelloGrafico, EveryEntryReadsItsRowsAndScrollsItsWindow)
{
    using VisteArchivio::Tipo;
    struct Caso
    {
        int tipo;
        int dati;
        int righe, massimo, passo, visibili;
        QString primaEtichetta;
        std::size_t serie;
    };
    // In each row massimo is the rows less the visible ones, and passo a tenth of that but at
    // least 1: 101 rows with 10 visible give 91 and 9. Whether 20 rows scroll depends on the type:
    // Numeri shows 10 at a time, Somma all 20.
    const Caso casi[] = {
        {VisteArchivio::Numeri, 20, 20, 10, 1, 10, " 1", 2},
        {VisteArchivio::Numerone, 20, 20, 10, 1, 10, " 1", 2},
        {VisteArchivio::Ambi, 190, 190, 180, 18, 10, "1-2", 2},
        {VisteArchivio::Pari, 11, 11, 0, 1, 11, " 1", 2},
        {VisteArchivio::Consecutivi, 10, 10, 0, 1, 10, " 1", 2},
        {VisteArchivio::Somma, 101, 101, 91, 9, 10, " 1", 2},
        {VisteArchivio::Somma, 20, 20, 0, 1, 20, " 1", 2},
        {VisteArchivio::Somma, 0, 0, 0, 1, 0, "", 2},
        {VisteArchivio::Analisi, 1, 1, 0, 1, 1, " 1", 2},
        {VisteArchivio::Analisi, 1000, 1000, 990, 99, 10, " 1", 2},
        {VisteArchivio::Analisi, 12, 12, 2, 1, 10, " 1", 2},
        {VisteArchivio::SpiaNumeri, 20, 20, 10, 1, 10, " 1", 1},
        {VisteArchivio::SpiaAmbi, 190, 190, 180, 18, 10, " 1", 1},
    };
    for (const Caso &c : casi) {
        const ModelloGrafico m =
            ModelloGrafico::da(ModelloGrafico::voceDi(c.tipo), tabella(c.tipo, c.dati), QStringLiteral("T "));
        EXPECT_EQ(m.righe(), c.righe) << c.tipo << " " << c.dati;
        EXPECT_EQ(m.massimo, c.massimo) << c.tipo << " " << c.dati;
        EXPECT_EQ(m.passo, c.passo) << c.tipo << " " << c.dati;
        EXPECT_EQ(m.righeVisibili, c.visibili) << c.tipo << " " << c.dati;
        EXPECT_EQ(m.serie.size(), c.serie);
        EXPECT_EQ(m.titolo, QStringLiteral("T "));
        // With no rows there is no first label, and first() must not be called on an empty list.
        if (c.righe > 0) {
            EXPECT_EQ(m.etichette.first(), c.primaEtichetta) << c.tipo;
        }
    }

    const ModelloGrafico numeri =
        ModelloGrafico::da(ModelloGrafico::Ambate, tabella(VisteArchivio::Numeri, 20), {});
    EXPECT_EQ(numeri.nomiSerie, (QStringList{"Ritardo", "Frequenza"}));
    // Delay is series 0 although the table holds frequency first. Index 4 is row 5, hence 5 and
    // 105.
    EXPECT_EQ(numeri.serie[0][4], 5) << "delay";
    EXPECT_EQ(numeri.serie[1][4], 105) << "frequency";
    EXPECT_EQ(numeri.finestra(0), (std::pair<int, int>{0, 10}));
    EXPECT_EQ(numeri.finestra(10), (std::pair<int, int>{10, 10}));
    const ModelloGrafico ambi =
        ModelloGrafico::da(ModelloGrafico::Ambi, tabella(VisteArchivio::Ambi, 190), {});
    // The last window starts at 180 and takes 10 rows, ending exactly at the 190th.
    EXPECT_EQ(ambi.finestra(180), (std::pair<int, int>{180, 10}));
    EXPECT_EQ(ambi.etichette[180], QStringLiteral("181-182"));
    EXPECT_EQ(ambi.serie[0][0], 1);
    EXPECT_EQ(ambi.serie[1][0], 101);
    const ModelloGrafico spia =
        ModelloGrafico::da(ModelloGrafico::Spia, tabella(VisteArchivio::SpiaNumeri, 20), {});
    EXPECT_EQ(spia.nomiSerie, QStringList{"Frequenza"});

    // Each row becomes a flat step of two points, with x counted from the window's start. From row
    // index 10 the delays are 11 and 12, so the line runs at 11 from 0 to 1, then at 12 from 1 to
    // 2.
    EXPECT_EQ(numeri.gradini(0, 10).mid(0, 4), (QList<QPointF>{{0, 11}, {1, 11}, {1, 12}, {2, 12}}));
    // Styles are found by position, so reordering the list breaks these checks.
    EXPECT_EQ(StiliGrafico()[3].nome, QStringLiteral("Incrementi 2D"));
    EXPECT_EQ(StiliGrafico()[4].tipo, 0);
    EXPECT_TRUE(StiliGrafico()[7].treD);
}
