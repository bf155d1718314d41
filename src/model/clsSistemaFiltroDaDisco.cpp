#include "model/clsSistema.h"

#include "core/Prompter.h"
#include "model/LettoreFileColonne.h"

#include <QDir>

// The disk filter: a column file developed in place of the forecast. Setting its path reads
// the file's trailer at once and takes the forecast, the play type and the subscription.

void clsSistema::setFiltroDaDisco(const QString &percorso)
{
    if (percorso == m_filtroDaDisco)
        return;
    m_filtroDaDisco = percorso;
    segnaCondizioneCambiata();
    if (!percorso.isEmpty())
        LeggiCodaFiltroDaDisco();
}

bool clsSistema::LeggiCodaFiltroDaDisco()
{
    OpzioniLetturaColonne opzioni;
    opzioni.soloCoda = true;
    const FileColonneLetto file = leggiFileColonne(m_filtroDaDisco, opzioni);
    const bool letta = file.letto();
    const CodaFileColonne &coda = file.coda;
    // Only plain 10-number columns can stand in for a forecast: as many single columns as
    // column records, and no merged record.
    const bool accettata = letta && coda.colonneSingole == coda.numeroColonne && coda.flagAccorpamento == 0;
    if (!accettata) {
        // The user's own forecast stays as it was: a refused file only removes the filter.
        const QString nativo = QDir::toNativeSeparators(m_filtroDaDisco);
        m_filtroDaDisco.clear();
        const QString motivo =
            letta ? QStringLiteral("Il file <%1> non contiene solo colonne singole da 10 numeri.").arg(nativo)
                  : QStringLiteral("Impossibile leggere il file <%1>.").arg(nativo);
        Prompter::get().messaggio(motivo + QStringLiteral("\r\nIl filtro da disco non è stato impostato."),
                                  Prompter::SoloOk, Prompter::Avviso, QStringLiteral("Filtro da disco"));
        return false;
    }
    for (int numero = 1; numero <= 20; ++numero)
        setPronostico(numero, contieneNumero(coda.pronostico, numero) ? 1 : 0);
    m_giocata = 10;
    setGiocataImporto(coda.vinciCon);
    setGiocataVolte(coda.volte);
    return true;
}
