/*
 * Lays out results already held in the preview data: one draw, a list of winning columns, or a
 * sequence of texts. Each entry point opens the report and then builds its tables in page order;
 * the main calculation is the font size shared by the numbers of a draw. Missing values print as
 * empty cells rather than stopping the report.
 */
#include "print/preview/ReportSpoglio.h"

#include "print/preview/BlocchiReport.h"

namespace {

// The gap after a closed table; calling it twice gives a gap of 100.
void avanza(VPDocumento &vp)
{
    vp.setCurrentY(vp.CurrentY() + 50);
}

} // namespace

void StampaEstrazioni(DatiAnteprima &a)
{
    VPDocumento &vp = a.vp;
    const double f = vp.FontSize();
    ApriReport(vp, a.ProfiloStampa);
    const double w = vp.LarghezzaStampabile();

    vp.StartTable();
    vp.setTableCell(VP::Colonne, 1);
    vp.setTableCell(VP::Righe, 1);
    vp.setTableCell(VP::LarghezzaColonna, w);
    vp.setTableCell(VP::DimensioneFont, f + 4);
    vp.setTableCell(VP::Grassetto, true);
    vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    vp.setTableCell(VP::Testo, VP::cella(1, 1), a.Testo);
    vp.EndTable();
    avanza(vp);

    // With no draw, eleven empty texts keep the indices below valid and the report prints empty
    // cells.
    const bool conNumeri = !a.Tabella.vuota();
    QStringList numeri;
    for (int k = 1; k <= 11; ++k)
        numeri.append(conNumeri ? QString::number(a.Tabella(0, k)) : QString());
    // Every number at one size: the one at which the widest fits its cell, so that on a narrow page the
    // two-digit numbers are not printed smaller than the others.
    VPStileFont grande = vp.font();
    grande.dimensione = float(f + 10);
    grande.grassetto = true;
    VPMetriche metriche;
    // Joining with blanks makes each number a word of its own, measured against one cell's width
    // less its left and right margins.
    const double dimensione = stileSenzaParoleSpezzate(metriche, grande, numeri.join(QLatin1Char(' ')),
                                                       w / 11 - 2 * VPTabella::MargineOrizzontale)
                                  .dimensione;

    vp.setTableBorder(VP::BordoGriglia);
    vp.StartTable();
    vp.setTableCell(VP::Colonne, 10);
    vp.setTableCell(VP::Righe, 1);
    // Must match the width measured above and be set before the row height, which reads it back.
    // Ten cells of an eleventh leave one eleventh of the width free.
    vp.setTableCell(VP::LarghezzaColonna, w / 11);
    vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    // Square cells at any paper width.
    vp.setTableCell(VP::AltezzaRiga, vp.TableCell(VP::LarghezzaColonna, VP::cella(1, 1)));
    vp.setTableCell(VP::DimensioneFont, dimensione);
    vp.setTableCell(VP::Grassetto, true);
    for (int k = 1; k <= 10; ++k)
        vp.setTableCell(VP::Testo, VP::cella(1, k), numeri[k - 1]);
    vp.EndTable();
    avanza(vp);
    avanza(vp);

    vp.setTableBorder(VP::BordoNessuno);
    vp.StartTable();
    vp.setTableCell(VP::Colonne, 2);
    vp.setTableCell(VP::Righe, 1);
    // The label is right-aligned up to three fifths of the width and the number left-aligned from
    // there, so the two meet.
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(1), w / 5 * 3);
    vp.setTableCell(VP::Allineamento, VP::colonna(1), VP::DestraBasso);
    vp.setTableCell(VP::Testo, VP::cella(1, 1), QStringLiteral("Numerone : "));
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(2), w / 5 * 2);
    vp.setTableCell(VP::Allineamento, VP::colonna(2), VP::SinistraBasso);
    vp.setTableCell(VP::Grassetto, VP::colonna(2), true);
    vp.setTableCell(VP::Testo, VP::cella(1, 2), numeri[10]);
    vp.setTableCell(VP::DimensioneFont, dimensione);
    vp.EndTable();
}

void StampaSpoglio(DatiAnteprima &a)
{
    VPDocumento &vp = a.vp;
    ApriReport(vp, a.ProfiloStampa);
    const ListaStampa &lista = a.Lista;
    vp.StartTable();
    vp.setTableCell(VP::Colonne, 6);
    // The extra row holds the headings, which print alone when the list is empty; entry 0
    // therefore goes to row 2.
    vp.setTableCell(VP::Righe, int(lista.voci.size()) + 1);
    vp.setTableCell(VP::RigheIntestazione, 1);
    vp.setTableCell(VP::LarghezzaColonna, vp.LarghezzaStampabile() / 6);
    vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    vp.setTableCell(VP::Grassetto, VP::riga(1), true);
    vp.setTableCell(VP::ColoreSfondo, VP::riga(1), qlonglong(a.Impostazioni.udtColorA));
    vp.setTableCell(VP::Allineamento, VP::riga(1), VP::CentroBasso);
    // value() gives an empty text for a missing heading, so a short list leaves a blank cell.
    for (int c = 1; c <= 6; ++c)
        vp.setTableCell(VP::Testo, VP::cella(1, c), lista.intestazioni.value(c - 1));
    for (int r = 0; r < lista.voci.size(); ++r)
        for (int c = 1; c <= 6; ++c)
            vp.setTableCell(VP::Testo, VP::cella(r + 2, c), lista.voci[r].value(c - 1));
    vp.EndTable();
}

void StampaSpoglioGlobale(DatiAnteprima &a)
{
    VPDocumento &vp = a.vp;
    ApriReport(vp, a.ProfiloStampa);
    vp.StartTable();
    vp.setTableCell(VP::Colonne, 1);
    vp.setTableCell(VP::Righe, int(a.DatiSpoglio.size()));
    vp.setTableCell(VP::LarghezzaColonna, vp.LarghezzaStampabile());
    vp.setTableCell(VP::Allineamento, VP::SinistraAlto);
    // No heading row here, so text b goes to row b + 1.
    for (int b = 0; b < a.DatiSpoglio.size(); ++b)
        vp.setTableCell(VP::Testo, VP::cella(b + 1, 1), a.DatiSpoglio[b]);
    vp.EndTable();
}
