#pragma once

#include <QString>

// How the development configuration's boxes correct themselves while the user types, and
// which controls each development type leaves in use.
namespace RegoleConfigurazione {

inline constexpr int tipoNonRidotto = 0;
inline constexpr int tipoRidotto = 1;
inline constexpr int tipoMassimaRappresentativita = 2;

// The text a box shows after a change: the text itself, or its correction.
QString correggiPercentuale(const QString &testo);
QString correggiScarto(const QString &testo, int giocata);
QString correggiTentativo(const QString &testo);

// The guarantee and every reduction option are used only by a reduced development.
inline bool opzioniRiduzioneAbilitate(int tipo)
{
    return tipo == tipoRidotto;
}
// The gap between columns is used only by a development to maximum representativeness.
inline bool scartoAbilitato(int tipo)
{
    return tipo == tipoMassimaRappresentativita;
}

} // namespace RegoleConfigurazione
