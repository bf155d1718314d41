/*
 * Prints the customer coupons of a crossword or figure system, one page for each share. Both entry
 * points go through perOgniCedola, which checks the layout once and then runs opening, body and
 * footer for every share, with the body passed in as a function. One PaginaCruciverba serves the
 * whole run, so the number size it has measured is reused from coupon to coupon. The bodies work
 * downwards from the document's current position, so the order of the steps decides where things
 * land.
 */
#include "print/shopreports/CedoleCruciverba.h"

#include "core/Globali.h"
#include "print/document/VPFont.h"
#include "print/preview/BlocchiReport.h"
#include "print/preview/DatiAnteprima.h"
#include "print/shopreports/PaginaCruciverba.h"
#include "print/shopreports/TestiCruciverba.h"
#include "print/shopreports/VistaCruciverba.h"

#include <functional>

namespace {

// The opening of coupon q: a new page from the second on, no page rules, the heading box.
void apertura(PaginaCruciverba &p, int32_t profilo, int32_t cedola)
{
    VPDocumento &vp = p.vp();
    // The first coupon uses the page the document is already on; a new page here would leave that
    // one without a coupon.
    if (cedola > 1)
        vp.NewPage();
    vp.setStilePagina(VP::PaginaSemplice);
    vp.setTableBorder(VP::BordoGriglia);
    StampaDatiProspetto(vp, profilo);
    vp.setTableBorder(VP::BordoGriglia);
}

// The warning and the web site in small italics, then an empty line.
void piede(PaginaCruciverba &p)
{
    VPDocumento &vp = p.vp();
    vp.setTableBorder(VP::BordoNessuno);
    p.apriCella(gAvvisoPiePagina + QStringLiteral(" - ") + gSitoWeb);
    vp.setTableCell(VP::Grassetto, false);
    vp.setTableCell(VP::Corsivo, true);
    // Relative to the document's font: at size 10 the footer prints at 6.
    vp.setTableCell(VP::DimensioneFont, vp.FontSize() - 4);
    p.chiudiTabella(true, false);
    vp.Text(QStringLiteral("\r\n"));
    vp.setTableBorder(VP::BordoGriglia);
}

// The layout check comes before the loop, so a system that cannot be drawn throws before any
// coupon is started, and does so even when there are no shares.
void perOgniCedola(DatiAnteprima &a, const VistaCruciverba &c,
                   const std::function<void(PaginaCruciverba &, int32_t)> &corpo)
{
    PaginaCruciverba p(a, c);
    p.controllaDisegno(c.Figura() == 1 ? "StampaCedoleCruciverba" : "StampaCedoleFigura");
    for (int32_t q = 1; q <= c.Quote(); ++q) {
        apertura(p, a.ProfiloStampa, q);
        corpo(p, q);
        piede(p);
    }
}

// The lines of a text that fit in the height, wrapped to the width in the document's font.
QString righeCheEntrano(const VPDocumento &vp, const QString &testo, double larghezza, double altezza)
{
    // The width may come out zero or negative when the grid takes the whole page, so wrapping gets
    // at least 1.
    const VPMisureFont misure(vp.font());
    QStringList righe = misure.righe(testo, std::max(1.0, larghezza));
    const qsizetype entrano = misure.interlinea() > 0 ? qsizetype(altezza / misure.interlinea()) : 0;
    if (righe.size() > entrano)
        righe = righe.mid(0, std::max<qsizetype>(0, entrano));
    return righe.join(QLatin1Char('\n'));
}

// Title across the page, then the grid on the left with the text box beside it, both starting at
// y0.
void cedolaCruciverba(PaginaCruciverba &p, int32_t q)
{
    VPDocumento &vp = p.vp();
    const VistaCruciverba &c = p.cruciverba();
    p.apriCella(TitoloCedolaCruciverba(c));
    vp.setTableCell(VP::Grassetto, true);
    vp.setTableCell(VP::DimensioneFont, vp.FontSize() - 2);
    p.chiudiTabella(true, false);

    vp.setCurrentY(vp.CurrentY() + 50);
    vp.setTextAlign(VP::SinistraAlto);
    // Taken after the title and the gap, because the room down to the middle of the page is
    // measured from here.
    const double y0 = vp.CurrentY();
    const SpazioCedola spazio =
        SpazioCedolaCruciverba(p.larghezza(), vp.PageHeight(), y0, vp.TextHeight(QStringLiteral("Pp9WgG")),
                               c.MaxNumeriRigaColonna());
    // Must come before the grid: a long title can leave a side of zero or less.
    PaginaCruciverba::controllaLato(spazio.lato, "StampaCedoleCruciverba");
    // The 32 twips taken off the side keep the digits clear of the cell's edges. The grey fill
    // shows only on grids with diagonals.
    p.griglia(spazio.lato, p.dimensioneNumeri(double(spazio.lato) - 32), 0xD2D2D2);

    vp.setCurrentY(vp.CurrentY() + 50);
    const long penna = vp.PenColor();
    const long pennello = vp.BrushColor();
    // The box beside the grid is drawn with the text colour as pen and white as brush; the
    // previous values are put back after it.
    vp.setPenColor(vp.TextColor());
    vp.setBrushColor(0xFFFFFF);
    const bool grassetto = vp.FontBold();
    const float dimensione = vp.FontSize();
    // Weight and size must be set before righeCheEntrano runs, since it measures with the
    // document's current font.
    vp.setFontBold(false);
    vp.setFontSize(dimensione - 3);
    // Real columns are counted here, not the longest line: 10 columns of 300 twips plus the gap
    // put the text 3050 from the left margin.
    const double grigliaLarga = c.NumeriOrizzontale() * double(spazio.lato) + 50;
    const double larghezzaTesto = p.larghezza() - grigliaLarga;
    vp.TextBox(righeCheEntrano(vp, TestoCedolaCruciverba(c, q), larghezzaTesto, spazio.altezza),
               vp.MarginLeft() + grigliaLarga, y0, larghezzaTesto, spazio.altezza);
    vp.setPenColor(penna);
    vp.setBrushColor(pennello);
    vp.setFontBold(grassetto);
    vp.setFontSize(dimensione);
    vp.setCurrentX(vp.MarginLeft());
    // The footer goes 50 twips below the room reserved for the coupon, however tall the grid
    // turned out.
    vp.setCurrentY(y0 + spazio.altezza + 50);
}

// Title and contest in one table, the figure below it, then a table with the texts on the left and
// the share cost on the right.
void cedolaFigura(PaginaCruciverba &p, int32_t q, const TabellaFigura &righe)
{
    VPDocumento &vp = p.vp();
    const VistaCruciverba &c = p.cruciverba();
    const float f = vp.FontSize();
    p.apriTabella(2, 1, p.larghezza());
    vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    vp.setTableCell(VP::Grassetto, VP::riga(1), true);
    vp.setTableCell(VP::DimensioneFont, VP::riga(1), f);
    vp.setTableCell(VP::Grassetto, VP::riga(2), false);
    vp.setTableCell(VP::DimensioneFont, VP::riga(2), f - 2);
    vp.setTableCell(VP::Testo, VP::cella(1, 1), TitoloCedolaFigura(c));
    vp.setTableCell(VP::Testo, VP::cella(2, 1), ConcorsoCedola());
    p.chiudiTabella(true, false);

    vp.setCurrentY(vp.CurrentY() + 50);
    const SpazioCedola spazio =
        SpazioCedolaFigura(p.larghezza(), vp.PageHeight(), vp.CurrentY(),
                           vp.TextHeight(QStringLiteral("Pp9WgG")), c.MaxNumeriRigaColonna());
    PaginaCruciverba::controllaLato(spazio.lato, "StampaCedoleFigura");
    // The figure may have moved to a new page, so what follows is placed from the top it returns
    // and not from the one passed in.
    const double y0 = p.figura(righe, vp.CurrentY(), spazio.lato, 0xFFFFFF);
    // Each row takes its box and 50 twips: 3 rows with side 400 end 1350 below the top.
    vp.setCurrentY(y0 + double(righe.size()) * (double(spazio.lato) + 50));
    vp.setCurrentX(vp.MarginLeft());

    const double w = p.larghezza();
    p.apriTabella(3, 2, 1.7 * w / 3);
    // Both columns were opened at 1.7/3 of the width; narrowing the second to 1.3/3 makes the two
    // fill the page exactly.
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(2), 1.3 * w / 3);
    // The share cost spans all three rows, so column 2 has text in its first row only.
    vp.setTableCell(VP::SpanRighe, VP::cella(1, 2), 3);
    vp.setTableCell(VP::Allineamento, VP::colonna(1), VP::SinistraBasso);
    vp.setTableCell(VP::Grassetto, VP::colonna(1), false);
    vp.setTableCell(VP::DimensioneFont, VP::colonna(1), f - 2);
    vp.setTableCell(VP::Allineamento, VP::colonna(2), VP::CentroAlto);
    vp.setTableCell(VP::Grassetto, VP::colonna(2), true);
    vp.setTableCell(VP::DimensioneFont, VP::colonna(2), f - 1);
    // The figure's first number, or 0 when there is no row or the first row is empty.
    const int32_t primo = righe.empty() || righe.front().empty() ? 0 : righe.front().front();
    vp.setTableCell(VP::Testo, VP::cella(1, 1), CostoSistemaProspetto(c));
    vp.setTableCell(VP::Testo, VP::cella(2, 1), RigheCedolaFigura(c, int(righe.size()), primo));
    vp.setTableCell(VP::Testo, VP::cella(3, 1), NomeCedola(c, q));
    vp.setTableCell(VP::Testo, VP::cella(1, 2), QuotaCedolaFigura(c));
    p.chiudiTabella(false);
}

} // namespace

void StampaCedoleCruciverba(DatiAnteprima &a, const VistaCruciverba &c)
{
    perOgniCedola(a, c, [](PaginaCruciverba &p, int32_t q) { cedolaCruciverba(p, q); });
}

void StampaCedoleFigura(DatiAnteprima &a, const VistaCruciverba &c)
{
    // The numbers are read once for all coupons; the table outlives the loop, so the body can hold
    // it by reference.
    const TabellaFigura righe = RigheFigura(c.Figura(), [&c](int cella) { return c.Numeri(cella, 1); });
    perOgniCedola(a, c, [&righe](PaginaCruciverba &p, int32_t q) { cedolaFigura(p, q, righe); });
}
