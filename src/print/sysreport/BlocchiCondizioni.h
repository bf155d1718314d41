#pragma once

class ContestoProspetto;

// The sections of the system report from the guaranteed wins to the barycentre. Each prints
// its tables at the current position; its guard and the AND heading are the caller's (the
// vortex, whose two tables each have their own, excepted).

void SezioneVinciteGarantite(ContestoProspetto &contesto);
void SezioneFiltroArchivio(ContestoProspetto &contesto);
void SezionePariDispari(ContestoProspetto &contesto);
void SezioneMeta(ContestoProspetto &contesto);
void SezioneConsecutivita(ContestoProspetto &contesto);
void SezioneInterruzioni(ContestoProspetto &contesto);
void SezioneVortice(ContestoProspetto &contesto);
void SezioneParalleliSimmetrie(ContestoProspetto &contesto);
void SezioneResti(ContestoProspetto &contesto);
void SezioneSequele(ContestoProspetto &contesto);
void SezioneSommaNumeri(ContestoProspetto &contesto);
void SezioneSommaCifra(ContestoProspetto &contesto);
void SezionePicchetti(ContestoProspetto &contesto);
void SezionePresenzeSuPosizione(ContestoProspetto &contesto);
void SezionePosizioniPariDispari(ContestoProspetto &contesto);
void SezioneDistanze(ContestoProspetto &contesto);
void SezioneBaricentro(ContestoProspetto &contesto);
