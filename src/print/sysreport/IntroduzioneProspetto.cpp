/*
 * Prints the opening of the report as a fixed run of tables, each written at the point where the
 * previous one ended. The page style and the grid border are set first, because the tables that
 * follow start without choosing a border. The values come from the context and from the text
 * helpers, and each local helper builds and closes one block of its own.
 */
#include "print/sysreport/IntroduzioneProspetto.h"

#include "core/Globali.h"
#include "core/NomiNumeri.h"
#include "model/clsSistema.h"
#include "print/preview/BlocchiReport.h"
#include "print/preview/BloccoAssociazione.h"
#include "print/preview/IntestazioneReport.h"
#include "print/sysreport/ContestoProspetto.h"
#include "print/sysreport/TestiProspetto.h"

namespace {

// The values in braces are matched by position, so their order must follow what StampaAssociazioni
// expects.
void associazioni(ContestoProspetto &c)
{
    const clsSistema &s = c.sistema();
    StampaAssociazioni(
        c.vp(), c.tabelleIntere(),
        {s.Zodiaco(), s.ZodiacoImmagineLeft(), s.ZodiacoImmagineRight(), s.Umore(), s.Mercante()});
}

void commento(ContestoProspetto &c)
{
    // An empty comment prints no table at all, so it leaves no blank row or extra space.
    if (c.sistema().Commento().isEmpty())
        return;
    VPDocumento &vp = c.vp();
    vp.StartTable();
    vp.setTableCell(VP::Colonne, 1);
    vp.setTableCell(VP::Righe, 1);
    vp.setTableCell(VP::LarghezzaColonna, c.larghezza());
    vp.setTableCell(VP::Allineamento, VP::SinistraBasso);
    vp.setTableCell(VP::DimensioneFont, c.dimensione());
    vp.setTableCell(VP::Corsivo, true);
    vp.setTableCell(VP::Testo, VP::cella(1, 1), c.sistema().Commento());
    c.chiudiTabella(true);
}

void costi(ContestoProspetto &c)
{
    const clsSistema &s = c.sistema();
    VPDocumento &vp = c.vp();
    vp.StartTable();
    vp.setTableCell(VP::Colonne, 2);
    vp.setTableCell(VP::Righe, 2);
    // The description takes the whole left side by spanning both rows, with the two cost texts
    // stacked on its right. The widths, 5.5 and 4.5 tenths, add up to the full page.
    vp.setTableCell(VP::SpanRighe, VP::cella(1, 1), 2);
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(1), c.larghezza() / 10 * 5.5);
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(2), c.larghezza() / 10 * 4.5);
    vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    // This must follow the general alignment above, which would otherwise centre the description
    // too.
    vp.setTableCell(VP::Allineamento, VP::cella(1, 1), VP::SinistraBasso);
    vp.setTableCell(VP::ColoreSfondo, VP::cella(2, 2), qlonglong(c.coloreA()));
    vp.setTableCell(VP::Grassetto, VP::cella(2, 2), true);
    vp.setTableCell(VP::DimensioneFont, VP::cella(2, 2), c.dimensione() + 4);
    vp.setTableCell(VP::Testo, VP::cella(1, 2), TestoCostoSistema(s));
    vp.setTableCell(VP::Testo, VP::cella(2, 2), TestoCostoQuota(s));
    vp.setTableCell(VP::Testo, VP::cella(1, 1), DescrizioneSistema(s));
    c.chiudiTabella(true);
}

void numeriInGioco(ContestoProspetto &c)
{
    VPDocumento &vp = c.vp();
    vp.StartTable();
    vp.setTableCell(VP::Colonne, 1);
    vp.setTableCell(VP::Righe, 2);
    vp.setTableCell(VP::LarghezzaColonna, c.larghezza());
    vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    // Only the numbers are set bold; the heading row keeps the current weight.
    vp.setTableCell(VP::Grassetto, VP::riga(2), true);
    vp.setTableCell(VP::Testo, VP::cella(1, 1), QStringLiteral("NUMERI IN GIOCO"));
    vp.setTableCell(VP::Testo, VP::cella(2, 1), NumeriInGioco(c.sistema()));
    c.chiudiTabella(true);
}

} // namespace

void StampaIntroduzioneProspetto(ContestoProspetto &c)
{
    VPDocumento &vp = c.vp();
    const int32_t p = c.profilo();
    // An invalid profile still prints the introduction: the test short-circuits before the array
    // is read, and the heading is asked for with false.
    const bool profiloValido = p >= 1 && p < int32_t(gIntestazioneTesto.size());
    vp.setStilePagina(VP::PaginaConRighe);
    vp.setTableBorder(VP::BordoGriglia);
    StampaIntestazione(vp, profiloValido && gIntestazioneTesto[size_t(p)], c.tabelleIntere());
    StampaDatiProspetto(vp, p);
    associazioni(c);
    commento(c);
    costi(c);
    c.tabellaTitolo(LineaVincite(c.sistema()), true);
    numeriInGioco(c);
}
