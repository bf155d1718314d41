/*
 * Prints the tables of recovery levels, which share one frame of four columns: label, count,
 * minimum and maximum. `apriTabella` writes the headings and `scriviRiga` appends a row, while the
 * calling function formats and closes the table. `StampaTabellaLivelli` takes its figures from
 * closures, so the AND conditions and a LINK board use the same loop. `SezioneSchemiRecuperi`
 * groups the AND levels by scheme and ends with a row of totals.
 */
#include "print/sysreport/TabellaLivelli.h"

#include "model/clsSistema.h"
#include "print/sysreport/ContestoProspetto.h"
#include "print/sysreport/TestiProspetto.h"

namespace {

using S = clsSistema;

// Leaves the table open with its heading row written; the caller must add the rows and then call
// `chiudiTabella`.
void apriTabella(ContestoProspetto &c, const QString &titolo)
{
    VPDocumento &vp = c.vp();
    c.apriTabella(VP::BordoCorniceColonne, 4);
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(1), c.larghezza() / 2);
    vp.setTableCell(VP::LarghezzaColonna, VP::celle(0, 2, 0, 4), c.larghezza() / 6);
    vp.setTableCell(VP::Testo, VP::cella(1, 1), titolo);
    vp.setTableCell(VP::Testo, VP::cella(1, 2), QStringLiteral("INSERITI"));
    vp.setTableCell(VP::Testo, VP::cella(1, 3), QStringLiteral("MINIMO AMMESSI"));
    vp.setTableCell(VP::Testo, VP::cella(1, 4), QStringLiteral("MASSIMO AMMESSI"));
}

// The count is 64 bits wide because a scheme's count and the totals are sums of several levels.
void scriviRiga(ContestoProspetto &c, const QString &etichetta, int64_t conteggio, int32_t minimo,
                int32_t massimo)
{
    VPDocumento &vp = c.vp();
    const int r = c.aggiungiRiga();
    vp.setTableCell(VP::Testo, VP::cella(r, 1), etichetta);
    vp.setTableCell(VP::Testo, VP::cella(r, 2), QString::number(conteggio));
    vp.setTableCell(VP::Testo, VP::cella(r, 3), QString::number(minimo));
    vp.setTableCell(VP::Testo, VP::cella(r, 4), QString::number(massimo));
}

} // namespace

void StampaTabellaLivelli(ContestoProspetto &c, const LivelliRecupero &l)
{
    apriTabella(c, l.titolo);
    for (int livello = 0; livello <= S::LivelloMassimo; ++livello) {
        // The count alone decides: a level with bounds but no recovery settings is left out.
        if (l.conteggio(livello) != 0)
            scriviRiga(c, QStringLiteral("LIVELLO ") + LetteraLivello(livello), l.conteggio(livello),
                       l.minimo(livello), l.massimo(livello));
    }
    c.formatoTabellaImpostazioni(4);
    c.chiudiTabella(true);
}

// The closures hold the system by reference, so it must outlive the returned value; the link
// number is copied.
LivelliRecupero LivelliRecuperoLink(const clsSistema &s, int k)
{
    return {QStringLiteral("IMPOSTAZIONE RECUPERI LINK N. ") + QString::number(k),
            [&s, k](int l) { return s.CondizioniNumeroRecuperiLink(k, l, false); },
            [&s, k](int l) { return s.CondLinkRecuperiMin(k, l); },
            [&s, k](int l) { return s.CondLinkRecuperiMax(k, l); }};
}

void SezioneRecuperiAnd(ContestoProspetto &c)
{
    const S &s = c.sistema();
    StampaTabellaLivelli(c, {QStringLiteral("IMPOSTAZIONE RECUPERI AND"),
                             [&s](int l) { return s.CondizioniNumeroRecuperiAnd(l, false); },
                             [&s](int l) { return s.CondAndRecuperiMin(l); },
                             [&s](int l) { return s.CondAndRecuperiMax(l); }});
}

void SezioneSchemiRecuperi(ContestoProspetto &c)
{
    const S &s = c.sistema();
    apriTabella(c, QStringLiteral("LINK RECUPERI AND"));
    // A level in two schemes counts twice in the total.
    int64_t totale = 0;
    // Schemes start at 1 because index 0 of the scheme bounds holds those of the totals row.
    for (int schema = 1; schema <= S::NumeroSchemiLink; ++schema) {
        // Kept apart from the count, so that a scheme whose levels have no recoveries still gets
        // its row, with a count of 0.
        bool usato = false;
        int64_t conteggio = 0;
        QStringList lettere;
        for (int livello = 0; livello <= S::LivelloMassimo; ++livello) {
            if (!s.CondAndSchemaLink(schema, livello))
                continue;
            usato = true;
            conteggio += s.CondizioniNumeroRecuperiAnd(livello, false);
            totale += s.CondizioniNumeroRecuperiAnd(livello, false);
            // A scheme with levels 0 and 2 is labelled "LIVELLI A+C".
            lettere.append(LetteraLivello(livello));
        }
        if (usato)
            scriviRiga(c, QStringLiteral("LIVELLI ") + lettere.join(QLatin1Char('+')), conteggio,
                       s.CondAndLinkRecMin(schema), s.CondAndLinkRecMax(schema));
    }
    scriviRiga(c, QStringLiteral("TOTALI"), totale, s.CondAndLinkRecMin(0), s.CondAndLinkRecMax(0));
    // Read after the totals row is added, so it is that row's number and the line is drawn above
    // it.
    const int totali = c.vp().TableCell(VP::Righe).toInt();
    c.formatoTabellaImpostazioni(4);
    c.vp().setTableCell(VP::RigaSopra, VP::celle(totali, 1, totali, 4), 1);
    c.chiudiTabella(true);
}
