#pragma once

#include "shop/matrices/CampiFileNegozio.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// The record sequence of the automatic (.Cva) and bank (.Cvb) system files, described once for
// the writer and the reader: the game, the version and the revision; the bank type (.Cvb only);
// the forecast flags of numbers 1..20, the picchetto, play type and subscription; the Numerone
// (from version 2 on); the row count, each catalogue row's matrix, quantity, system cost,
// share price and shares; three closing zeros. percorri walks an image of the file with a
// ScritturaCampi or a LetturaCampi; the reader's checks are the format's tests and the ranges
// the program relies on.
namespace formato_banco {

struct RigaFile
{
    int32_t ID = 0;
    uint8_t Tipo = 0;
    int32_t QTA = 0;
    float CostoSistema = 0;
    float CostoQuota = 0;
    int32_t Quote = 0;
};

// What the reader compares a file with: the catalogue the window has now.
struct Catalogo
{
    // A bank file, and the bank type the window was opened for; the automatic file has none.
    bool banco = false;
    int32_t tipoBanco = 0;
    int32_t righe = 0;
    // The matrix of each catalogue row (automatic tool).
    struct Matrice
    {
        int32_t ID = 0;
        uint8_t Tipo = 0;
        // Matrices of the same index that this one replaced: a file saved while one of them
        // stood on the row belongs to the row all the same.
        std::vector<int32_t> sostituite;
    };
    std::vector<Matrice> matrici;
};

struct Immagine : IntestazioneNegozio
{
    int32_t tipoBanco = 0;
    std::array<int16_t, 20> pronostico{};
    int32_t picchetto = 1;
    int32_t giocataImporto = 1;
    int32_t giocataVolte = 0;
    int16_t numerone = 0;
    int32_t numeroRighe = 0;
    std::vector<RigaFile> righe;
    std::array<int32_t, 3> chiusura{};
};

// The matrix that row r of a file loads onto: the file's own in a bank file or when it names
// none (0/0); the catalogue row's when the file names it or one it replaced. Nothing when the
// row names another matrix: the file was saved for another catalogue.
inline std::optional<std::pair<int32_t, uint8_t>> matriceDellaRiga(const Catalogo &c, std::size_t r,
                                                                   const RigaFile &riga)
{
    if (c.banco || (riga.ID == 0 && riga.Tipo == 0))
        return std::pair(riga.ID, riga.Tipo);
    if (r >= c.matrici.size() || riga.Tipo != c.matrici[r].Tipo)
        return std::nullopt;
    const Catalogo::Matrice &m = c.matrici[r];
    if (riga.ID != m.ID && std::ranges::find(m.sostituite, riga.ID) == m.sostituite.end())
        return std::nullopt;
    return std::pair(m.ID, m.Tipo);
}

// F is Immagine for reading and const Immagine for writing.
template <class V, class F>
void percorri(V &v, F &f, const Catalogo &catalogo)
{
    using E = EsitoFileNegozio;
    if (!percorriIntestazione(v, f))
        return;
    if (catalogo.banco) {
        v.lungo(f.tipoBanco);
        if (!v.richiede(f.tipoBanco == catalogo.tipoBanco, E::VersioneIncompatibile))
            return;
    }
    for (auto &flag : f.pronostico)
        v.corto(flag);
    v.lungo(f.picchetto, 1, 20);
    v.lungo(f.giocataImporto, 0, 2);
    v.lungo(f.giocataVolte, 0, 7);
    if (f.versione > 1)
        v.corto(f.numerone, 0, 20);
    v.lungo(f.numeroRighe);
    if (!v.richiede(f.numeroRighe == catalogo.righe, E::SistemaIncompatibile))
        return;
    if constexpr (!std::is_const_v<F>)
        f.righe.resize(std::size_t(f.numeroRighe));
    for (std::size_t r = 0; r < f.righe.size(); ++r) {
        auto &riga = f.righe[r];
        v.lungo(riga.ID);
        v.byte(riga.Tipo);
        const auto matrice = matriceDellaRiga(catalogo, r, riga);
        if (!v.richiede(v.finito() || matrice, E::SistemaIncompatibile))
            return;
        if constexpr (!std::is_const_v<F>)
            if (matrice)
                std::tie(riga.ID, riga.Tipo) = *matrice;
        v.lungo(riga.QTA, 0, QuantitaMassimaNegozio);
        v.singolo(riga.CostoSistema);
        v.singolo(riga.CostoQuota);
        v.lungo(riga.Quote, 0, QuantitaMassimaNegozio);
    }
    for (auto &zero : f.chiusura)
        v.lungo(zero);
}

} // namespace formato_banco
