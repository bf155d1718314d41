/*
 * Carries the generator settings to text boxes and back, checking the two typed numbers separately
 * on the way in. A stored column count of zero or less is shown as an empty box.
 */
#include "engine/setup/ImpostazioniGeneratore.h"

#include "engine/setup/ValoreCasella.h"
#include "model/clsSistema.h"

ImpostazioniGeneratore ImpostazioniGeneratore::daSistema(const clsSistema &sistema)
{
    ImpostazioniGeneratore g;
    g.colonne = sistema.GeneratoreColonne() <= 0 ? QString() : QString::number(sistema.GeneratoreColonne());
    g.scarto = QString::number(sistema.GeneratoreScarto());
    g.picchetto = sistema.GeneratorePicchetto();
    g.randomize = sistema.GeneratoreRandomize();
    return g;
}

void ImpostazioniGeneratore::scriviIn(clsSistema &sistema) const
{
    if (const auto v = interoCasellaEntro(colonne, 0, 999999999))
        sistema.setGeneratoreColonne(*v);
    // The limit is the system's current Giocata: with 10 in force, a gap of 11 is not stored.
    if (const auto v = interoCasellaEntro(scarto, 0, sistema.Giocata()))
        sistema.setGeneratoreScarto(*v);
    sistema.setGeneratoreRandomize(randomize);
    sistema.setGeneratorePicchetto(picchetto);
}
