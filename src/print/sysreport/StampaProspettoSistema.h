#pragma once

struct DatiAnteprima;

// The printed description of the preview's system, from the current position of its document:
// the introduction, then every section in force in its fixed order, and the system's columns
// when ConColonne is set. Reads the system and writes only the document.
void StampaProspettoSistema(DatiAnteprima &anteprima, bool ConColonne);

// Makes the system report the builder the preview runs for it.
void registraProspettoSistema();
