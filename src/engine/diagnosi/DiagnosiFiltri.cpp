/*
 * Reports on the filter columns, the recovery levels and the LINK boards. All three use the one
 * set of miss counters behind m_r.mancate(), so the order matters: livelli has to come after the
 * checks that charge misses and before quadriLink, whose boards clear the counters for their own
 * use.
 */
#include "engine/diagnosi/DiagnosiSistema.h"

#include "core/mkzFunzioniGeneriche.h"
#include "engine/condizioni/TipiCondizioneAnd.h"
#include "model/clsSistema.h"

namespace {

QString intervalloTesto(int32_t minimo, int32_t massimo)
{
    return QStringLiteral(" anzichè l'intervallo:") + sdec(minimo) + QStringLiteral(" -") + sdec(massimo);
}

} // namespace

void DiagnosiSistema::colonneFiltro()
{
    const clsSistema &s = m_sistema;
    if (!s.CondizioniFlagVeroAND(ColonneFiltro))
        return;
    m_r.iniziaBlocco();
    // Adds the hits of all filter columns for the superlink: 3, 5 and 4 give 12. A number found in
    // two filters counts twice.
    int64_t somma = 0;
    for (int j = 1, n = s.CondAndFiltroNumeroColonne(); j <= n; ++j) {
        const Colonna f = parole(s.CondAndFiltro(j, 1), s.CondAndFiltro(j, 2));
        const int p = m_c.punti(f);
        somma += p;
        const QString colonna = QStringLiteral("- COLONNA FILTRO ") + dec(j);
        m_r.maschera(p, terna(s.CondAndFiltroPunti(j), s.CondAndFiltroRecuperi(j), s.CondAndFiltroLivello(j)),
                     colonna + QStringLiteral(" errata usciti "));
        m_r.maschera(
            m_c.corsaComune(f),
            terna(s.CondAndFiltroPuntiCons(j), s.CondAndFiltroRecuperiCons(j), s.CondAndFiltroLivelloCons(j)),
            colonna + QStringLiteral(" consecutività errata usciti "));
    }
    // Reached only when the filter columns are in force too; both limits are themselves accepted.
    if (s.CondizioniFlagVeroAND(Superlink) &&
        (somma < s.CondAndSuperlinkMin() || somma > s.CondAndSuperlinkMax()))
        m_r.errore(QStringLiteral("- SUPERLINK errato uscito ") + dec(somma) +
                   QStringLiteral(" anzichè l'intervallo ") + dec(s.CondAndSuperlinkMin()) +
                   QLatin1Char('-') + dec(s.CondAndSuperlinkMax()));
    m_r.chiudiBlocco();
}

void DiagnosiSistema::livelli()
{
    const clsSistema &s = m_sistema;
    const std::array<int32_t, numeroLivelli> &m = m_r.mancate().perLivello;
    // Without level limits there is nothing to compare the misses with, so each level that was
    // charged adds one error and one line.
    if (!s.CondAndRecuperiFlag()) {
        for (int l = 0; l < numeroLivelli; ++l) {
            if (m[std::size_t(l)] <= 0)
                continue;
            m_r.aggiungiErrori(1);
            m_r.riga(QStringLiteral(
                "- ERRORE di costruzione sistema, inseriti i recuperi ma non impostati i livelli"));
        }
        return;
    }
    m_r.iniziaBlocco();
    for (int l = 0; l < numeroLivelli; ++l) {
        const int32_t mancate = m[std::size_t(l)];
        // Level 0 is shown as A and level 25 as Z.
        const QString riga = QStringLiteral("- RECUPERI Livello ") + QChar(u'A' + l) +
                             QStringLiteral(" errati usciti ") + dec(mancate) +
                             intervalloTesto(s.CondAndRecuperiMin(l), s.CondAndRecuperiMax(l));
        // With limits 1 and 3, a count of 4 fails here, 0 fails the next test and 2 passes both.
        if (s.CondAndRecuperiMax(l) < mancate)
            m_r.errore(riga);
        if (mancate < s.CondAndRecuperiMin(l))
            m_r.errore(riga);
    }
    if (s.CondAndRecuperiLinkFlag()) {
        int64_t totale = 0;
        // Shared by the single schemes and the total, whose limits are stored under scheme 0.
        const auto prova = [this, &s](int schema, int64_t valore, const QString &testa) {
            const QString riga = testa + dec(valore) +
                                 intervalloTesto(s.CondAndLinkRecMin(schema), s.CondAndLinkRecMax(schema));
            if (s.CondAndLinkRecMax(schema) < valore)
                m_r.errore(riga);
            if (valore < s.CondAndLinkRecMin(schema))
                m_r.errore(riga);
        };
        for (int schema = 1; schema <= clsSistema::NumeroSchemiLink; ++schema) {
            int64_t somma = 0;
            for (int l = 0; l < numeroLivelli; ++l)
                if (s.CondAndSchemaLink(schema, l))
                    somma += m[std::size_t(l)];
            // Adds scheme sums, not levels: a level with 2 misses that belongs to two schemes
            // contributes 4, and one in no scheme contributes nothing.
            totale += somma;
            prova(schema, somma,
                  QStringLiteral("- LINK RECUPERI") + sdec(schema) + QStringLiteral(" errato usciti "));
        }
        prova(0, totale, QStringLiteral("- LINK RECUPERI TOTALE errato usciti "));
    }
    m_r.chiudiBlocco();
}

