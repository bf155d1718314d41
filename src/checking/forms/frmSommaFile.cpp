/*
 * Supplies the shared progress window with the job of joining column files: RunMe stores the
 * choice about duplicates, the titles and the paths, then opens the window, and lavora reads them
 * all back.
 */
#include "checking/forms/frmSommaFile.h"

#include "checking/strumenti/SommaFile.h"

frmSommaFile::frmSommaFile(QWidget *parent) : FinestraStrumento(Aspetto{}, parent)
{
    aggiungiRiga(QStringLiteral("File numero:"), false);
    aggiungiRiga(QStringLiteral("Colonne in origine:"));
    aggiungiRiga(QStringLiteral("Gruppi in origine:"));
    aggiungiRiga(QStringLiteral("Gruppi file somma:"));
    aggiungiRiga(QStringLiteral("Colonne file somma:"));
}

void frmSommaFile::RunMe(const QString &destinazione, const QStringList &origini, int32_t &senzaUguali)
{
    // Set before apri, because lavora has no other way to learn it.
    m_senzaUguali = senzaUguali == 1;
    impostaTitoli(QStringLiteral("Somma file in corso..."), QStringLiteral("Somma file terminata."));
    impostaFile(destinazione, origini);
    apri();
}

EsitoStrumento frmSommaFile::lavora()
{
    return SommaFile::esegui(destinazione(), origini(), m_senzaUguali, *this).esito;
}
