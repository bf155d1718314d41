/*
 * Draws the sample report for one of three profiles (index 0, 1 or 2) into an in-memory document
 * and checks the recorded texts, lines, pictures and fonts. The fixture sets the locale and the
 * first-run settings, then keeps a working record and a set of sample options. A test changes
 * those first, calls disegna, and reads the returned body texts or searches the document's
 * elements. One document serves repeated drawings, and the expected counts hold only if each
 * drawing replaces the one before.
 */
#include "ImpostazioniProva.h"

#include "core/avvio/Versione.h"
#include "options/DisegnaEsempio.h"
#include "print/document/VPRegistrazione.h"
#include "support/StampaQt.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <map>

namespace {

// One slip's column is a single text with line breaks, so counting the entries equal to it counts
// the slips drawn.
const QString ColonnaEsempio = QStringLiteral("1\n10\n20\n40\n90");

class Esempio : public ::testing::Test
{
protected:
    // The Italian locale must be set before drawing: the expected texts group thousands with a
    // point, as in "10.000" and "99.999 €".
    Esempio()
    {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        impostazioniPrimoAvvio();
        gAvvisoPiePagina = QStringLiteral("Avviso");
        // The test edits its own record, so the profile kept in the settings is left alone.
        record = gImpostazioniVP[1];
        record.udtFontNameA = QStringLiteral("Liberation Serif");
        record.udtFontSizeA = 30;
        record.udtFontItalicA = true;
        // Red sits in the low byte here, while qRgb(255, 0, 0) holds it in bits 16 to 23; the
        // highlight test expects the two to be the same colour.
        record.udtColorA = 0x0000FF; // red
        valori.intestazioneTesto = true;
        valori.tabelleIntere = true;
        // 300 sample slips at 15 a row fill 20 tables exactly, leaving no blank cell.
        valori.schedinePerRiga = 15;
    }

    // Applies the record before drawing, then gathers the texts in page order without the header
    // and footer. The filter goes by content: gAvvisoPiePagina must not be empty, because every
    // string starts with an empty one and the list would come back empty.
    QStringList disegna(int indice)
    {
        VPApplicaImpostazioni(vp, record);
        DisegnaEsempio(vp, indice, record, valori);
        // The body's texts: each page ends with its header and footer.
        QStringList testi;
        for (int p = 1; p <= vp.PageCount(); ++p)
            for (const QString &t : testiPagina(vp, p))
                if (t != QStringLiteral("Questa è l'intestazione") &&
                    !t.startsWith(QStringLiteral("Pagina ")) && !t.startsWith(gAvvisoPiePagina))
                    testi.append(t);
        return testi;
    }

    // The drawn text element holding t on any page.
    const VPElemento *elemento(const QString &t) const
    {
        // Gives the first exact match in page order, or null. The pointer refers to a recorded
        // element, so look it up again after another disegna.
        for (const VPPagina &p : vp.pagine())
            for (const VPElemento &e : p.elementi)
                if (e.tipo == VPElemento::Testo && e.testo == t)
                    return &e;
        return nullptr;
    }

    int linee(int pagina) const
    {
        int n = 0;
        // Pages are numbered from 1 for the callers and from 0 in the list; each comparison adds 0
        // or 1.
        for (const VPElemento &e : vp.pagine()[size_t(pagina - 1)].elementi)
            n += e.tipo == VPElemento::Linea;
        return n;
    }

    ImpostazioniVP record;
    ValoriEsempio valori;
    VPDocumento vp;
};

} // namespace

TEST_F(Esempio, EachProfileHasItsOwnBlocks)
{
    const QString sistema =
        QStringLiteral("Concorso 10 di mercoledi 28 febbraio 1968\nPronostico: 90 NUMERI\n"
                       "Giocata: in CINQUINE\nColonne integrali: 10.000\n"
                       "Colonne condizionate: 500\nColonne ridotte: 100");
    // The system summary belongs to profiles 0 and 1, the large number to 0 alone, the listing of
    // columns to 1 and 2.
    const struct
    {
        int indice;
        bool sistema, grande, colonne;
    } casi[] = {{0, true, true, false}, {1, true, false, true}, {2, false, false, true}};
    for (const auto &c : casi) {
        const QStringList testi = disegna(c.indice);
        EXPECT_EQ(testi.first(), nomeProdotto()) << c.indice << ": the text title comes first";
        // contains on a QStringList compares whole entries, so the summary has to be drawn as one
        // text with exactly these line breaks.
        EXPECT_EQ(testi.contains(sistema), c.sistema) << c.indice;
        EXPECT_EQ(testi.contains(QStringLiteral("Costo sistema: 99.999 €\nNumero quote: 10")), c.sistema);
        EXPECT_EQ(testi.count(QStringLiteral("QUADRO CONDIZIONAMENTI AND")), c.sistema ? 1 : 0);
        EXPECT_EQ(testi.count(QStringLiteral("DISPARI CONSECUTIVI")), c.sistema ? 3 : 0) << c.indice;
        EXPECT_EQ(testi.contains(QStringLiteral("99.000")), c.grande) << c.indice;
        EXPECT_EQ(testi.count(ColonnaEsempio), c.colonne ? 300 : 0) << c.indice;
        EXPECT_FALSE(testi.contains(QStringLiteral("Nome della ricevitoria\nIndirizzo della ricevitoria\n"
                                                   "cap paese e provincia")));
        // disegna drops header and footer, so these are looked for in the page's full recording.
        const QString pagina1 = registrazionePagina(vp, 1);
        EXPECT_TRUE(pagina1.contains(QStringLiteral("Questa è l'intestazione"))) << c.indice;
        EXPECT_TRUE(pagina1.contains(QStringLiteral("Pagina 1"))) << c.indice;
        EXPECT_TRUE(pagina1.contains(QStringLiteral("Avviso"))) << c.indice;
    }
}

