#include "print/slips/SceltaStampanteSchedine.h"

#include "core/mkzFunzioniGeneriche.h"
#include "print/document/VPSistemaStampa.h"
#include "print/document/VPStampanti.h"

SceltaStampanteSchedine SceltaStampanteSchedine::per(const QString &profilo, const QStringList &memorizzate,
                                                     const VPRispostaStampa &sistema)
{
    SceltaStampanteSchedine s;
    s.elenco = VPStampantiDaElencare(sistema, QStringList(memorizzate) << profilo);
    const QString nome = QStringLiteral("<%1>").arg(profilo);
    if (!sistema.risponde) {
        s.scelta = profilo.isEmpty() ? stampantePdf() : profilo;
        s.avviso = profilo.isEmpty()
                       ? QStringLiteral("Il sistema di stampa non risponde: le schedine vanno su file PDF.")
                       : VPSistemaStampa::testoNonRisponde();
    } else if (s.elenco.contains(profilo)) {
        s.scelta = profilo;
    } else if (!sistema.predefinita.isEmpty()) {
        s.scelta = sistema.predefinita;
        if (!profilo.isEmpty())
            s.avviso = QStringLiteral("La stampante %1 non è installata: le schedine vanno sulla stampante "
                                      "predefinita.")
                           .arg(nome);
    } else {
        s.scelta = stampantePdf();
        s.avviso = profilo.isEmpty()
                       ? QStringLiteral("Non c'è una stampante predefinita: le schedine vanno su file PDF.")
                       : QStringLiteral("La stampante %1 non è installata e non c'è una stampante "
                                        "predefinita: le schedine vanno su file PDF.")
                             .arg(nome);
    }
    return s;
}
