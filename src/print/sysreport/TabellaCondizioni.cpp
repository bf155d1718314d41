/*
 * Builds and prints tables of conditions from lists of closures. The `lettura` overloads wrap
 * getters of the system, and `voceMaschere` and `voceIntervalli` combine such readings into items
 * that give a row or nothing. No value is stored in an item, so one table can be run against a
 * system again after its settings change. `TabellaHaRighe` and `StampaTabellaCondizioni` both run
 * the items, so the test and the print follow the same rule.
 */
#include "print/sysreport/TabellaCondizioni.h"

#include "core/mkzFunzioniGeneriche.h"
#include "model/clsSistema.h"
#include "print/sysreport/ContestoProspetto.h"
#include "print/sysreport/TestiProspetto.h"

#include <algorithm>

Lettura lettura(int32_t (clsSistema::*getter)() const)
{
    return [getter](const clsSistema &s) { return (s.*getter)(); };
}

// The index is bound here, while the getter is called only when the item is run.
Lettura lettura(int32_t (clsSistema::*getter)(int) const, int indice)
{
    return [getter, indice](const clsSistema &s) { return (s.*getter)(indice); };
}

Lettura lettura(int32_t (clsSistema::*getter)(int, int) const, int primo, int secondo)
{
    return [getter, primo, secondo](const clsSistema &s) { return (s.*getter)(primo, secondo); };
}

VoceCondizione voceMaschere(const QString &etichetta, LettureMaschere l)
{
    return [etichetta, l](const clsSistema &s) -> std::optional<RigaCondizione> {
        // The masks are joined bit by bit, so a recovery mask alone is enough to give a row.
        if ((l.punti(s) | l.recuperi(s)) == 0)
            return std::nullopt;
        RigaCondizione r{etichetta, mkzBitInLista(l.punti(s)), {}, {}};
        if (l.recuperi(s) > 0) {
            r.recupero = mkzBitInLista(l.recuperi(s));
            r.livello = LetteraLivello(l.livello(s));
        }
        return r;
    };
}

VoceCondizione voceIntervalli(const QString &etichetta, LettureIntervalli l)
{
    return [etichetta, l](const clsSistema &s) -> std::optional<RigaCondizione> {
        // Summed wide, so that bounds near the ends of their range cannot overflow.
        const int64_t recuperi = int64_t(l.recuperiMin(s)) + l.recuperiMax(s);
        // Bounds of 0-0 count as unset: accepted 0-3 with recovery 0-0 adds up to 3 and gives a
        // row with both recovery cells empty.
        if (int64_t(l.puntiMin(s)) + l.puntiMax(s) + recuperi <= 0)
            return std::nullopt;
        RigaCondizione r{etichetta, TestoIntervallo(l.puntiMin(s), l.puntiMax(s)), {}, {}};
        if (recuperi > 0) {
            r.recupero = TestoIntervallo(l.recuperiMin(s), l.recuperiMax(s));
            r.livello = LetteraLivello(l.livello(s));
        }
        return r;
    };
}

bool TabellaHaRighe(const clsSistema &s, const TabellaCondizioni &t)
{
    // Stops at the first item that gives a row.
    return std::any_of(t.voci.begin(), t.voci.end(),
                       [&s](const VoceCondizione &v) { return v(s).has_value(); });
}

void StampaTabellaCondizioni(ContestoProspetto &c, const TabellaCondizioni &t)
{
    VPDocumento &vp = c.vp();
    c.apriTabella(VP::BordoCorniceColonne, 4);
    // The widths share out the whole table: 5/10, twice 2/10, then 1/10.
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(1), c.larghezza() / 2);
    vp.setTableCell(VP::LarghezzaColonna, VP::celle(0, 2, 0, 3), c.larghezza() / 10 * 2);
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(4), c.larghezza() / 10);
    vp.setTableCell(VP::Testo, VP::cella(1, 1), t.titolo);
    vp.setTableCell(VP::Testo, VP::cella(1, 2), t.intestazione);
    vp.setTableCell(VP::Testo, VP::cella(1, 3), QStringLiteral("RECUPERO"));
    vp.setTableCell(VP::Testo, VP::cella(1, 4), QStringLiteral("LIVELLO"));
    for (const VoceCondizione &voce : t.voci) {
        const std::optional<RigaCondizione> riga = voce(c.sistema());
        if (!riga)
            continue;
        // The row is added only once the item has given one, so skipped items leave no blank line.
        const int r = c.aggiungiRiga();
        vp.setTableCell(VP::Testo, VP::cella(r, 1), riga->etichetta);
        vp.setTableCell(VP::Testo, VP::cella(r, 2), riga->presenza);
        vp.setTableCell(VP::Testo, VP::cella(r, 3), riga->recupero);
        vp.setTableCell(VP::Testo, VP::cella(r, 4), riga->livello);
    }
    c.formatoTabellaImpostazioni(4);
    c.chiudiTabella(true);
}
