/*
 * Decides whether a job must go to the PDF output because the printing system is silent, detects a
 * printer Qt did not take, and warns the user with the reason and its consequence.
 */
#include "print/document/VPStampaSenzaSistema.h"

#include "core/Prompter.h"
#include "core/mkzFunzioniGeneriche.h"
#include "print/document/VPInterrogazioneStampa.h"
#include "print/document/VPSistemaStampa.h"

#include <QPrinter>

bool VPStampaSenzaSistema::suFile(const QString &stampante, const VPRispostaStampa &sistema)
{
    return stampante != stampantePdf() && !sistema.risponde;
}

bool VPStampaSenzaSistema::suFile(const QString &stampante)
{
    if (stampante == stampantePdf())
        return false;
    // The printer is then set on Qt's printer, which reads its description.
    VPInterrogazioneStampa::interrogaPerQt({stampante});
    return suFile(stampante, VPInterrogazioneStampa::risposta());
}

bool VPStampaSenzaSistema::nonPresaDaQt(const QPrinter &stampante, const QString &voluta,
                                        const VPRispostaStampa &sistema)
{
    if (voluta == stampantePdf() || !sistema.stampanti.contains(voluta))
        return false;
    // Both signs are needed: a fallback to the file output shows in the format, one to another
    // printer only in the name, the format staying native.
    return stampante.outputFormat() != QPrinter::NativeFormat || stampante.printerName() != voluta;
}

void VPStampaSenzaSistema::avvisa(const QString &conseguenza)
{
    Prompter::get().messaggio(
        VPSistemaStampa::testoSenzaRisposta(VPInterrogazioneStampa::risposta(), conseguenza),
        Prompter::SoloOk, Prompter::Avviso, QStringLiteral("Attenzione!"));
}
