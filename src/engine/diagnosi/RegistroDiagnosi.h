#pragma once

#include "engine/condizioni/Regole.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

// What the diagnosis keeps while it re-checks a system on one draw: the misses charged to each
// recovery level, the errors of the block being checked and of the whole system, and the lines
// that tell them. The three tests every block uses are here once; they judge a value exactly as
// the development does, except that a recovery is always charged, in use or not: a miss the
// system cannot bound is then reported by the level checks.
class RegistroDiagnosi
{
public:
    RegistroDiagnosi() { m_mancate.inUso = true; }

    void iniziaBlocco() { m_blocco = 0; }
    void chiudiBlocco() { m_errori += m_blocco; }
    // One more error of the block, told by its line.
    void errore(const QString &riga);
    // Errors counted straight into the total (the forecast, the fixed numbers, unbounded misses).
    void aggiungiErrori(int32_t quanti) { m_errori += quanti; }
    void riga(const QString &testo) { m_righe.append(testo); }

    // v against the masks: accepted, charged as a miss, or an error told as prefisso, v,
    // " anzichè " and the values of both masks. Masks both empty test nothing unless
    // ancheVuota: then v is an error.
    void maschera(int v, const Terna &terna, const QString &prefisso, bool ancheVuota = false);
    // v against alternative rows, those in use only, in order: true when some row was in use
    // and none accepted v (its recovery range charging a miss counts as accepting).
    bool falliscono(int v, std::span<const Intervallo> righe);
    // The same with a value of each row's own; a row without a value takes no part.
    bool falliscono(std::span<const Intervallo> righe, std::span<const std::optional<int>> valori);
    // v against one item's ranges: an error told by riga when outside both.
    void intervallo(int v, const Intervallo &item, const QString &riga);

    ContatoriRecuperi &mancate() { return m_mancate; }
    const ContatoriRecuperi &mancate() const { return m_mancate; }
    int32_t errori() const { return m_errori; }
    const QStringList &righe() const { return m_righe; }

private:
    ContatoriRecuperi m_mancate;
    int32_t m_blocco = 0;
    int32_t m_errori = 0;
    QStringList m_righe;
};

// A number in a line: its decimal digits, and the same after one blank.
inline QString dec(int64_t n)
{
    return QString::number(n);
}
inline QString sdec(int64_t n)
{
    return QLatin1Char(' ') + QString::number(n);
}
