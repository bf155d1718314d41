/*
 * Prints the whole report of a grid crossword or of a figure on the preview's document. Both entry
 * points work out a cell side and have it checked before apertura prints the heading; the grid or
 * the rows of boxes follow, then a text cell, and chiusura ends with price and cost. The vertical
 * position is moved by hand between these blocks, so their order decides the layout.
 */
#include "print/shopreports/ProspettoCruciverba.h"

#include "core/Globali.h"
#include "print/preview/BlocchiReport.h"
#include "print/preview/BloccoAssociazione.h"
#include "print/preview/DatiAnteprima.h"
#include "print/preview/IntestazioneReport.h"
#include "print/shopreports/PaginaCruciverba.h"
#include "print/shopreports/TestiCruciverba.h"
#include "print/shopreports/VistaCruciverba.h"

namespace {

// Report start, the association tables and the title cell in the colour of font A.
void apertura(PaginaCruciverba &p, const DatiAnteprima &a, const QString &titolo)
{
    VPDocumento &vp = p.vp();
    const VistaCruciverba &c = p.cruciverba();
    vp.setStilePagina(VP::PaginaConRighe);
    vp.setTableBorder(VP::BordoGriglia);
    StampaIntestazione(vp, gIntestazioneTesto[size_t(a.ProfiloStampa)], p.tabelleIntere());
    StampaDatiProspetto(vp, a.ProfiloStampa);
    StampaAssociazioni(vp, p.tabelleIntere(), AssociazioneCruciverba(c));
    // The table opened here stays open until chiudiTabella, and the settings in between apply to
    // it. The title's size is relative: two above the document's current font.
    p.apriCella(titolo);
    vp.setTableCell(VP::Grassetto, true);
    vp.setTableCell(VP::DimensioneFont, vp.FontSize() + 2);
    vp.setTableCell(VP::ColoreTesto, qlonglong(a.Impostazioni.udtFontColorA));
    p.chiudiTabella();
}

// The share price in font A without borders, the cost table and the closing empty line.
void chiusura(PaginaCruciverba &p, const DatiAnteprima &a)
{
    VPDocumento &vp = p.vp();
    const VistaCruciverba &c = p.cruciverba();
    const ImpostazioniVP &i = a.Impostazioni;
    // Set before both tables of this function, so the cost table is borderless as well as the
    // price.
    vp.setTableBorder(VP::BordoNessuno);
    p.apriCella(ImportoCruciverba(c.CostoQuota()));
    // A profile stored without font A keeps the document's face and size, so the price still shows.
    if (!i.udtFontNameA.isEmpty())
        vp.setTableCell(VP::NomeFont, i.udtFontNameA);
    vp.setTableCell(VP::Grassetto, i.udtFontBoldA);
    vp.setTableCell(VP::Corsivo, i.udtFontItalicA);
    vp.setTableCell(VP::Sottolineato, i.udtFontUnderlineA);
    if (i.udtFontSizeA > 0)
        vp.setTableCell(VP::DimensioneFont, i.udtFontSizeA);
    vp.setTableCell(VP::Barrato, i.udtFontStrikethruA);
    vp.setTableCell(VP::ColoreTesto, qlonglong(i.udtFontColorA));
    p.chiudiTabella();

    p.apriTabella(1, 2, p.larghezza() / 2);
    vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    vp.setTableCell(VP::Grassetto, VP::cella(1, 2), true);
    vp.setTableCell(VP::Testo, VP::cella(1, 1), CostoSistemaProspetto(c));
    vp.setTableCell(VP::Testo, VP::cella(1, 2), QuoteProspetto(c));
    p.chiudiTabella(true, false);
    vp.Text(QStringLiteral("\r\n"));
    // Puts back the grid border that apertura had chosen, so what is printed next does not inherit
    // the borderless setting.
    vp.setTableBorder(VP::BordoGriglia);
}

} // namespace

void StampaProspettoCruciverba(DatiAnteprima &a, const VistaCruciverba &c)
{
    PaginaCruciverba p(a, c);
    p.controllaDisegno("StampaProspettoCruciverba");
    const float lato = LatoCellaProspetto(p.larghezza(), c.MaxNumeriRigaColonna(), c.Associazione());
    PaginaCruciverba::controllaLato(lato, "StampaProspettoCruciverba");
    VPDocumento &vp = a.vp;
    apertura(p, a, TitoloProspettoCruciverba(c));
    vp.setTextAlign(VP::CentroBasso);
    // The digits are sized for 32 less than the cell side, which leaves a margin inside the cell:
    // a side of 400 gives them 368.
    const int dimensione = p.dimensioneNumeri(double(lato) - 32);
    vp.setCurrentY(vp.CurrentY() + 50);
    p.griglia(lato, dimensione, a.Impostazioni.udtColorA);
    vp.setCurrentY(vp.CurrentY() + 100);

    p.apriCella(SottosistemiProspetto(c));
    vp.setTableCell(VP::Allineamento, VP::SinistraBasso);
    vp.setTableCell(VP::Grassetto, true);
    vp.setTableCell(VP::DimensioneFont, vp.FontSize());
    p.chiudiTabella();
    chiusura(p, a);
}

void StampaProspettoFigura(DatiAnteprima &a, const VistaCruciverba &c)
{
    PaginaCruciverba p(a, c);
    p.controllaDisegno("StampaProspettoFigura");
    // The figure's layout is asked for first because the box side depends on its number of rows as
    // well as on the page width. The callback turns a cell index into the number placed there.
    const TabellaFigura righe = RigheFigura(c.Figura(), [&c](int cella) { return c.Numeri(cella, 1); });
    VPDocumento &vp = a.vp;
    const float lato = LatoCasellaProspetto(p.larghezza(), c.MaxNumeriRigaColonna(),
                                            vp.FondoCorpo() - vp.InizioCorpo(), int(righe.size()));
    PaginaCruciverba::controllaLato(lato, "StampaProspettoFigura");
    apertura(p, a, TitoloProspettoFigura(c));
    vp.setCurrentY(vp.CurrentY() + 50);
    const long riempimento = c.Figura() == 2 ? 0xF0F0F0 : 0xFFFFFF;
    const double y0 = p.figura(righe, vp.CurrentY(), lato, riempimento);
    // Moves below the boxes, counting 50 of spacing for each row and 50 more at the end: from y0 =
    // 1000, five rows of side 400 end at 1000 + 5 * 450 + 50 = 3300.
    vp.setCurrentY(y0 + double(righe.size()) * (double(lato) + 50) + 50);
    vp.setCurrentX(vp.MarginLeft());

    // The first number of the first row, or 0 for an empty layout; RigheProspettoFigura prints it
    // only when the document has a fixed number.
    const int32_t primo = righe.empty() || righe.front().empty() ? 0 : righe.front().front();
    p.apriCella(RigheProspettoFigura(c, int(righe.size()), primo));
    vp.setTableCell(VP::DimensioneFont, vp.FontSize());
    vp.setTableCell(VP::Grassetto, false);
    p.chiudiTabella(false);
    chiusura(p, a);
}
