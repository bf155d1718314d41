/*
 * Small input rules for the crossword cells, free of any state: which typed digit a cell accepts,
 * where the cursor goes next, and which cells take the fixed number.
 */
#include "shop/crossword/RegoleCruciverba.h"

#include "shop/automatic/RegoleBancoInput.h"

namespace RegoleCruciverba {

QString cifraInCella(const QString &testo, QChar cifra)
{
    // isDigit also accepts digits of other scripts, so the second test limits input to 0..9.
    if (!cifra.isDigit() || cifra.unicode() > '9')
        return testo;
    const QString candidato = testo + cifra;
    // "1" and 5 give "15"; "2" and 5 would be 25, so "2" stays.
    return valoreCella(candidato) >= 1 && candidato.size() <= 2 ? candidato : testo;
}

Cella dopoInvio(const FormaCruciverba &forma, Cella cella)
{
    if (cella.posizione < forma.orizzontale)
        return {cella.riga, cella.posizione + 1};
    if (cella.riga < forma.verticale)
        return {cella.riga + 1, 1};
    return {1, 1};
}

std::vector<Cella> celleFissa(const FormaCruciverba &forma)
{
    std::vector<Cella> celle;
    if (forma.griglia()) {
        // A grid that is not square stops at its shorter side.
        for (int i = 1; i <= forma.orizzontale && i <= forma.verticale; ++i)
            celle.push_back({i, i});
    } else {
        for (int r = 1; r <= forma.righe(); ++r)
            celle.push_back({r, 1});
    }
    return celle;
}

int32_t quoteDaTesto(const QString &testo)
{
    return RegoleBancoInput::QuoteDaTesto(testo);
}

} // namespace RegoleCruciverba
