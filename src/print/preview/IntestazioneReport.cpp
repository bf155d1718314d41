#include "print/preview/IntestazioneReport.h"

#include "core/avvio/Versione.h"
#include "print/preview/mkzFunzioniVP.h"

namespace {
const QString ImmagineSinistra = QStringLiteral(":/print/101.svg");
const QString ImmagineDestra = QStringLiteral(":/print/102.svg");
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
    const double alto = vp.CurrentY();
    const double altezza = 1.69 * VP::TwipsPerCm;
    vp.DrawPicture(ImmagineSinistra, vp.CurrentX(), alto, 6.18 * VP::TwipsPerCm, altezza);
    vp.DrawPicture(ImmagineDestra, vp.PageWidth() - vp.MarginRight() - 6.42 * VP::TwipsPerCm, alto,
                   6.42 * VP::TwipsPerCm, altezza);
    vp.setCurrentY(alto + altezza);
}
