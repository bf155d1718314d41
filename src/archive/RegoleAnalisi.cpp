/*
 * Supplies the texts, counts and limits of the analysis set-up. Grid figures come from the
 * EditorPronostico at each call, and nothing is kept between calls. Analizzabile() and
 * SceltaRisultati() both rest on Combinazioni(), so they agree with each other on the count. The
 * remaining functions are plain limits on list indices, seasons and draws.
 */
#include "archive/RegoleAnalisi.h"

#include "core/Combinatoria.h"
#include "core/NomiNumeri.h"
#include "engine/setup/EditorPronostico.h"
#include "engine/setup/TestiPronostico.h"

#include <algorithm>

namespace RegoleAnalisi {

QStringList VociGiocata()
{
    QStringList voci;
    for (int n = 1; n <= 10; ++n)
        voci.append(NomeSorte(n, false).toUpper());
    return voci;
}

QStringList VociRisultati()
{
    return {NomeSorte(1, true).toUpper(), NomeSorte(2, true).toUpper()};
}

QStringList VociSviluppo()
{
    QStringList voci;
    for (int n = 1; n <= 14; ++n)
        voci.append(QStringLiteral("...in ") + NomeSorte(n, true).toUpper());
    return voci;
}

std::array<int16_t, 21> Stati(const EditorPronostico &editor)
{
    std::array<int16_t, 21> stati{};
    for (int n = 1; n <= 20; ++n)
        stati[std::size_t(n)] = int16_t(editor.stato(n));
    return stati;
}

double Combinazioni(const EditorPronostico &editor, int giocata)
{
    // The leading :: is needed: without it the name would find this namespace's own two-parameter
    // function, which hides the global one.
    return ::Combinazioni(editor.numeriGiocati(), giocata, editor.numeriFissi());
}

QString Riepilogo(const EditorPronostico &editor, int giocata)
{
    return TestiPronostico::rigaConteggi(editor.numeriGiocati(), editor.numeriFissi(), giocata);
}

QStringList RiepiloghiPossibili()
{
    // A development of 1 to 14 numbers, as the longest list of the analyses offers.
    return TestiPronostico::righeConteggiPossibili(1, int(VociSviluppo().size()));
}

bool Analizzabile(const EditorPronostico &editor, int giocata)
{
    return Combinazioni(editor, giocata) != 0;
}

bool SceltaRisultati(const EditorPronostico &editor, int giocata, bool perCombinazione)
{
    // Exactly 1000 combinations offer no choice, since all of them fit.
    return perCombinazione && Combinazioni(editor, giocata) > 1000;
}

int RisultatiEntro(int tipoGiocata, int risultati)
{
    // Both are list indices: tipoGiocata 0 means single numbers and forces results to 0, while
    // from 1 upwards pairs (index 1) are allowed.
    return std::min(risultati, tipoGiocata);
}

int GiocataPerSviluppo(int sviluppo)
{
    // The hits list has ten entries, the development list fourteen: index 12, thirteen numbers,
    // gives 9, the last entry.
    return std::min(sviluppo, 9);
}

int GiocataEntro(int giocata, int sviluppo)
{
    return std::min(giocata, sviluppo);
}

std::pair<int32_t, int32_t> Stagioni(bool prima, int32_t da, bool ultima, int32_t a)
{
    const int32_t primaStagione = prima ? 0 : da;
    const int32_t ultimaStagione = ultima ? 0 : a;
    // A 0 is an open bound and must stay out of the comparison, or any first season would count as
    // later than an open end. With 2010 to 2005 the result is 2005 to 2005.
    if (primaStagione != 0 && ultimaStagione != 0 && primaStagione > ultimaStagione)
        return {ultimaStagione, ultimaStagione};
    return {primaStagione, ultimaStagione};
}

int EstrazioniEntro(int estrazioni)
{
    return std::clamp(estrazioni, 1, 99);
}

} // namespace RegoleAnalisi
