#include "print/preview/IntestazioneReport.h"

#include "core/avvio/Versione.h"
#include "print/preview/mkzFunzioniVP.h"

#include <algorithm>

namespace {
const QString ImmagineSinistra = QStringLiteral(":/print/101.svg");
const QString ImmagineDestra = QStringLiteral(":/print/102.svg");
const double LarghezzaSinistra = 6.18 * VP::TwipsPerCm;
const double LarghezzaDestra = 6.42 * VP::TwipsPerCm;
const double AltezzaImmagini = 1.69 * VP::TwipsPerCm;
// The least room left between the two pictures.
constexpr double DistanzaImmagini = 240;
} // namespace

void StampaIntestazione(VPDocumento &vp, bool testo, bool intere)
{
    if (testo) {
        vp.setTableBorder(VP::BordoNessuno);
        vp.StartTable();
        vp.setTableCell(VP::Colonne, 1);
        vp.setTableCell(VP::Righe, 1);
        vp.setTableCell(VP::LarghezzaColonna, vp.LarghezzaStampabile());
        vp.setTableCell(VP::Allineamento, VP::CentroBasso);
        vp.setTableCell(VP::Grassetto, true);
        vp.setTableCell(VP::DimensioneFont, vp.FontSize() + 15);
        vp.setTableCell(VP::Testo, VP::cella(1, 1), nomeProdotto());
        VPControllaFinePagina(vp, intere);
        vp.EndTable();
        vp.setTableBorder(VP::BordoGriglia);
        return;
    }
    // Side by side at their own size, the second against the right margin; a paper too narrow
    // for both shrinks them alike, so that neither runs under the other.
    const double sinistra = vp.CurrentX(), destra = vp.PageWidth() - vp.MarginRight();
    const double scala =
        std::clamp((destra - sinistra - DistanzaImmagini) / (LarghezzaSinistra + LarghezzaDestra), 0.0, 1.0);
    const double alto = vp.CurrentY(), altezza = AltezzaImmagini * scala;
    vp.DrawPicture(ImmagineSinistra, sinistra, alto, LarghezzaSinistra * scala, altezza);
    vp.DrawPicture(ImmagineDestra, destra - LarghezzaDestra * scala, alto, LarghezzaDestra * scala, altezza);
    vp.setCurrentY(alto + altezza);
}
