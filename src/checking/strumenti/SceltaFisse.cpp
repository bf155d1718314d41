/*
 * Turns clicks, range selections and typed characters into marks on the numbers 1 to 20, and the
 * marks into a Colonna or a refusal message. Every change to a mark goes through imposta, which
 * ignores numbers outside that range. A selection must be reported before the click that ends it,
 * because selezione sets the flag that makes clic do nothing.
 */
#include "checking/strumenti/SceltaFisse.h"

#include <algorithm>

int SceltaFisse::quanti() const
{
    // Entry 0 is skipped: the array has 21 entries so that a number is its own index.
    return int(std::count_if(m_segni.begin() + 1, m_segni.end(), [](int16_t s) { return s != 0; }));
}

Colonna SceltaFisse::fisse() const
{
    Colonna c = 0;
    for (int n = 1; n <= 20; ++n) {
        if (segnato(n))
            c |= bitNumero(n);
    }
    return c;
}

void SceltaFisse::imposta(int numero, int16_t valore)
{
    if (numero >= 1 && numero <= 20)
        m_segni[size_t(numero)] = valore;
}

void SceltaFisse::clic(int numeroCorrente)
{
    if (!m_intervallo)
        imposta(numeroCorrente, segnato(numeroCorrente) ? 0 : 1);
}

void SceltaFisse::selezione(int rigaCorrente, int colonnaCorrente, int rigaFine, int colonnaFine)
{
    m_intervallo = rigaFine != rigaCorrente || colonnaFine != colonnaCorrente;
    if (!m_intervallo)
        return;
    // The end cell may lie above or left of the current one, so the corners are ordered first:
    // from row 3 to row 1 marks rows 1, 2 and 3.
    for (int r = std::min(rigaCorrente, rigaFine); r <= std::max(rigaCorrente, rigaFine); ++r) {
        for (int c = std::min(colonnaCorrente, colonnaFine); c <= std::max(colonnaCorrente, colonnaFine);
             ++c) {
            if (r >= 0 && r < Righe && c >= 0 && c < Colonne)
                imposta(numeroCella(r, c), 1);
        }
    }
}

int SceltaFisse::carattere(QChar c, int numeroCorrente)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
        m_cifre += c;
        if (m_cifre.size() < 2)
            return numeroCorrente;
        // "0" then "7" toggles 7; "2" then "5" gives 25, which is dropped and leaves the current
        // number unchanged.
        const int valore = m_cifre.toInt();
        m_cifre.clear();
        if (valore < 1 || valore > 20)
            return numeroCorrente;
        imposta(valore, segnato(valore) ? 0 : 1);
        return valore;
    }
    m_cifre.clear();
    if (c == QChar(13))
        imposta(numeroCorrente, segnato(numeroCorrente) ? 0 : 1);
    else if (c == QChar(8) || c == QLatin1Char('.'))
        imposta(numeroCorrente, 0);
    return numeroCorrente;
}

void SceltaFisse::cancella(int numeroCorrente)
{
    carattere(QLatin1Char('.'), numeroCorrente);
}

QString SceltaFisse::motivoRifiuto() const
{
    const int n = quanti();
    if (n == 0)
        return QStringLiteral("Selezionare almeno un numero fisso.");
    if (n > MassimoFisse)
        return QStringLiteral("Troppi numeri fissi.");
    return {};
}
