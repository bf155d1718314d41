#pragma once

class ContestoProspetto;

// The closing sections of the system report: every LINK board in force with its filter
// columns, its recovery levels and its exact conditions; the Crosslink; and, in the report
// with columns, the listing of the system's column file.

void SezioneQuadriLink(ContestoProspetto &contesto);
void SezioneCrosslink(ContestoProspetto &contesto);
void SezioneColonneSistema(ContestoProspetto &contesto);
