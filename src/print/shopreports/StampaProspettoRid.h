#pragma once

class VistaSistemaRid;
class VistaMatrici;
struct DatiAnteprima;

// The report of an immediate reduced system on the preview's document, followed by the system's
// columns when conColonne is set. Both passes of a preview print the same pages; a column file
// that cannot be read is reported once, by the pass that is shown.
void StampaProspettoRid(DatiAnteprima &anteprima, const VistaSistemaRid &rid, const VistaMatrici &matrici,
                        bool conColonne);
