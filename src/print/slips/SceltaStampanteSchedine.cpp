#include "print/slips/SceltaStampanteSchedine.h"

#include "print/document/VPSistemaStampa.h"
#include "print/document/VPStampanteUsata.h"
#include "print/document/VPStampanti.h"

SceltaStampanteSchedine SceltaStampanteSchedine::per(const QString &memorizzata, const QString &scritta,
                                                     const QStringList &memorizzate,
                                                     const VPRispostaStampa &sistema)
{
    // The record may hold the printer that stands in for its stored one: the box starts from the
    // stored one, so that the line says which printer the slips go to instead.
    const QString profilo = sistema.risponde ? scritta : memorizzata;
    SceltaStampanteSchedine s;
    s.elenco = VPStampantiDaElencare(sistema, QStringList(memorizzate) << profilo);
    const VPStampanteUsata usata = VPStampanteUsata::per(profilo, sistema, QStringLiteral("le schedine"));
    s.scelta = usata.stampante;
    s.avviso = usata.avviso;
    // The slips of a profile that names no printer go to the PDF output then: the line says so.
    if (!sistema.risponde && profilo.isEmpty())
        s.avviso =
            VPSistemaStampa::testoSenzaRisposta(sistema, QStringLiteral(": le schedine vanno su file PDF."));
    // While the system cannot be asked the record keeps its own: the job then goes to the PDF file,
    // and tells why.
    if (sistema.risponde && s.scelta != profilo)
        s.alPostoDi = profilo;
    return s;
}
