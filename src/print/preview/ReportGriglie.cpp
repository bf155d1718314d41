/*
 * Prints tables from the preview's Griglia, copying cell texts without computing anything. Both
 * entry points open the report first, then describe a table between StartTable and EndTable. They
 * differ in where the headings come from: StampaGriglia takes them from row 0 of the grid, whereas
 * StampaElencoMatrici writes its own and treats every grid row as data.
 */
#include "print/preview/ReportGriglie.h"

#include "print/preview/BlocchiReport.h"

void StampaGriglia(DatiAnteprima &a)
{
    VPDocumento &vp = a.vp;
    const GrigliaStampa &g = a.Griglia;
    const float f = vp.FontSize();
    const double w = vp.LarghezzaStampabile();
    ApriReport(vp, a.ProfiloStampa);

    // The title is a one-cell table without a border; the grid border is set below, before the
    // data table starts.
    vp.setTableBorder(VP::BordoNessuno);
    vp.StartTable();
    vp.setTableCell(VP::Righe, 1);
    vp.setTableCell(VP::Colonne, 1);
    vp.setTableCell(VP::LarghezzaColonna, w);
    vp.setTableCell(VP::DimensioneFont, f + 2);
    vp.setTableCell(VP::Grassetto, true);
    vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    vp.setTableCell(VP::Testo, VP::cella(1, 1), g.Tag);
    vp.EndTable();
    vp.setCurrentY(vp.CurrentY() + 50);

    vp.setTableBorder(VP::BordoGriglia);
    const int righe = g.Rows();
    const int colonne = g.Cols();
    vp.StartTable();
    vp.setTableCell(VP::Righe, righe);
    vp.setTableCell(VP::Colonne, colonne);
    vp.setTableCell(VP::RigheIntestazione, 1);
    // A grid without columns would divide by zero here.
    if (colonne > 0)
        vp.setTableCell(VP::LarghezzaColonna, w / colonne);
    vp.setTableCell(VP::DimensioneFont, f - 2);
    vp.setTableCell(VP::Allineamento, VP::DestraBasso);
    // An empty grid has no first row to style.
    if (righe > 0) {
        vp.setTableCell(VP::Grassetto, VP::riga(1), true);
        vp.setTableCell(VP::Allineamento, VP::riga(1), VP::CentroBasso);
        vp.setTableCell(VP::ColoreSfondo, VP::riga(1), qint64(a.Impostazioni.udtColorA));
    }
    // With only the heading row, a range from row 2 to righe would run backwards.
    if (righe > 1) {
        vp.setTableCell(VP::Allineamento, VP::celle(2, 1, righe, 1), VP::CentroBasso);
        // The pair texts line up with the pair numbers.
        if (g.TextMatrix(0, 1) == QLatin1String("AMBO"))
            vp.setTableCell(VP::Allineamento, VP::celle(2, 2, righe, 2), VP::CentroBasso);
    }
    // Table cells count from 1 and grid cells from 0, so cell (1, 1) shows TextMatrix(0, 0), the
    // first heading.
    for (int r = 1; r <= righe; ++r)
        for (int c = 1; c <= colonne; ++c)
            vp.setTableCell(VP::Testo, VP::cella(r, c), g.TextMatrix(r - 1, c - 1));
    vp.EndTable();
}

void StampaElencoMatrici(DatiAnteprima &a)
{
    VPDocumento &vp = a.vp;
    const GrigliaStampa &g = a.Griglia;
    const float f = vp.FontSize();
    const double w = vp.LarghezzaStampabile();
    ApriReport(vp, a.ProfiloStampa);

    vp.setTableBorder(VP::BordoGriglia);
    // One row more than the grid, for the headings: three matrices make four rows, and an empty
    // grid prints the headings alone.
    const int righe = g.Rows() + 1;
    vp.StartTable();
    vp.setTableCell(VP::Righe, righe);
    vp.setTableCell(VP::Colonne, 2);
    vp.setTableCell(VP::RigheIntestazione, 1);
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(1), w / 10 * 8.5);
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(2), w / 10 * 1.5);
    vp.setTableCell(VP::DimensioneFont, f - 3);
    vp.setTableCell(VP::Allineamento, VP::colonna(1), VP::SinistraBasso);
    vp.setTableCell(VP::Allineamento, VP::colonna(2), VP::DestraBasso);
    vp.setTableCell(VP::DimensioneFont, VP::riga(1), f - 2);
    vp.setTableCell(VP::Grassetto, VP::riga(1), true);
    vp.setTableCell(VP::Allineamento, VP::riga(1), VP::CentroBasso);
    vp.setTableCell(VP::ColoreSfondo, VP::riga(1), qint64(a.Impostazioni.udtColorA));
    vp.setTableCell(VP::Testo, VP::cella(1, 1), QStringLiteral("MATRICE"));
    vp.setTableCell(VP::Testo, VP::cella(1, 2), QStringLiteral("COLONNE"));
    // Grid row r - 1 goes to table row r + 1: the first matrix, grid row 0, prints in row 2.
    for (int r = 1; r <= g.Rows(); ++r) {
        vp.setTableCell(VP::Testo, VP::cella(r + 1, 1), g.TextMatrix(r - 1, 0));
        vp.setTableCell(VP::Testo, VP::cella(r + 1, 2), g.TextMatrix(r - 1, 1));
    }
    vp.EndTable();
}
