#pragma once

class VistaBancoBase;
struct DatiAnteprima;
struct GrigliaStampa;

// The report of one bank or automatic generation: title, numbers in play, the picchetto's
// weights, and the catalogue rows of the grid that produced systems.
void StampaProspettoBanco(DatiAnteprima &anteprima, const VistaBancoBase &banco,
                          const GrigliaStampa &griglia);
