/*
 * Draws a sample report page on a document from fixed text and the profile's options, so that a
 * layout can be seen without real data. DisegnaEsempio sets header, footer, page style and border,
 * opens the document and runs the blocks in page order. The blocks share the document's current Y,
 * by which they move down the page, and its table border, so a block that changes the border puts
 * the grid back before it returns.
 */
#include "options/DisegnaEsempio.h"

#include "core/Globali.h"
#include "core/NomiNumeri.h"
#include "print/preview/IntestazioneReport.h"
#include "print/preview/Tabulato.h"
#include "print/preview/mkzFunzioniVP.h"

#include <QLocale>

#include <algorithm>

namespace {

// The sample's columns listing, as long as a small system's.
constexpr qint64 ColonneEsempio = 300;

// Groups digits by the default locale, so 10000 shows as 10.000 under an Italian one and the
// sample follows the user's number format.
QString numero(int n)
{
    return QLocale().toString(n);
}

// Expects an open table: the page-end check is made before EndTable, with intere handed on to it,
// and only then is the gap of 50 left below.
void chiudi(VPDocumento &vp, bool intere)
{
    VPControllaFinePagina(vp, intere);
    vp.EndTable();
    vp.setCurrentY(vp.CurrentY() + 50);
}

// Returns with the table still open, so that the caller can go on to set its font and style. Each
// caller has to end it, through chiudi or with EndTable.
void tabellaUnica(VPDocumento &vp, const QString &testo)
{
    vp.StartTable();
    vp.setTableCell(VP::Colonne, 1);
    vp.setTableCell(VP::Righe, 1);
    vp.setTableCell(VP::LarghezzaColonna, vp.LarghezzaStampabile());
    vp.setTableCell(VP::Allineamento, VP::CentroCentro);
    vp.setTableCell(VP::Testo, VP::cella(1, 1), testo);
}

void datiPersonali(VPDocumento &vp, bool intere)
{
    vp.setCurrentY(vp.CurrentY() + 50);
    tabellaUnica(
        vp, QStringLiteral("Nome della ricevitoria\nIndirizzo della ricevitoria\ncap paese e provincia"));
    vp.setTableCell(VP::Grassetto, true);
    // Sizes are taken relative to the document's font, so the sample follows the profile: a body
    // of 10 gives 12 here.
    vp.setTableCell(VP::DimensioneFont, vp.FontSize() + 2);
    chiudi(vp, intere);
}

void sistema(VPDocumento &vp, const ImpostazioniVP &record, bool intere)
{
    const double w = vp.LarghezzaStampabile();
    vp.StartTable();
    vp.setTableCell(VP::Colonne, 2);
    vp.setTableCell(VP::Righe, 2);
    // The two columns share out the whole printable width: for 1000 they take 550 and 450.
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(1), w * 5.5 / 10);
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(2), w * 4.5 / 10);
    vp.setTableCell(VP::Allineamento, VP::CentroCentro);
    // The left cell covers both rows, so cell (2, 1) gets no text of its own; the cost and the
    // highlighted amount stand one above the other on the right.
    vp.setTableCell(VP::SpanRighe, VP::cella(1, 1), 2);
    vp.setTableCell(VP::Allineamento, VP::cella(1, 1), VP::SinistraCentro);
    vp.setTableCell(VP::ColoreSfondo, VP::cella(2, 2), qlonglong(record.udtColorA));
    vp.setTableCell(VP::Grassetto, VP::cella(2, 2), true);
    vp.setTableCell(VP::DimensioneFont, VP::cella(2, 2), vp.FontSize() + 4);
    // The euro sign is part of the sample's text: it shows the layout, not the currency set.
    vp.setTableCell(VP::Testo, VP::cella(1, 1),
                    QStringLiteral("Concorso 10 di mercoledi 28 febbraio 1968\nPronostico: 90 NUMERI\n"
                                   "Giocata: in ") +
                        NomeSorte(5, true).toUpper() + QStringLiteral("\nColonne integrali: ") +
                        numero(10000) + QStringLiteral("\nColonne condizionate: ") + numero(500) +
                        QStringLiteral("\nColonne ridotte: ") + numero(100));
    vp.setTableCell(VP::Testo, VP::cella(1, 2),
                    QStringLiteral("Costo sistema: ") + numero(99999) + QStringLiteral(" €\nNumero quote: ") +
                        numero(10));
    vp.setTableCell(VP::Testo, VP::cella(2, 2), QStringLiteral("€ ") + numero(9999));
    chiudi(vp, intere);
}

// Ends its table directly instead of through chiudi, so no page-end check is made for this title.
void titoloCondizioni(VPDocumento &vp)
{
    tabellaUnica(vp, QStringLiteral("QUADRO CONDIZIONAMENTI AND"));
    vp.setTableCell(VP::Grassetto, true);
    vp.EndTable();
    vp.setCurrentY(vp.CurrentY() + 50);
}

