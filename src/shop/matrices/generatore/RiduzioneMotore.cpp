/*
 * Enumerates the plan's rows as bit masks through UniversoCopertura, adds the fixed numbers to
 * each and turns them into engine columns. RicercaPrimato works on that list and hands its choice
 * to Conteggio, which keeps only the size. That size is the result, and stays 0 if nothing is
 * delivered.
 */
#include "shop/matrices/generatore/RiduzioneMotore.h"

#include "core/Avanzamento.h"
#include "engine/riduzione/RicercaPrimato.h"
#include "shop/matrices/generatore/UniversoCopertura.h"

namespace {

class Conteggio final : public DestinazioneRidotto
{
public:
    int64_t colonne = 0;
    bool scriviRidotto(const std::vector<Colonna> &scelte) override
    {
        // Assigned, not added: with several deliveries the last one counts.
        colonne = int64_t(scelte.size());
        return true;
    }
};

Colonna colonnaDi(Insieme posizioni)
{
    Colonna c = 0;
    // Each pass clears the lowest set bit; bit 0 is number 1, so mask 0b101 gives numbers 1 and 3.
    for (Insieme r = posizioni; r != 0; r &= r - 1)
        c |= bitNumero(std::countr_zero(r) + 1);
    return c;
}

} // namespace

int64_t RiduzioneDelMotore(const VoceMatrice &voce)
{
    // Positions 1..N are the numbers 1..N; the fixed numbers follow them.
    Insieme fisse = 0;
    // With 10 numbers and 2 fixed, bits 10 and 11 are set, which colonnaDi turns into numbers 11
    // and 12.
    for (int i = 0; i < voce.fisse; ++i)
        fisse |= Insieme(1) << (voce.numeri + i);
    UniversoCopertura universo(voce.numeri, voce.perRiga, voce.estratti, voce.punti);
    std::vector<Colonna> colonne;
    for (Insieme riga : universo.sottoinsiemi(voce.perRiga))
        colonne.push_back(colonnaDi(riga | fisse));

    ImpostazioniRicercaPrimato imp;
    // Every column holds the fixed numbers, so all three sizes grow by their count: 3 points out
    // of 4 with 1 fixed becomes 4 out of 5.
    imp.garanzia.giocata = voce.perRiga + voce.fisse;
    imp.garanzia.su = voce.estratti + voce.fisse;
    imp.garanzia.punti = voce.punti + voce.fisse;
    imp.garanzia.vincite = voce.vincite;
    imp.ottimizzazione = true;
    imp.modalita = 1;
    imp.mascheraPronostico = colonnaDi((Insieme(1) << (voce.numeri + voce.fisse)) - 1);
    imp.finestra = FinestraRiduzione(5);
    imp.colonneIntegrali = double(colonne.size());

    Conteggio conteggio;
    AvanzamentoMuto avanzamento;
    OsservatoreRiduzione osservatore;
    RicercaPrimato(imp, colonne, conteggio, avanzamento, osservatore).esegui();
    return conteggio.colonne;
}
