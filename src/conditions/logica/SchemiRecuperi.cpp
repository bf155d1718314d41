/*
 * Holds an editable copy of the level schemes between loading them from the system and writing
 * them back. daSistema fills the cells and the level counts, clic and tasto change only the copy,
 * and scriviIn stores it. The totals use the counts taken at loading, so they follow the marks but
 * not later changes in the system.
 */
#include "conditions/logica/SchemiRecuperi.h"

#include "conditions/logica/RisposteQuadro.h"
#include "model/clsSistema.h"

#include <algorithm>

namespace {

const QString segno = QStringLiteral("X");

bool cellaLivello(int colonna)
{
    return colonna >= 1 && colonna <= SchemiRecuperi::livelli;
}

} // namespace

SchemiRecuperi SchemiRecuperi::daSistema(const clsSistema &sistema)
{
    SchemiRecuperi g;
    for (int l = 0; l < livelli; ++l)
        g.m_conteggi[size_t(l)] = sistema.CondizioniNumeroRecuperiAnd(l, false);
    // Model levels count from 0 and grid columns from 1, hence l + 1; row 0 and column 0 of
    // m_celle stay unused.
    for (int s = 1; s <= schemi; ++s) {
        for (int l = 0; l < livelli; ++l)
            g.m_celle[size_t(s)][size_t(l + 1)] = sistema.CondAndSchemaLink(s, l) ? segno : QString();
        g.m_celle[size_t(s)][colonnaMin] = testoLimite(sistema.CondAndLinkRecMin(s));
        g.m_celle[size_t(s)][colonnaMax] = testoLimite(sistema.CondAndLinkRecMax(s));
    }
    return g;
}

void SchemiRecuperi::scriviIn(clsSistema &sistema, const QString &testoMinimo,
                              const QString &testoMassimo) const
{
    for (int s = 1; s <= schemi; ++s) {
        for (int l = 0; l < livelli; ++l)
            sistema.setCondAndSchemaLink(s, l, m_celle[size_t(s)][size_t(l + 1)] == segno);
        // An empty cell gives 0 through toInt, the reverse of testoLimite.
        sistema.setCondAndLinkRecMin(s, m_celle[size_t(s)][colonnaMin].toInt());
        sistema.setCondAndLinkRecMax(s, m_celle[size_t(s)][colonnaMax].toInt());
    }
    // Index 0 holds the overall bounds, which have no row in the grid.
    if (const auto v = limiteDigitato(testoMinimo))
        sistema.setCondAndLinkRecMin(0, *v);
    if (const auto v = limiteDigitato(testoMassimo))
        sistema.setCondAndLinkRecMax(0, *v);
}

QString SchemiRecuperi::cella(int riga, int colonna) const
{
    if (riga < 1 || riga > schemi || colonna < 1 || colonna > colonnaMax)
        return {};
    return m_celle[size_t(riga)][size_t(colonna)];
}

void SchemiRecuperi::spostaCursore(int riga, int colonna)
{
    m_riga = std::clamp(riga, 1, schemi);
    m_colonna = std::clamp(colonna, 1, colonnaMax);
}

void SchemiRecuperi::clic(int riga, int colonna)
{
    if (riga < 1 || riga > schemi || !cellaLivello(colonna))
        return;
    QString &c = m_celle[size_t(riga)][size_t(colonna)];
    c = c == segno ? QString() : segno;
}

void SchemiRecuperi::avanza()
{
    if (++m_colonna <= colonnaMax)
        return;
    m_colonna = 1;
    // Past the maximum column the cursor wraps to the next row: row 5 gives 6, row 20 gives 20 %
    // 20 + 1 = 1.
    m_riga = m_riga % schemi + 1;
}

void SchemiRecuperi::tasto(QChar c)
{
    QString &testo = m_celle[size_t(m_riga)][size_t(m_colonna)];
    const bool svuota = c == QChar(8) || c == u'.';
    if (cellaLivello(m_colonna)) {
        if (svuota) {
            testo.clear();
        } else if (c == QChar(13) || c == u' ') {
            clic(m_riga, m_colonna);
            avanza();
        }
        return;
    }
    // A digit is added only while the cell has at most 4, so a typed bound ends at 99999 and fits
    // toInt. Clearing drops the whole number, not its last digit.
    if (c == QChar(13))
        avanza();
    else if (svuota)
        testo.clear();
    else if (c.unicode() >= u'0' && c.unicode() <= u'9' && testo.size() <= 4)
        testo.append(c);
}

void SchemiRecuperi::svuota()
{
    for (int s = 1; s <= schemi; ++s)
        std::fill(m_celle[size_t(s)].begin(), m_celle[size_t(s)].end(), QString());
}

// The row is not checked here, so schema must be 1 to 20. Marked levels with counts 3 and 2 give
// 5.
int32_t SchemiRecuperi::totale(int schema) const
{
    int32_t somma = 0;
    for (int l = 0; l < livelli; ++l) {
        if (m_celle[size_t(schema)][size_t(l + 1)] == segno)
            somma += m_conteggi[size_t(l)];
    }
    return somma;
}

// A level marked in two schemes counts twice.
int32_t SchemiRecuperi::totaleGenerale() const
{
    int32_t somma = 0;
    for (int s = 1; s <= schemi; ++s)
        somma += totale(s);
    return somma;
}
