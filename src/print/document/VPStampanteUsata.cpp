/*
 * Picks the printer that stands in for a stored one, falling from the stored printer to the
 * default one and then to the PDF output, and words the notice that goes with the choice.
 */
#include "print/document/VPStampanteUsata.h"

#include "core/mkzFunzioniGeneriche.h"
#include "print/document/VPSistemaStampa.h"

VPStampanteUsata VPStampanteUsata::per(const QString &memorizzata, const VPRispostaStampa &sistema,
                                       const QString &cosa)
{
    if (!sistema.risponde)
        return {memorizzata.isEmpty() ? stampantePdf() : memorizzata,
                VPSistemaStampa::testoSenzaRisposta(sistema)};
    // An empty name is not expected in the list, so it passes on to the default printer, which it
    // stands for: taking that one needs no notice, while replacing a named printer does.
    if (memorizzata == stampantePdf() || sistema.stampanti.contains(memorizzata))
        return {memorizzata, {}};
    const QString nome = QStringLiteral("<%1>").arg(memorizzata);
    if (!sistema.predefinita.isEmpty()) {
        if (memorizzata.isEmpty())
            return {sistema.predefinita, {}};
        return {sistema.predefinita,
                QStringLiteral("La stampante %1 non è installata: %2 vanno sulla stampante predefinita.")
                    .arg(nome, cosa)};
    }
    if (memorizzata.isEmpty())
        return {stampantePdf(),
                QStringLiteral("Non c'è una stampante predefinita: %1 vanno su file PDF.").arg(cosa)};
    return {stampantePdf(), QStringLiteral("La stampante %1 non è installata e non c'è una stampante "
                                           "predefinita: %2 vanno su file PDF.")
                                .arg(nome, cosa)};
}
