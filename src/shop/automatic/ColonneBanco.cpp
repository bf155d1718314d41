/*
 * Builds the plans that tell a column save how the generated systems lie in the temporary file.
 * Each plan starts from the play settings of the bank document and gains one group per system, in
 * generation order. An automatic group takes a single span from its catalogue row and carries the
 * system's numbers as forecast; a bank group has one span per play and gets no forecast here.
 */
#include "shop/automatic/ColonneBanco.h"

#include "shop/automatic/clsBancoBase.h"
#include "shop/automatic/clsBancoGenerati.h"
#include "shop/automatic/clsBancoTipo1.h"
#include "shop/automatic/clsBancoTipo2.h"

namespace {

PianoColonne pianoVuoto(const clsBancoBase &banco)
{
    PianoColonne piano;
    piano.vinciCon = uint8_t(banco.GiocataImporto());
    piano.volte = uint8_t(banco.GiocataVolte());
    piano.numerone = uint8_t(banco.Numerone());
    return piano;
}

} // namespace

PianoColonne pianoColonneRAuto(const clsBancoBase &banco, const clsBancoGenerati &generati,
                               const ColonneDellaRiga &colonneDellaRiga)
{
    PianoColonne piano = pianoVuoto(banco);
    // A negative system count is clamped first, because converting it to size_t would ask for an
    // enormous reserve.
    piano.gruppi.reserve(size_t(std::max(generati.MaxSistemi(), 0)));
    for (int32_t k = 1; k <= generati.MaxSistemi(); ++k) {
        GruppoColonne gruppo;
        gruppo.tratti.push_back(colonneDellaRiga(generati.RigaSistema(k)));
        gruppo.pronostico =
            colonnaDaParole(uint16_t(generati.Pronostico(k, 1)), uint16_t(generati.Pronostico(k, 2)));
        piano.gruppi.push_back(std::move(gruppo));
    }
    return piano;
}

PianoColonne pianoColonneRAuto(const clsBancoBase &banco, const clsBancoGenerati &generati,
                               const clsBancoTipo2 &tipo)
{
    return pianoColonneRAuto(banco, generati, [&tipo](int32_t riga) {
        return TrattoColonne{tipo.Colonne(riga), tipo.TipoGiocata(riga)};
    });
}

PianoColonne pianoColonneBanco(const clsBancoBase &banco, const clsBancoGenerati &generati,
                               const clsBancoTipo1 &tipo)
{
    PianoColonne piano = pianoVuoto(banco);
    piano.gruppi.reserve(size_t(std::max(generati.MaxSistemi(), 0)));
    for (int32_t k = 1; k <= generati.MaxSistemi(); ++k) {
        GruppoColonne gruppo;
        for (int32_t giocata = 1; giocata <= tipo.TipoBanco(); ++giocata) {
            const int numeri = tipo.TipoGiocata(generati.RigaSistema(k), giocata);
            // The bank generation writes no record for a play under 10, so the same test keeps
            // spans and records in step: plays 12, 0, 10 give {1, 12} and {1, 10}.
            if (numeri >= 10)
                gruppo.tratti.push_back(TrattoColonne{1, numeri});
        }
        piano.gruppi.push_back(std::move(gruppo));
    }
    return piano;
}
