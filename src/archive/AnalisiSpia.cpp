#include "archive/AnalisiSpia.h"

#include "archive/GeneratoreCombinazioni.h"
#include "core/Avanzamento.h"
#include "core/Globali.h"

#include <algorithm>

namespace {

// C(n, k) for n up to 20.
int64_t binomiale(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    int64_t c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

// Adds peso to every number (or pair) a draw brings: its ten entries, or its 45 pairs of
// entries; an empty entry, or a pair with one or of two equal numbers, goes to slot 0.
void conta(const EstrazioneAnalisi &e, bool ambi, int64_t peso, std::vector<int64_t> &frequenze)
{
    if (!ambi) {
        for (uint8_t n : e.numeri)
            frequenze[n] += peso;
        return;
    }
    for (std::size_t p1 = 0; p1 + 1 < e.numeri.size(); ++p1)
        for (std::size_t p2 = p1 + 1; p2 < e.numeri.size(); ++p2)
            frequenze[std::size_t(gIndiceAmbo[e.numeri[p1]][e.numeri[p2]])] += peso;
}

// Spreads the hits of each draw over the draws that follow it, up to dopo of them and never
// past the newest, then counts what those draws bring.
void accumula(const std::vector<EstrazioneAnalisi> &d, const std::vector<int64_t> &colpi, int dopo, bool ambi,
              std::vector<int64_t> &frequenze)
{
    const std::size_t m = d.size();
    std::vector<int64_t> differenze(m + 1, 0);
    for (std::size_t i = 0; i + 1 < m; ++i) {
        if (colpi[i] == 0)
            continue;
        differenze[i + 1] += colpi[i];
        differenze[std::min(i + std::size_t(dopo), m - 1) + 1] -= colpi[i];
    }
    int64_t peso = 0;
    for (std::size_t e = 0; e < m; ++e) {
        peso += differenze[e];
        if (peso != 0)
            conta(d[e], ambi, peso, frequenze);
    }
}

} // namespace

EsitoAnalisi AnalisiSpia(const ParametriSpia &p, Avanzamento &avanzamento, RisultatoSpia &risultato)
{
    GeneratoreCombinazioni generatore(p.pronostico, p.giocata);
    const double combinazioni = generatore.Numero();
    const int k = combinazioni <= 10 ? int(combinazioni) : 0;
    const int dopo = std::clamp(p.estrazioni, 1, 99);

    RisultatoSpia r;
    r.ambi = p.ambi;
    r.trovati.assign(std::size_t(k + 1), 0);
    r.frequenze.assign(std::size_t(k + 1), std::vector<int64_t>(std::size_t(r.X() + 1), 0));
    r.numeri.assign(std::size_t(k + 1), {});
    std::vector<Colonna> proprie(std::size_t(k + 1), 0);
    for (int c = 1; c <= k && generatore.prossima(); ++c) {
        proprie[std::size_t(c)] = generatore.colonna();
        r.numeri[std::size_t(c)].assign(generatore.Numeri().begin() + 1,
                                        generatore.Numeri().begin() + 1 + p.giocata);
    }

    const std::optional<std::vector<EstrazioneAnalisi>> estrazioni =
        EstrazioniDaAnalizzare(FiltroStagioni(p.filtroDa, p.filtroA));
    if (!estrazioni)
        return EsitoAnalisi::Fallita;
    const std::vector<EstrazioneAnalisi> &d = *estrazioni;
    const std::size_t m = d.size();

    Colonna fissi = 0;
    for (int n : generatore.NumeriFissi())
        fissi |= bitNumero(n);
    Colonna liberi = 0;
    for (int n : generatore.NumeriLiberi())
        liberi |= bitNumero(n);
    const int posti = generatore.PostiLiberi();
    const bool ciSono = combinazioni > 0;

    // Hits of each draw: for the play, the combinations the draw holds whole.
    std::vector<std::vector<int64_t>> colpi(std::size_t(k + 1), std::vector<int64_t>(m, 0));
    const int64_t passo = PassoAvanzamento(int64_t(m));
    avanzamento.progresso(0, int64_t(m));
    for (std::size_t i = 0; i + 1 < m; ++i) {
        if (int64_t(i + 1) % passo == 0) {
            avanzamento.progresso(int64_t(i + 1), int64_t(m));
            avanzamento.pompa();
            if (avanzamento.annullato())
                return EsitoAnalisi::Annullata;
        }
        const Colonna insieme = d[i].insieme;
        if (ciSono && (insieme & fissi) == fissi)
            colpi[0][i] = binomiale(quantiNumeri(insieme & liberi), posti);
        for (int c = 1; c <= k; ++c)
            colpi[std::size_t(c)][i] = (insieme & proprie[std::size_t(c)]) == proprie[std::size_t(c)] ? 1 : 0;
    }
    for (int c = 0; c <= k; ++c) {
        for (int64_t h : colpi[std::size_t(c)])
            r.trovati[std::size_t(c)] += h;
        accumula(d, colpi[std::size_t(c)], dopo, p.ambi, r.frequenze[std::size_t(c)]);
    }
    avanzamento.progresso(int64_t(m), int64_t(m));
    risultato = std::move(r);
    return EsitoAnalisi::Completata;
}
