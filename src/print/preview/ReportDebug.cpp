/*
 * Prints the diagnosis of one system against one draw. StampaDebugSistema opens the report, prints
 * the draw as a table, then has DiagnosiSistema do the checking and lays out its outcome: a single
 * message when the diagnosis stops early, otherwise title, forecast, lines and verdict. The table
 * helpers open and fill a table and leave its closing to chiudiTabella, so a new helper must end
 * with that call.
 */
#include "print/preview/ReportDebug.h"

#include "core/Globali.h"
#include "engine/diagnosi/DiagnosiSistema.h"
#include "print/preview/BlocchiReport.h"
#include "print/preview/mkzFunzioniVP.h"

namespace {

// Checks the range before indexing, so a profile outside 1 to 5, such as 0 or 6, yields false and
// never reaches gTabelleIntere.
bool tabelleIntere(int32_t profilo)
{
    return profilo >= 1 && profilo <= 5 && gTabelleIntere[std::size_t(profilo)];
}

void chiudiTabella(VPDocumento &vp, int32_t profilo)
{
    // The end-of-page check comes before EndTable, while the table is still open.
    VPControllaFinePagina(vp, tabelleIntere(profilo));
    vp.EndTable();
    vp.setCurrentY(vp.CurrentY() + 50);
}

// The label and the eleven values in the order given, the Numerone last: twelve columns, the
// label three fourteenths of the width.
void tabellaEstrazione(VPDocumento &vp, const std::array<int, 12> &estratti, int32_t profilo)
{
    const double w = vp.LarghezzaStampabile();
    vp.StartTable();
    vp.setTableCell(VP::Colonne, 12);
    vp.setTableCell(VP::Righe, 1);
    vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    vp.setTableCell(VP::DimensioneFont, vp.FontSize() - 2);
    vp.setTableCell(VP::Testo, VP::cella(1, 1), QStringLiteral("ESTRAZIONE"));
    vp.setTableCell(VP::Grassetto, true);
    // Every column first gets a fourteenth, then column 1 is widened: 3 + 11 = 14 parts fill the
    // printable width.
    vp.setTableCell(VP::LarghezzaColonna, w / 14);
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(1), 3 * w / 14);
    // Index 0 is skipped and each value sits one cell right of its index, past the label:
    // estratti[11] lands in cell 12.
    for (int i = 1; i <= 11; ++i)
        vp.setTableCell(VP::Testo, VP::cella(1, i + 1), QString::number(estratti[std::size_t(i)]));
    chiudiTabella(vp, profilo);
}

void tabellaTitolo(VPDocumento &vp, int32_t profilo)
{
    vp.StartTable();
    vp.setTableCell(VP::Colonne, 1);
    vp.setTableCell(VP::Righe, 1);
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(1), vp.LarghezzaStampabile());
    vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    vp.setTableCell(VP::DimensioneFont, vp.FontSize());
    vp.setTableCell(VP::Grassetto, true);
    vp.setTableCell(VP::Testo, VP::cella(1, 1), QStringLiteral("ANALISI PER L'OTTENIMENTO DEL 10"));
    chiudiTabella(vp, profilo);
}

void tabellaPronostico(VPDocumento &vp, const QString &testo, int32_t profilo)
{
    vp.StartTable();
    vp.setTableCell(VP::Colonne, 1);
    vp.setTableCell(VP::Righe, 1);
    vp.setTableCell(VP::LarghezzaColonna, vp.LarghezzaStampabile());
    vp.setTableCell(VP::Allineamento, VP::SinistraBasso);
    vp.setTableCell(VP::DimensioneFont, VP::cella(1, 1), vp.FontSize() - 2);
    vp.setTableCell(VP::Grassetto, VP::colonna(1), false);
    vp.setTableCell(VP::Testo, VP::cella(1, 1), testo);
    chiudiTabella(vp, profilo);
}

} // namespace

void StampaDebugSistema(DatiAnteprima &a)
{
    // Without a system nothing is changed, not even the page style.
    if (!a.Sistema)
        return;
    VPDocumento &vp = a.vp;
    const int32_t profilo = a.ProfiloStampa;
    vp.setStilePagina(VP::PaginaConRighe);
    vp.setTableBorder(VP::BordoGriglia);
    ApriReport(vp, profilo);
    // Printed before the diagnosis runs, so both early returns below still show the draw they
    // refer to.
    tabellaEstrazione(vp, a.Estratti, profilo);
    const EsitoDiagnosi esito = DiagnosiSistema(*a.Sistema, a.Estratti, a.StoricoDebug).esegui();
    if (esito.stato == EsitoDiagnosi::SoloDecine) {
        vp.Text(QLatin1String(DiagnosiSistema::SoloDecine));
        return;
    }
    if (esito.stato == EsitoDiagnosi::EstrattiNonValidi) {
        vp.Text(QStringLiteral("Estratti non validi! "));
        return;
    }
    tabellaTitolo(vp, profilo);
    tabellaPronostico(vp, esito.pronostico, profilo);
    // Each line stands on its own: the document's Text ends the line it writes.
    for (const QString &riga : esito.righe)
        vp.Text(riga);
    vp.Text(esito.verdetto);
    vp.setCurrentY(vp.CurrentY() + 100);
}
