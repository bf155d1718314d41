#pragma once

#include "shop/matrices/CampiFileNegozio.h"

#include <array>
#include <cstdint>

// The record sequence of the crossword system file (.Cvu), described once for the writer and
// the reader: the game, the version and the revision; the layout kind, the grid's sizes and
// flags; all 124 x 20 cells; the forecast flags, picchetto, play type, subscription, the
// Numerone (from version 2 on); the three matrix slots; the share price and shares; the
// association kind and its three values. percorri walks an image of the file with a
// ScritturaCampi or a LetturaCampi.
namespace formato_cruciverba {

struct MatriceFile
{
    int32_t id = 0;
    uint8_t tipo = 0;
    uint8_t estratti = 0;
    uint8_t garanzia = 0;
    uint8_t garanziaNumero = 0;
    uint8_t numeri = 0;
    int32_t colonne = 0;
    uint8_t tipoGiocata = 0;
};

struct Immagine : IntestazioneNegozio
{
    int32_t figura = 0;
    int32_t numeriOrizzontale = 0;
    int32_t numeriVerticale = 0;
    int32_t fissa = 0;
    int32_t diagonali = 0;
    std::array<std::array<int32_t, 20>, 124> numeri{};
    std::array<int16_t, 20> pronostico{};
    int32_t picchetto = 1;
    int32_t giocataImporto = 1;
    int32_t giocataVolte = 0;
    int32_t numerone = 0;
    std::array<MatriceFile, 3> matrici{};
    float costoQuota = 0;
    int32_t quote = 0;
    int32_t associazione = 0;
    std::array<int32_t, 3> valoriAssociazione{};
};

// F is Immagine for reading and const Immagine for writing.
template <class V, class F>
void percorri(V &v, F &f)
{
    if (!percorriIntestazione(v, f))
        return;
    v.lungo(f.figura, 0, 4);
    v.lungo(f.numeriOrizzontale, 0, 20);
    v.lungo(f.numeriVerticale, 0, 20);
    v.lungo(f.fissa, 0, 1);
    v.lungo(f.diagonali, 0, 1);
    for (auto &riga : f.numeri)
        for (auto &cella : riga)
            v.lungo(cella, 0, 20);
    for (auto &flag : f.pronostico)
        v.corto(flag);
    v.lungo(f.picchetto, 1, 20);
    v.lungo(f.giocataImporto, 0, 2);
    v.lungo(f.giocataVolte, 0, 7);
    if (f.versione > 1)
        v.lungo(f.numerone, 0, 20);
    for (auto &m : f.matrici) {
        v.lungo(m.id);
        v.byte(m.tipo);
        v.byte(m.estratti);
        v.byte(m.garanzia);
        v.byte(m.garanziaNumero);
        v.byte(m.numeri);
        v.lungo(m.colonne);
        v.byte(m.tipoGiocata);
    }
    v.singolo(f.costoQuota);
    v.lungo(f.quote, 0, QuantitaMassimaNegozio);
    v.lungo(f.associazione);
    for (auto &valore : f.valoriAssociazione)
        v.lungo(valore);
}

// Whether the layout's values hold together as the program relies on: a grid of 10 to 20 by
// 10 to 20, its diagonals and fixed number only when square and not both, and every direction
// it develops with columns of 10 to 14 numbers, at least one per sub-system.
inline bool coerente(const Immagine &f)
{
    if (f.figura != 1)
        return true;
    const auto lato = [](int32_t n) { return n >= 10 && n <= 20; };
    if (!lato(f.numeriOrizzontale) || !lato(f.numeriVerticale))
        return false;
    const bool quadrata = f.numeriOrizzontale == f.numeriVerticale;
    if ((!quadrata && (f.diagonali != 0 || f.fissa != 0)) || (f.diagonali != 0 && f.fissa != 0))
        return false;
    const std::size_t direzioni = f.diagonali != 0 ? 3 : 2;
    for (std::size_t k = 0; k < direzioni; ++k) {
        const MatriceFile &m = f.matrici[k];
        if (m.tipoGiocata < 10 || m.tipoGiocata > 14 || m.colonne <= 0)
            return false;
    }
    return true;
}

} // namespace formato_cruciverba
