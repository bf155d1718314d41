/*
 * Supplies the shared progress window with the job of shuffling one column file into another:
 * RunMe must set titles and files before apri, since lavora takes no arguments and reads the paths
 * back from the base class.
 */
#include "checking/forms/frmMischiaColonne.h"

#include "checking/strumenti/MischiaColonne.h"
#include "core/Casuale.h"

frmMischiaColonne::frmMischiaColonne(QWidget *parent) : FinestraStrumento(Aspetto{}, parent)
{
    aggiungiRiga(QStringLiteral("Numero gruppi del file:"));
    aggiungiRiga(QStringLiteral("Numero colonne del file:"));
    setWindowTitle(QStringLiteral("Mischia colonne"));
}

void frmMischiaColonne::RunMe(const QString &origine, const QString &destinazione)
{
    impostaTitoli(QStringLiteral("Swap colonne in corso..."), QStringLiteral("Swap colonne terminato."));
    impostaFile(destinazione, {origine});
    apri();
}

EsitoStrumento frmMischiaColonne::lavora()
{
    // RunMe passes exactly one source, so first() has an element.
    return MischiaColonne::esegui(origini().first(), destinazione(), Casuale::globale(),
                                  MischiaColonne::Seme::DaOrologio, *this);
}
