#pragma once

#include "engine/condizioni/ColonnaInEsame.h"
#include "engine/condizioni/ProvaBaricentro.h"
#include "engine/condizioni/ProvaColonneFiltro.h"
#include "engine/condizioni/ProvaConsecutivita.h"
#include "engine/condizioni/ProvaDistanze.h"
#include "engine/condizioni/ProvaFiltroArchivio.h"
#include "engine/condizioni/ProvaMeta.h"
#include "engine/condizioni/ProvaParalleliSimmetrie.h"
#include "engine/condizioni/ProvaPariDispari.h"
#include "engine/condizioni/ProvaPosizioniPariDispari.h"
#include "engine/condizioni/ProvaPresenze.h"
#include "engine/condizioni/ProvaQuadriLink.h"
#include "engine/condizioni/ProvaRecuperi.h"
#include "engine/condizioni/ProvaResti.h"
#include "engine/condizioni/ProvaSequele.h"
#include "engine/condizioni/ProvaSommaCifra.h"
#include "engine/condizioni/ProvaSommaNumeri.h"
#include "engine/condizioni/ProvaSommaPercentuali.h"
#include "engine/condizioni/ProvaVortice.h"

#include <optional>

// The working tables of one run, taken from the system before the first candidate, and the
// test of one candidate against them. A kind not in force has no table and is not tested.
class VerificaColonna
{
public:
    // False when the system has no AND kind set at all, whatever the switches: then only the
    // LINK boards can reject.
    bool faseAnd = false;
    bool recuperiInUso = false;

    std::optional<ProvaPariDispari> pariDispari;           // 1
    std::optional<ProvaMeta> meta;                         // 2
    ProvaConsecutivita consecutivita;                      // 3, 4
    std::optional<ProvaParalleliSimmetrie> paralleli;      // 5
    std::optional<ProvaResti> resti;                       // 6
    std::optional<ProvaSommaNumeri> sommaNumeri;           // 7
    std::optional<ProvaSommaPercentuali> sommaPercentuali; // 8
    std::optional<ProvaPresenze> presenze;                 // 9
    std::optional<ProvaPosizioniPariDispari> posizioniPD;  // 10
    std::optional<ProvaSequele> sequele;                   // 11
    std::optional<ProvaDistanze> distanze;                 // 12
    std::optional<ProvaBaricentro> baricentro;             // 13
    std::optional<ProvaColonneFiltro> colonneFiltro;       // 14, 15
    std::optional<ProvaVortice> vortice;                   // 16
    std::optional<ProvaSommaCifra> sommaCifra;             // 17
    std::optional<ProvaFiltroArchivio> filtroArchivio;     // 18
    ProvaRecuperi livelli;
    ProvaQuadriLink quadriLink;

    // Accept or reject; the misses charged stay readable until the next candidate.
    bool verifica(const ColonnaInEsame &c);
    const ContatoriRecuperi &recuperi() const { return m_recuperi; }

private:
    bool verificaAnd(const ColonnaInEsame &c);

    ContatoriRecuperi m_recuperi;
};
