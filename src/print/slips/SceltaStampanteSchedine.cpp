#include "print/slips/SceltaStampanteSchedine.h"

#include "print/document/VPSistemaStampa.h"
#include "print/document/VPStampanteUsata.h"
#include "print/document/VPStampanti.h"

SceltaStampanteSchedine SceltaStampanteSchedine::per(const QString &profilo, const QStringList &memorizzate,
                                                     const VPRispostaStampa &sistema)
{
    SceltaStampanteSchedine s;
    s.elenco = VPStampantiDaElencare(sistema, QStringList(memorizzate) << profilo);
    const VPStampanteUsata usata = VPStampanteUsata::per(profilo, sistema, QStringLiteral("le schedine"));
    s.scelta = usata.stampante;
    s.avviso = usata.avviso;
    // The slips of a profile that names no printer go to the PDF output then: the line says so.
    if (!sistema.risponde && profilo.isEmpty())
        s.avviso =
            VPSistemaStampa::testoSenzaRisposta(sistema, QStringLiteral(": le schedine vanno su file PDF."));
    return s;
}
