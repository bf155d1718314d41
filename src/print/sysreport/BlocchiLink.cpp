/*
 * Prints the closing tables of the report through the shared context: the LINK boards in force,
 * the crosslink line and the listing of the system's columns. The board section reuses the filter
 * and recovery tables of the AND part, handing them the board number, and adds its own table of
 * exact conditions. No data passes between the sections except the document's current position, so
 * the order of the calls is the order on paper.
 */
#include "print/sysreport/BlocchiLink.h"

#include "core/Globali.h"
#include "core/mkzFunzioniGeneriche.h"
#include "model/clsSistema.h"
#include "print/preview/Tabulato.h"
#include "print/sysreport/ContestoProspetto.h"
#include "print/sysreport/TabellaColonneFiltro.h"
#include "print/sysreport/TabellaLivelli.h"

namespace {

// A single row whose widths fill the page: half for the title and three sixths for the other
// cells. The texts go in first and the shared settings look is laid over the finished row.
void condizioniEsatte(ContestoProspetto &c, int k)
{
    const clsSistema &s = c.sistema();
    VPDocumento &vp = c.vp();
    c.apriTabella(VP::BordoCorniceColonne, 4);
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(1), c.larghezza() / 2);
    vp.setTableCell(VP::LarghezzaColonna, VP::celle(0, 2, 0, 4), c.larghezza() / 6);
    vp.setTableCell(VP::Testo, VP::cella(1, 1),
                    QStringLiteral("CONDIZIONI ESATTE DEL LINK N. ") + QString::number(k));
    vp.setTableCell(VP::Testo, VP::cella(1, 2),
                    QStringLiteral("INSERITE: ") + QString::number(s.CondLinkFiltroNumeroColonne(k)));
    vp.setTableCell(VP::Testo, VP::cella(1, 3),
                    QStringLiteral("MINIMO: ") + QString::number(s.CondLinkMin(k)));
    vp.setTableCell(VP::Testo, VP::cella(1, 4),
                    QStringLiteral("MASSIMO: ") + QString::number(s.CondLinkMax(k)));
    c.formatoTabellaImpostazioni(4);
    c.chiudiTabella(true);
}

} // namespace

void SezioneQuadriLink(ContestoProspetto &c)
{
    const clsSistema &s = c.sistema();
    // Boards count from 1 because flag 0 of the same series belongs to the crosslink, which has
    // its own section and guard.
    for (int k = 1; k <= clsSistema::NumeroQuadriLink; ++k) {
        if (!s.CondizioniFlagVeroLINK(k))
            continue;
        c.tabellaTitolo(QStringLiteral("QUADRO LINK N. ") + QString::number(k), false);
        StampaTabellaColonneFiltro(c, QuadroFiltroLink(s, k));
        // The recovery levels depend on a flag of their own, while the filter columns and the
        // exact conditions print for every board in force.
        if (s.CondLinkRecuperiFlag(k))
            StampaTabellaLivelli(c, LivelliRecuperoLink(s, k));
        condizioniEsatte(c, k);
    }
}

void SezioneCrosslink(ContestoProspetto &c)
{
    VPDocumento &vp = c.vp();
    const float f = c.dimensione();
    // No border is set here, so the table takes the one left by the last closed table.
    vp.StartTable();
    vp.setTableCell(VP::Colonne, 2);
    vp.setTableCell(VP::Righe, 1);
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(1), c.larghezza() / 2);
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(2), c.larghezza() / 2);
    vp.setTableCell(VP::Allineamento, VP::colonna(1), VP::SinistraBasso);
    vp.setTableCell(VP::Allineamento, VP::colonna(2), VP::CentroBasso);
    vp.setTableCell(VP::Grassetto, VP::cella(1, 1), true);
    vp.setTableCell(VP::Grassetto, VP::cella(1, 2), false);
    vp.setTableCell(VP::DimensioneFont, VP::cella(1, 1), f - 2);
    vp.setTableCell(VP::DimensioneFont, VP::cella(1, 2), f - 4);
    vp.setTableCell(VP::Testo, VP::cella(1, 1), QStringLiteral("CROSSLINK (Link esatti)"));
    vp.setTableCell(VP::Testo, VP::cella(1, 2), mkzBitInLista(c.sistema().CondLinkCrosslink()));
    c.chiudiTabella(false);
}

void SezioneColonneSistema(ContestoProspetto &c)
{
    // The title comes before the profile check, so a profile out of range leaves the title without
    // a listing.
    c.tabellaTitolo(QStringLiteral("COLONNE DEL SISTEMA"), false);
    const int32_t p = c.profilo();
    // Profiles count from 1. The range is tested on one array only, so the other three read below
    // must be at least as long.
    if (p < 1 || p >= int32_t(gColonnePerSchedina.size()))
        return;
    const size_t i = size_t(p);
    StampaTabulato(c.sistema().NomeFileColonne(), c.vp(), gColonnePerSchedina[i], gSchedinaPerRiga[i],
                   c.dimensione() - 4, gTabelleStile[i], gTabelleIntere[i]);
}
