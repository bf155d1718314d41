#pragma once

class ContestoProspetto;

// The opening of the system report: page style, title and heading box, the association
// picture, the comment, costs and description, the winning line and the numbers in play.
void StampaIntroduzioneProspetto(ContestoProspetto &contesto);
