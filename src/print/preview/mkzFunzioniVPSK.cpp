/*
 * Copies print settings between a VPDocumento and an ImpostazioniVPSK record.
 * VPLeggiImpostazioniSK takes them out of a document and VPApplicaImpostazioniSK puts them back,
 * both using SDescrizione as the document's own font. The defaults come from reading a freshly
 * built document the same way and then filling the other text blocks.
 */
#include "core/Arrotonda.h"
#include "print/preview/mkzFunzioniVP.h"

void VPLeggiImpostazioniPredefiniteSK(ImpostazioniVPSK &record)
{
    const VPDocumento nuovo;
    VPLeggiImpostazioniSK(nuovo, record);
    // VPLeggiImpostazioniSK sets SDescrizione alone among the text blocks, so this one is filled
    // here from the same new document.
    BloccoTestoSK &b = record.BDescrizione;
    b.FontName = nuovo.FontName();
    // When the conversion yields no value the size already in the record stays, so the record must
    // hold usable values on entry.
    b.FontSize = ArrotondaPariInt32(nuovo.FontSize()).value_or(b.FontSize);
    b.FontBold = nuovo.FontBold();
    b.FontItalic = nuovo.FontItalic();
    b.FontUnderline = nuovo.FontUnderline();
    b.FontStrikethru = nuovo.FontStrikethru();
    b.FontColor = int32_t(nuovo.TextColor());
    // These four take the font name alone; their size, style and colour stay as the caller had
    // them.
    for (BloccoTestoSK *blocco :
         {&record.BPrezzo, &record.CPrezzo, &record.CDescrizione2, &record.CDescrizione})
        blocco->FontName = nuovo.FontName();
}

void VPApplicaImpostazioniSK(VPDocumento &vp, const ImpostazioniVPSK &r)
{
    vp.setDevice(r.Device);
    vp.setPaperBin(r.PaperBin);
    vp.setOrientation(r.Orientation);
    vp.setBrushColor(r.BrushColor);
    vp.setPenColor(r.PenColor);
    vp.setTextColor(r.SDescrizione.FontColor);
    vp.setFontName(r.SDescrizione.FontName);
    vp.setFontSize(float(r.SDescrizione.FontSize));
    vp.setFontBold(r.SDescrizione.FontBold);
    vp.setFontItalic(r.SDescrizione.FontItalic);
    vp.setFontUnderline(r.SDescrizione.FontUnderline);
    vp.setFontStrikethru(r.SDescrizione.FontStrikethru);
    vp.setMarginTop(r.MargineAlto);
    vp.setMarginLeft(r.MargineSinistro);
    // Right and bottom margins are forced to 0 and are not read back by VPLeggiImpostazioniSK, so
    // reading and applying does not preserve them.
    vp.setMarginRight(0);
    vp.setMarginBottom(0);
}

void VPLeggiImpostazioniSK(const VPDocumento &vp, ImpostazioniVPSK &r)
{
    r.Device = vp.DeviceChiesto();
    r.PaperBin = vp.PaperBin();
    r.Orientation = vp.Orientation();
    r.BrushColor = int32_t(vp.BrushColor());
    r.PenColor = int32_t(vp.PenColor());
    r.MargineAlto = ArrotondaPariInt32(vp.MarginiImpostati().top()).value_or(r.MargineAlto);
    r.MargineSinistro = ArrotondaPariInt32(vp.MarginiImpostati().left()).value_or(r.MargineSinistro);
    BloccoTestoSK &s = r.SDescrizione;
    s.FontName = vp.FontName();
    s.FontSize = ArrotondaPariInt32(vp.FontSize()).value_or(s.FontSize);
    s.FontBold = vp.FontBold();
    s.FontItalic = vp.FontItalic();
    s.FontUnderline = vp.FontUnderline();
    s.FontStrikethru = vp.FontStrikethru();
    s.FontColor = int32_t(vp.TextColor());
}

void VPCopiaImpostazioniSK(const ImpostazioniVPSK &sorgente, ImpostazioniVPSK &destinazione)
{
    destinazione = sorgente;
}