TEST_F(Esempio, TheLargeNumberAndTheHighlightComeFromTheWorkingRecord)
{
    // The sample's "€ 9.999" is fixed text: with "$" as the currency it must still be found below.
    gValutaAbbreviata = QStringLiteral("$");
    disegna(0);
    const VPElemento *grande = elemento(QStringLiteral("99.000"));
    ASSERT_NE(grande, nullptr);
    const VPStileFont &f = vp.fontRegistrato(grande->risorsa);
    EXPECT_EQ(f.nome, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(f.dimensione, 30);
    EXPECT_TRUE(f.corsivo);
    const VPElemento *euro = elemento(QStringLiteral("€ 9.999"));
    ASSERT_NE(euro, nullptr) << "the sample's euro sign does not follow the currency symbol";
    EXPECT_TRUE(vp.fontRegistrato(euro->risorsa).grassetto);
    bool evidenziata = false;
    // Looks for one filled element on the first page whose fill is the record's udtColorA.
    for (const VPElemento &e : vp.pagine()[0].elementi)
        evidenziata |= e.riempito && e.riempimento == qRgb(255, 0, 0);
    EXPECT_TRUE(evidenziata) << "the highlighted cell has the record's background";
}

TEST_F(Esempio, PersonalDataAndTheTextTitleFollowTheirCheckBoxes)
{
    valori.datiPersonali = true;
    valori.intestazioneTesto = false;
    // Profile 2 has no system summary, so with the title off the personal data must be the very
    // first text.
    const QStringList testi = disegna(2);
    EXPECT_EQ(testi.first(),
              QStringLiteral("Nome della ricevitoria\nIndirizzo della ricevitoria\ncap paese e provincia"))
        << "placeholders, not the shop's lines";
    EXPECT_FALSE(testi.contains(nomeProdotto()));
    int immagini = 0;
    for (const VPElemento &e : vp.pagine()[0].elementi)
        immagini += e.tipo == VPElemento::Immagine;
    EXPECT_EQ(immagini, 2) << "the two heading pictures";
}

TEST_F(Esempio, SlipsAreNumberedAcrossTablesWithBlankCellsAfterTheLastColumn)
{
    // 300 slips at 7 a table make 42 full tables (294 slips) and a last one with 6 slips and a
    // blank.
    valori.schedinePerRiga = 7;
    QStringList testi = disegna(2);
    // 43 tables: the last holds slips 295 to 300 and a blank slip.
    QStringList coda = testi.mid(testi.size() - 14);
    QStringList attesa;
    for (int s = 295; s <= 300; ++s)
        attesa.append(QString::number(s));
    attesa.append(QStringLiteral(" "));
    for (int s = 295; s <= 300; ++s)
        attesa.append(ColonnaEsempio);
    attesa.append(QStringLiteral(" "));
    EXPECT_EQ(coda, attesa);

    valori.schedinePerRiga = 15;
    testi = disegna(2);
    EXPECT_EQ(testi.last(), ColonnaEsempio) << "20 full tables";
    // The last 15 texts are the columns of slips 286 to 300; the one just before them is the last
    // number of the row above.
    EXPECT_EQ(testi.at(testi.size() - 16), QStringLiteral("300"));
    EXPECT_FALSE(testi.contains(QStringLiteral("301")));

    valori.schedinePerRiga = 1;
    testi = disegna(1);
    EXPECT_EQ(testi.count(ColonnaEsempio), 300) << "one slip a table, 300 tables";
    EXPECT_EQ(testi.last(), ColonnaEsempio);
}

TEST_F(Esempio, TheTableStyleShapesTheColumnsTables)
{
    // Profile 3 with its text title: the only rules besides the two page rules are the listing's.
    valori.schedinePerRiga = 15;
    // Keyed by style because -1, no choice, is one of the values tried.
    std::map<int, int> regole;
    for (int stile : {-1, 0, 1, 2, 3}) {
        valori.stileTabelle = stile;
        disegna(2);
        regole[stile] = linee(1);
        EXPECT_EQ(vp.TableBorder(), VP::BordoGriglia) << stile << ": set back after the sample";
        // The text "1" is the first slip's number; only style 3 underlines it, in place of rules.
        EXPECT_EQ(vp.fontRegistrato(elemento(QStringLiteral("1"))->risorsa).sottolineato, stile == 3)
            << stile;
    }
    EXPECT_EQ(regole[-1], regole[0]) << "no choice draws complete lines";
    EXPECT_EQ(regole[3], 2) << "no rules at all in the tables";
    EXPECT_GT(regole[2], regole[3]) << "dividers only";
    EXPECT_GT(regole[1], regole[2]) << "the outline adds its frame";
}