bool DiagnosiSistema::quadroPassa(int k)
{
    const clsSistema &s = m_sistema;
    ContatoriRecuperi &m = m_r.mancate();
    // Each board is judged on its own misses, so those of the previous board must go first.
    m.perLivello.fill(0);
    int esatte = 0;
    for (int j = 1, n = s.CondLinkFiltroNumeroColonne(k); j <= n; ++j) {
        const Colonna f = parole(s.CondLinkFiltro(k, j, 1), s.CondLinkFiltro(k, j, 2));
        const Terna punti =
            terna(s.CondLinkFiltroPunti(k, j), s.CondLinkFiltroRecuperi(k, j), s.CondLinkFiltroLivello(k, j));
        const Terna corsa = terna(s.CondLinkFiltroPuntiCons(k, j), s.CondLinkFiltroRecuperiCons(k, j),
                                  s.CondLinkFiltroLivelloCons(k, j));
        // A rule that is not set leaves the column exact, and so does a value accepted as a miss.
        bool esatta = true;
        if (punti.attiva() && !ProvaValore(m_c.punti(f), punti, m))
            esatta = false;
        // Tested even if the first rule failed, so its miss is still charged.
        if (corsa.attiva() && !ProvaValore(m_c.corsaComune(f), corsa, m))
            esatta = false;
        esatte += esatta ? 1 : 0;
    }
    for (int l = 0; l < numeroLivelli; ++l) {
        const int32_t mancate = m.perLivello[std::size_t(l)];
        // Levels without misses are checked too: a minimum of 1 rejects a board that charged
        // nothing there.
        if (mancate < s.CondLinkRecuperiMin(k, l) || mancate > s.CondLinkRecuperiMax(k, l))
            return false;
    }
    return s.CondLinkMin(k) <= esatte && esatte <= s.CondLinkMax(k);
}

void DiagnosiSistema::quadriLink()
{
    const clsSistema &s = m_sistema;
    bool inForza = false;
    int passano = 0;
    for (int k = 1; k <= clsSistema::NumeroQuadriLink; ++k) {
        if (!s.CondizioniFlagVeroLINK(k))
            continue;
        inForza = true;
        passano += quadroPassa(k) ? 1 : 0;
    }
    // With no board in force, zero passing boards is not an error.
    if (!inForza)
        return;
    m_r.iniziaBlocco();
    // The setting is a mask over the number of passing boards: 6 has bits 1 and 2 set, so one or
    // two boards are accepted, none or three are not.
    if (!bitImpostato(uint32_t(s.CondLinkCrosslink()), passano))
        m_r.errore(QStringLiteral("- QUADRI LINK errati usciti ") + dec(passano) +
                   QStringLiteral(" anzichè ") + mkzBitInLista(s.CondLinkCrosslink()));
    m_r.chiudiBlocco();
}
