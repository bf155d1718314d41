/*
 * Runs the comparison of two column files at a given guarantee inside the shared progress window.
 * RunMe stores the guarantee and the files and then opens the window; lavora() reads them back to
 * do the work.
 */
#include "checking/forms/frmConfrontaColonna.h"

#include "checking/strumenti/ConfrontoColonne.h"

frmConfrontaColonna::frmConfrontaColonna(QWidget *parent) : FinestraStrumento(Aspetto{}, parent)
{
    aggiungiRiga(QStringLiteral("Gruppi colonne in memoria:"));
    aggiungiRiga(QStringLiteral("Gruppi colonne da disco:"));
    aggiungiRiga(QStringLiteral("Gruppi colonne scoperte:"));
    aggiungiRiga(QStringLiteral("Colonne singole scoperte:"));
}

void frmConfrontaColonna::RunMe(const QString &memoria, const QString &disco, const QString &destinazione,
                                int garanzia)
{
    m_garanzia = garanzia;
    impostaTitoli(QStringLiteral("Confronto colonne a garanzia %1 in corso...").arg(garanzia),
                  QStringLiteral("Confronto colonne a garanzia %1 terminato.").arg(garanzia));
    // The order matters: lavora() takes entry 0 as the file in memory and entry 1 as the one from
    // disk.
    impostaFile(destinazione, {memoria, disco});
    apri();
}

EsitoStrumento frmConfrontaColonna::lavora()
{
    return ConfrontoColonne::esegui(origini()[0], origini()[1], destinazione(), m_garanzia, *this).esito;
}
