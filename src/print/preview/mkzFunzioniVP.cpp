/*
 * Moves page settings between a record and a print document, in both directions, and starts a new
 * page for a table that would not fit. The two copying functions mirror each other field by field,
 * so a setting added to one belongs in the other too. The defaults are not listed here: they are
 * read from a newly built document by the same path.
 */
#include "print/preview/mkzFunzioniVP.h"

#include "core/Arrotonda.h"

#include <QPageSize>

static_assert(ImpostazioniVP::CartaA4 == int32_t(QPageSize::A4), "a page record is on A4 until set");

void VPLeggiImpostazioniPredefinite(ImpostazioniVP &record)
{
    const VPDocumento nuovo;
    VPLeggiImpostazioni(nuovo, record);
}

void VPApplicaImpostazioni(VPDocumento &vp, const ImpostazioniVP &r)
{
    // The printer goes before the bin and the paper, which depend on what a printer offers.
    vp.setDevice(r.Device);
    vp.setPaperBin(r.PaperBin);
    vp.setPaperSize(r.PaperSize);
    vp.setOrientation(r.Orientation);
    vp.setMarginBottom(r.MarginBottom);
    vp.setMarginLeft(r.MarginLeft);
    vp.setMarginRight(r.MarginRight);
    vp.setMarginTop(r.MarginTop);
    vp.setBrushColor(r.BrushColor);
    vp.setFontName(r.FontName);
    vp.setFontSize(float(r.FontSize));
    vp.setFontBold(r.FontBold);
    vp.setFontItalic(r.FontItalic);
    vp.setFontUnderline(r.FontUnderline);
    vp.setFontStrikethru(r.FontStrikethru);
    vp.setHdrColor(r.HdrColor);
    vp.setHdrFontName(r.HdrFontName);
    vp.setHdrFontSize(float(r.HdrFontSize));
    vp.setHdrFontBold(r.HdrFontBold);
    vp.setHdrFontItalic(r.HdrFontItalic);
    vp.setHdrFontUnderline(r.HdrFontUnderline);
    vp.setHdrFontStrikethru(r.HdrFontStrikethru);
    vp.setPenColor(r.PenColor);
    vp.setTextColor(r.TextColor);
}

void VPLeggiImpostazioni(const VPDocumento &vp, ImpostazioniVP &r)
{
    r.Device = vp.DeviceChiesto();
    r.PaperBin = vp.PaperBin();
    r.PaperSize = vp.PaperSize();
    r.Orientation = vp.Orientation();
    const QMarginsF margini = vp.MarginiImpostati();
    // Where the rounding gives no value, the record keeps the one it had.
    r.MarginBottom = ArrotondaPariInt32(margini.bottom()).value_or(r.MarginBottom);
    r.MarginLeft = ArrotondaPariInt32(margini.left()).value_or(r.MarginLeft);
    r.MarginRight = ArrotondaPariInt32(margini.right()).value_or(r.MarginRight);
    r.MarginTop = ArrotondaPariInt32(margini.top()).value_or(r.MarginTop);
    r.BrushColor = int32_t(vp.BrushColor());
    r.FontName = vp.FontName();
    // Halves go to the even number: 10.5 points are stored as 10, 11.5 as 12.
    r.FontSize = ArrotondaPariInt32(vp.FontSize()).value_or(r.FontSize);
    r.FontBold = vp.FontBold();
    r.FontItalic = vp.FontItalic();
    r.FontUnderline = vp.FontUnderline();
    r.FontStrikethru = vp.FontStrikethru();
    r.HdrColor = int32_t(vp.HdrColor());
    r.HdrFontName = vp.HdrFontName();
    r.HdrFontSize = ArrotondaPariInt32(vp.HdrFontSize()).value_or(r.HdrFontSize);
    r.HdrFontBold = vp.HdrFontBold();
    r.HdrFontItalic = vp.HdrFontItalic();
    r.HdrFontUnderline = vp.HdrFontUnderline();
    r.HdrFontStrikethru = vp.HdrFontStrikethru();
    r.PenColor = int32_t(vp.PenColor());
    r.TextColor = int32_t(vp.TextColor());
}

void VPCopiaImpostazioni(const ImpostazioniVP &sorgente, ImpostazioniVP &destinazione)
{
    // The whole record is copied, with the table styles that a passage through a document leaves
    // alone.
    destinazione = sorgente;
}

void VPControllaFinePagina(VPDocumento &vp, bool intere)
{
    if (!intere)
        return;
    // Each row's height, rows counted from 1, is added to the current position: from 14000, three
    // rows of 400 end at 15200, past a bottom of 15000, so a page is started. A table ending
    // exactly on the bottom stays.
    float y = float(vp.CurrentY());
    const int righe = vp.TableCell(VP::Righe).toInt();
    for (int r = 1; r <= righe; ++r)
        y += vp.TableCell(VP::AltezzaRiga, VP::riga(r)).toFloat();
    if (y > vp.FondoCorpo())
        vp.NewPage();
}
