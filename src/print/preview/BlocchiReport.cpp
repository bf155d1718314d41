/*
 * Opens a report, prints its heading box, closes its tables and builds two column listings from
 * those steps. Both listings check the profile, call ApriReport for the page style, title and
 * heading box, then pass the column file on to be tabulated. The profile number indexes the global
 * settings, so it is checked before they are read.
 */
#include "print/preview/BlocchiReport.h"

#include "core/Globali.h"
#include "print/preview/IntestazioneReport.h"
#include "print/preview/Tabulato.h"
#include "print/preview/mkzFunzioniVP.h"

namespace {

bool profiloValido(int32_t p)
{
    // Both 0 and 6 are refused; a negative number would become a huge index once cast to size_t.
    return p >= 1 && p <= 5;
}

} // namespace

void ApriReport(VPDocumento &vp, int32_t p)
{
    if (!profiloValido(p))
        return;
    vp.setStilePagina(VP::PaginaConRighe);
    vp.setTableBorder(VP::BordoGriglia);
    StampaIntestazione(vp, gIntestazioneTesto[size_t(p)], gTabelleIntere[size_t(p)]);
    StampaDatiProspetto(vp, p);
}

void ChiudiTabellaReport(VPDocumento &vp, bool tabelleIntere, bool controllaFinePagina, bool spazioDopo)
{
    // Runs before EndTable, while the row heights of the open table can still be read.
    if (controllaFinePagina)
        VPControllaFinePagina(vp, tabelleIntere);
    vp.EndTable();
    vp.setTableBorder(VP::BordoGriglia);
    if (spazioDopo)
        vp.setCurrentY(vp.CurrentY() + 50);
}

void StampaDatiProspetto(VPDocumento &vp, int32_t profilo)
{
    // The range test comes first, so the array is not read with a bad index.
    if (!profiloValido(profilo) || !gDatiProspetto[size_t(profilo)])
        return;
    vp.setCurrentY(vp.CurrentY() + 50);
    vp.setTableBorder(VP::BordoCornice);
    // A blank third line counts as absent: the table gets 2 rows and ultima is 2, so righe(2, 2)
    // styles the second row alone.
    const bool terza = !gDatiPersonali[3].trimmed().isEmpty();
    vp.StartTable();
    vp.setTableCell(VP::Colonne, 1);
    vp.setTableCell(VP::Righe, terza ? 3 : 2);
    vp.setTableCell(VP::LarghezzaColonna, vp.LarghezzaStampabile());
    vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    vp.setTableCell(VP::Grassetto, VP::riga(1), true);
    vp.setTableCell(VP::DimensioneFont, VP::riga(1), vp.FontSize() + 2);
    vp.setTableCell(VP::Testo, VP::cella(1, 1), gDatiPersonali[1]);
    const int ultima = terza ? 3 : 2;
    vp.setTableCell(VP::Corsivo, VP::righe(2, ultima), true);
    vp.setTableCell(VP::DimensioneFont, VP::righe(2, ultima), vp.FontSize() - 1);
    vp.setTableCell(VP::Testo, VP::cella(2, 1), gDatiPersonali[2]);
    if (terza)
        vp.setTableCell(VP::Testo, VP::cella(3, 1), gDatiPersonali[3]);
    VPControllaFinePagina(vp, gTabelleIntere[size_t(profilo)]);
    vp.EndTable();
    vp.setTableBorder(VP::BordoGriglia);
    vp.setCurrentY(vp.CurrentY() + 50);
}

void StampaColonneSistema(DatiAnteprima &a)
{
    const int32_t p = a.ProfiloStampa;
    if (!profiloValido(p))
        return;
    ApriReport(a.vp, p);
    StampaTabulato(a.NomeFile, a.vp, gColonnePerSchedina[size_t(p)], gSchedinaPerRiga[size_t(p)],
                   float(gImpostazioniVP[size_t(p)].FontSize - 4), gTabelleStile[size_t(p)],
                   gTabelleIntere[size_t(p)]);
}

void StampaColonneCruciverba(DatiAnteprima &a)
{
    const int32_t p = a.ProfiloStampa;
    // ApriReport returns silently on a bad profile, so this check is what keeps the lookups below
    // in range.
    if (!profiloValido(p))
        return;
    ApriReport(a.vp, p);
    StampaTabulatoCruciverba(a.CruciverbaNumerone, a.NomeFile, a.vp, gColonnePerSchedina[size_t(p)],
                             gSchedinaPerRiga[size_t(p)], float(gImpostazioniVP[size_t(p)].FontSize - 4),
                             gTabelleStile[size_t(p)], gTabelleIntere[size_t(p)]);
}
