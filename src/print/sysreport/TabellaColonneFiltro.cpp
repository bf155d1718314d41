/*
 * Prints the table of filter columns for both the AND conditions and the LINK boards, plus the
 * one-row superlink table. The two sources differ only in the calls that read them, so each is
 * wrapped in a set of functions with the same slots and a single routine prints either. Those
 * functions read the system when the table is printed, not when the set is made.
 */
#include "print/sysreport/TabellaColonneFiltro.h"

#include "model/clsSistema.h"
#include "print/sysreport/ContestoProspetto.h"
#include "print/sysreport/TestiProspetto.h"

namespace {

// The filter column's number in five digits, leading zeros included.
QString numeroColonna(int colonna)
{
    // Five zeros go in front and the last five characters are kept: 7 becomes 000007 and then
    // 00007. Above 99999 only the last five digits remain.
    return (QStringLiteral("00000") + QString::number(colonna)).right(5);
}

} // namespace

QuadroFiltroStampato QuadroFiltroAnd(const clsSistema &s)
{
    // The slots are filled by position, so the order must match the fields of
    // QuadroFiltroStampato. The system is captured by reference and must outlive the returned set.
    return {[&s] { return s.CondAndFiltroNumeroColonne(); },
            [&s](int i, int p) { return s.CondAndFiltro(i, p); },
            [&s](int i) { return s.CondAndFiltroPunti(i); },
            [&s](int i) { return s.CondAndFiltroRecuperi(i); },
            [&s](int i) { return s.CondAndFiltroLivello(i); },
            [&s](int i) { return s.CondAndFiltroPuntiCons(i); },
            [&s](int i) { return s.CondAndFiltroRecuperiCons(i); },
            [&s](int i) { return s.CondAndFiltroLivelloCons(i); }};
}

QuadroFiltroStampato QuadroFiltroLink(const clsSistema &s, int k)
{
    // Same slots as the AND set, with the board number as the extra first argument. It is captured
    // by value because the parameter is gone by the time the functions run.
    return {[&s, k] { return s.CondLinkFiltroNumeroColonne(k); },
            [&s, k](int i, int p) { return s.CondLinkFiltro(k, i, p); },
            [&s, k](int i) { return s.CondLinkFiltroPunti(k, i); },
            [&s, k](int i) { return s.CondLinkFiltroRecuperi(k, i); },
            [&s, k](int i) { return s.CondLinkFiltroLivello(k, i); },
            [&s, k](int i) { return s.CondLinkFiltroPuntiCons(k, i); },
            [&s, k](int i) { return s.CondLinkFiltroRecuperiCons(k, i); },
            [&s, k](int i) { return s.CondLinkFiltroLivelloCons(k, i); }};
}

void StampaTabellaColonneFiltro(ContestoProspetto &c, const QuadroFiltroStampato &q)
{
    VPDocumento &vp = c.vp();
    c.apriTabella(VP::BordoGriglia, 4);
    // The widths are 1, 4, 2.5 and 2.5 tenths and so fill the page.
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(1), c.larghezza() / 10);
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(2), c.larghezza() / 10 * 4);
    vp.setTableCell(VP::LarghezzaColonna, VP::celle(0, 3, 0, 4), c.larghezza() / 10 * 2.5);
    // The title covers the number and content columns, which is why the next heading goes in cell
    // 3 and cell 2 of this row gets no text.
    vp.setTableCell(VP::SpanColonne, VP::cella(1, 1), 2);
    vp.setTableCell(VP::Testo, VP::cella(1, 1), QStringLiteral("COLONNE FILTRO"));
    vp.setTableCell(VP::Testo, VP::cella(1, 3), QStringLiteral("PRE(REC)LIV"));
    vp.setTableCell(VP::Testo, VP::cella(1, 4), QStringLiteral("CONS(REC)LIV"));
    vp.setTableCell(VP::Allineamento, VP::cella(1, 1), VP::SinistraBasso);
    vp.setTableCell(VP::Allineamento, VP::celle(1, 3, 1, 4), VP::CentroBasso);
    vp.setTableCell(VP::Grassetto, false);
    vp.setTableCell(VP::DimensioneFont, c.dimensione() - 2);
    // The smaller headings and the bold title come after the settings for the whole table, which
    // would otherwise override them.
    vp.setTableCell(VP::DimensioneFont, VP::celle(1, 3, 1, 4), c.dimensione() - 4);
    vp.setTableCell(VP::Grassetto, VP::cella(1, 1), true);
    // With a count of zero the loop does not run and the table keeps its heading row alone.
    const int32_t n = q.numeroColonne();
    for (int i = 1; i <= n; ++i) {
        // Filter column i lands in row i + 1, below the heading: the first in row 2, the tenth in
        // row 11. The format is set again for each row because the heading's alignments above name
        // cells of row 1 only.
        const int r = c.aggiungiRiga();
        vp.setTableCell(VP::Allineamento, VP::cella(r, 1), VP::CentroBasso);
        vp.setTableCell(VP::Allineamento, VP::cella(r, 2), VP::SinistraBasso);
        vp.setTableCell(VP::Allineamento, VP::celle(r, 3, r, 4), VP::CentroBasso);
        vp.setTableCell(VP::DimensioneFont, VP::riga(r), c.dimensione() - 4);
        vp.setTableCell(VP::Testo, VP::cella(r, 1), numeroColonna(i));
        // The numbers of one filter column come as two words, numbered 1 and 2, and are joined
        // into a single text.
        vp.setTableCell(VP::Testo, VP::cella(r, 2), TestoNumeriFiltro(q.parola(i, 1), q.parola(i, 2)));
        vp.setTableCell(VP::Testo, VP::cella(r, 3), TestoPunteggio(q.punti(i), q.recuperi(i), q.livello(i)));
        vp.setTableCell(VP::Testo, VP::cella(r, 4),
                        TestoPunteggio(q.puntiCons(i), q.recuperiCons(i), q.livelloCons(i)));
    }
    // Closed without asking for the keep-whole check, unlike the one-row superlink table: this one
    // grows with the number of filter columns.
    c.chiudiTabella(false);
}

void SezioneColonneFiltro(ContestoProspetto &c)
{
    StampaTabellaColonneFiltro(c, QuadroFiltroAnd(c.sistema()));
}

void SezioneSuperlink(ContestoProspetto &c)
{
    const clsSistema &s = c.sistema();
    VPDocumento &vp = c.vp();
    c.apriTabella(VP::BordoCorniceColonne, 3);
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(1), c.larghezza() / 2);
    // Half the page for the title and a quarter for each limit. The range with row 0 addresses
    // columns 2 and 3 as a whole.
    vp.setTableCell(VP::LarghezzaColonna, VP::celle(0, 2, 0, 3), c.larghezza() / 10 * 2.5);
    vp.setTableCell(VP::Testo, VP::cella(1, 1), QStringLiteral("SUPERLINK COLONNE FILTRO"));
    vp.setTableCell(VP::Testo, VP::cella(1, 2),
                    QStringLiteral("MINIMO: ") + QString::number(s.CondAndSuperlinkMin()));
    vp.setTableCell(VP::Testo, VP::cella(1, 3),
                    QStringLiteral("MASSIMO: ") + QString::number(s.CondAndSuperlinkMax()));
    c.formatoTabellaImpostazioni(3);
    c.chiudiTabella(true);
}
