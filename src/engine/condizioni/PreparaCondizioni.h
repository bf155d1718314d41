#pragma once

#include "core/Colonna.h"
#include "engine/condizioni/EstrazioniStorico.h"
#include "engine/condizioni/ProvaFiltroArchivio.h"
#include "engine/condizioni/VerificaColonna.h"

#include <functional>
#include <vector>

class clsSistema;

// Copies the settings of every condition in force out of the system into the run's working
// tables, before the first candidate. The column test then never reads the system again.
struct PreparaCondizioni
{
    // The stored draws, newest first; empty when the archive cannot be read.
    std::function<std::vector<Colonna>()> caricaEstrazioni = estrazioniStorico;
    // How many candidates the run expects, and the numbers they may hold: the archive filter
    // chooses its counting method from them, the filter boards whether to mark them.
    double candidatiPrevisti = 0;
    Colonna unionePronostico = mascheraNumeri;
    ProvaFiltroArchivio::Metodo metodoArchivio = ProvaFiltroArchivio::Metodo::Automatico;
    BloccoFiltri::Metodo metodoFiltri = BloccoFiltri::Metodo::Automatico;

    // True when the archive filter was in force but its draws could not be read: it is then
    // off for this run.
    bool archivioDisabilitato = false;

    void prepara(const clsSistema &s, VerificaColonna &v);

private:
    void preparaRecuperi(const clsSistema &s, VerificaColonna &v) const;
    void preparaSemplici(const clsSistema &s, VerificaColonna &v) const;
    void preparaSomme(const clsSistema &s, VerificaColonna &v) const;
    void preparaPosizioni(const clsSistema &s, VerificaColonna &v) const;
    void preparaVortice(const clsSistema &s, VerificaColonna &v) const;
    void preparaDistanze(const clsSistema &s, VerificaColonna &v) const;
    void preparaBaricentro(const clsSistema &s, VerificaColonna &v) const;
    void preparaFiltroArchivio(const clsSistema &s, VerificaColonna &v,
                               const std::vector<Colonna> &estrazioni);
    int32_t recuperiAnd(const clsSistema &s, int livello, bool totale) const;
    BloccoFiltri::Candidati candidati(const clsSistema &s) const;
    void preparaColonneFiltro(const clsSistema &s, VerificaColonna &v) const;
    void preparaQuadriLink(const clsSistema &s, VerificaColonna &v) const;
};
