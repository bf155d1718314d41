/*
 * Judges a table of cells and returns the text of the first fault met, or an empty string when it
 * passes. Both checks reduce a row, column or diagonal to a length and a small reader from index
 * to value, and hand the pair to one shared duplicate test. They differ in how they treat an empty
 * cell: a fault before a development, something to skip before a completion. Nothing is kept
 * between calls.
 */
#include "shop/crossword/ControlliCruciverba.h"

#include <functional>

namespace {

using Lettore = std::function<int(int)>;

// True when two of the n values that leggi gives (0 counted only when contaZero) are equal.
bool ripetuti(int n, const Lettore &leggi, bool contaZero)
{
    // There is one slot for each value 0..20, so the range test in the loop has to come before the
    // indexing.
    std::array<bool, 21> visto{};
    for (int i = 1; i <= n; ++i) {
        const int v = leggi(i);
        // Values out of range are passed over, not reported: 7, -1, 7 is a repeat at the second 7,
        // while 7, 0, 0 is one only with contaZero.
        if (v < 0 || v > 20 || (v == 0 && !contaZero))
            continue;
        if (visto[std::size_t(v)])
            return true;
        visto[std::size_t(v)] = true;
    }
    return false;
}

int valore(const TabellaCelle &celle, int r, int c)
{
    return celle[std::size_t(r)][std::size_t(c)];
}

Lettore rigaDi(const TabellaCelle &celle, int r)
{
    // The table is captured by reference, so a reader must not outlive it.
    return [&celle, r](int c) { return valore(celle, r, c); };
}

Lettore colonnaDi(const TabellaCelle &celle, int c)
{
    return [&celle, c](int r) { return valore(celle, r, c); };
}

Lettore principaleDi(const TabellaCelle &celle)
{
    return [&celle](int i) { return valore(celle, i, i); };
}

Lettore secondariaDi(const TabellaCelle &celle, int n)
{
    // Here i is the column and the row climbs from the bottom: with n = 10 the cells run (10, 1),
    // (9, 2) up to (1, 10).
    return [&celle, n](int i) { return valore(celle, n + 1 - i, i); };
}

QString numeroConPunto(const char *testo, int n)
{
    return QString::fromLatin1(testo) + QString::number(n);
}

} // namespace

QString ControlloSviluppo(const FormaCruciverba &forma, const TabellaCelle &celle)
{
    // This pass comes first so that the repeat tests after it see only 1..20.
    for (int r = 1; r <= forma.righe(); ++r) {
        for (int c = 1; c <= forma.lunghezzaRiga(r); ++c) {
            const int v = valore(celle, r, c);
            if (v < 1 || v > 20)
                return QStringLiteral("Numero mancante oppure errato nella riga N. %1 alla colonna N. %2!")
                    .arg(r)
                    .arg(c);
        }
    }
    for (int r = 1; r <= forma.righe(); ++r) {
        if (ripetuti(forma.lunghezzaRiga(r), rigaDi(celle, r), true))
            return QStringLiteral("Numero ripetuto nella riga N. %1!").arg(r);
    }
    // Figures are held to their rows only; columns and diagonals belong to grids.
    if (!forma.griglia())
        return {};
    for (int c = 1; c <= forma.orizzontale; ++c) {
        if (ripetuti(forma.verticale, colonnaDi(celle, c), true))
            return QStringLiteral("Numero ripetuto nella colonna N. %1!").arg(c);
    }
    const int n = forma.orizzontale;
    if (forma.conDiagonali()) {
        if (ripetuti(n, principaleDi(celle), true) || ripetuti(n, secondariaDi(celle, n), true))
            return QStringLiteral("Numeri in diagonale ripetuti!");
    } else if (forma.conFissa()) {
        for (int i = 2; i <= n; ++i) {
            if (valore(celle, i, i) != valore(celle, 1, 1))
                return QStringLiteral("Numero in diagonale non fisso!");
        }
    }
    return {};
}

QString ControlloCompletamento(const FormaCruciverba &forma, const TabellaCelle &celle, int usabili)
{
    const int n = forma.orizzontale;
    if (forma.conFissa()) {
        // The first filled diagonal cell sets the number the others must match: 0, 7, 0, 7 passes
        // and 7, 9 fails.
        int fissa = 0;
        for (int i = 1; i <= n; ++i) {
            const int v = valore(celle, i, i);
            if (v <= 0)
                continue;
            if (fissa == 0)
                fissa = v;
            else if (v != fissa)
                return QStringLiteral("Numero in diagonale non fisso!");
        }
    } else if (forma.conDiagonali()) {
        if (ripetuti(n, principaleDi(celle), false) || ripetuti(n, secondariaDi(celle, n), false))
            return QStringLiteral("Numeri in diagonale ripetuti!");
    }
    for (int r = 1; r <= forma.righe(); ++r) {
        if (ripetuti(forma.lunghezzaRiga(r), rigaDi(celle, r), false))
            return numeroConPunto("Numeri ripetuti nella riga N.", r);
    }
    if (forma.griglia()) {
        for (int c = 1; c <= forma.orizzontale; ++c) {
            if (ripetuti(forma.verticale, colonnaDi(celle, c), false))
                return numeroConPunto("Numeri ripetuti nella colonna N.", c);
        }
    }
    // A longest line of 15 cells asks for 15 usable numbers, whatever is already filled in.
    if (usabili < forma.lineaMassima())
        return MessaggioPronosticoInsufficiente();
    return {};
}

QString MessaggioPronosticoInsufficiente()
{
    return QStringLiteral("Numeri in pronostico insufficienti oppure picchetto con troppi valori a '0'");
}

QString MessaggioCompletamentoImpossibile()
{
    return QStringLiteral("Impossibile completare il cruciverba.\n") + MessaggioPronosticoInsufficiente();
}