// Draws one condition table, a heading row and four data rows, using the column-rule border for
// this table alone.
void condizione(VPDocumento &vp, bool intere)
{
    static const char *const testi[5][4] = {
        {"PARI & DISPARI", "PRESENZA", "RECUPERO", "LIVELLO"},
        {"PARI", "123", "04", "A"},
        {"PARI CONSECUTIVI", "123", "04", "A"},
        {"DISPARI", "123", "04", "A"},
        {"DISPARI CONSECUTIVI", "123", "04", "A"},
    };
    const double w = vp.LarghezzaStampabile();
    // Read once up front, so that the sizes below all start from the document's font.
    const float corpo = vp.FontSize();
    vp.setTableBorder(VP::BordoCorniceColonne);
    vp.StartTable();
    vp.setTableCell(VP::Colonne, 4);
    vp.setTableCell(VP::Righe, 5);
    // Half, a fifth, a fifth and a tenth make up the full width: 1000 is split into 500, 200, 200
    // and 100. A change to one share has to be made good in another.
    const double larghezze[4] = {w / 2, 2 * w / 10, 2 * w / 10, w / 10};
    for (int c = 1; c <= 4; ++c) {
        vp.setTableCell(VP::LarghezzaColonna, VP::colonna(c), larghezze[c - 1]);
        vp.setTableCell(VP::Allineamento, VP::colonna(c), c == 1 ? VP::SinistraCentro : VP::CentroCentro);
    }
    vp.setTableCell(VP::Grassetto, false);
    // The settings go from the whole table to a narrower range: with a document font of 10 the
    // table is set to 8 and the range to 6.
    vp.setTableCell(VP::DimensioneFont, corpo - 2);
    vp.setTableCell(VP::DimensioneFont, VP::celle(1, 2, 1, 4), corpo - 4);
    vp.setTableCell(VP::Grassetto, VP::cella(1, 1), true);
    vp.setTableCell(VP::RigaSopra, VP::riga(2), 1);
    // Cells count from 1 and the text array from 0, hence the two subtractions.
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 4; ++c)
            vp.setTableCell(VP::Testo, VP::cella(r, c), QString::fromUtf8(testi[r - 1][c - 1]));
    chiudi(vp, intere);
    vp.setTableBorder(VP::BordoGriglia);
}

// Shows the record's large font on a single figure without borders. The font settings come after
// tabellaUnica because they need its table, still open; as in the title block, there is no
// page-end check.
void numeroGrande(VPDocumento &vp, const ImpostazioniVP &record)
{
    vp.setTableBorder(VP::BordoNessuno);
    tabellaUnica(vp, numero(99000));
    vp.setTableCell(VP::NomeFont, record.udtFontNameA);
    vp.setTableCell(VP::DimensioneFont, record.udtFontSizeA);
    vp.setTableCell(VP::Sottolineato, record.udtFontUnderlineA);
    vp.setTableCell(VP::Grassetto, record.udtFontBoldA);
    vp.setTableCell(VP::Barrato, record.udtFontStrikethruA);
    vp.setTableCell(VP::Corsivo, record.udtFontItalicA);
    vp.setTableCell(VP::ColoreTesto, qlonglong(record.udtFontColorA));
    vp.EndTable();
    vp.setTableBorder(VP::BordoGriglia);
}

void colonne(VPDocumento &vp, const ValoriEsempio &v)
{
    // Bounded as the boxes bound them, so that a caller's odd value cannot ask for a page no
    // printer has.
    const int32_t n = std::clamp(v.colonnePerSchedina, 1, 10);
    // Out-of-range values move to the nearest bound: 0 slips per row becomes 1 and 250 becomes 99,
    // while 25 columns per slip becomes 10 above.
    const int32_t r = std::clamp(v.schedinePerRiga, 1, 99);
    // The callback ignores the index it is given and returns the same five numbers for each
    // column, so the listing needs no column data. The style is passed on as it stands, -1
    // included.
    StampaTabelleColonne(
        vp, ColonneEsempio, [](qint64) { return QStringLiteral("1\r\n10\r\n20\r\n40\r\n90"); }, n, r,
        vp.FontSize() - 4, v.stileTabelle, v.tabelleIntere);
}

} // namespace

// Page set-up comes before StartDoc and every block between StartDoc and EndDoc. The order of the
// calls is the order on the page, since each block starts at the Y the one before left.
void DisegnaEsempio(VPDocumento &vp, int indice, const ImpostazioniVP &record, const ValoriEsempio &valori)
{
    vp.setHeader(QStringLiteral("Questa è l'intestazione||Pagina %d"));
    vp.setFooter(QStringLiteral("|") + gAvvisoPiePagina + QLatin1Char('\n') + gSitoWeb);
    vp.setStilePagina(VP::PaginaConRighe);
    vp.setTableBorder(VP::BordoGriglia);
    vp.StartDoc();
    StampaIntestazione(vp, valori.intestazioneTesto, valori.tabelleIntere);
    if (valori.datiPersonali)
        datiPersonali(vp, valori.tabelleIntere);
    // Index 0 gets the system, three condition tables and the large number; index 1 gets the
    // system and conditions followed by the columns; index 2 gets only the columns. The heading
    // and the optional shop lines above are common to them.
    if (indice == 0 || indice == 1) {
        sistema(vp, record, valori.tabelleIntere);
        titoloCondizioni(vp);
        for (int k = 0; k < 3; ++k)
            condizione(vp, valori.tabelleIntere);
        if (indice == 0)
            numeroGrande(vp, record);
    }
    if (indice == 1 || indice == 2)
        colonne(vp, valori);
    vp.EndDoc();
}
