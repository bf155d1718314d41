#include "model/clsSistema.h"

#include "core/Prompter.h"
#include "core/Testo1252.h"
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
    const QString nativo = QDir::toNativeSeparators(m_filtroDaDisco);
    QString motivo;
    FileColonneLetto file;
    // The system file keeps the path in Windows-1252: a name it cannot hold would come back as
    // question marks, and the filter would be lost at the next opening.
    if (!scrivibileIn1252(m_filtroDaDisco)) {
        motivo = QStringLiteral("Il percorso <%1> contiene caratteri che il file del sistema non può "
                                "registrare: scegliere un file in una cartella dal nome diverso.")
                     .arg(nativo);
    } else {
        OpzioniLetturaColonne opzioni;
        opzioni.soloCoda = true;
        file = leggiFileColonne(m_filtroDaDisco, opzioni);
        const CodaFileColonne &coda = file.coda;
        // Only plain 10-number columns can stand in for a forecast: as many single columns as
        // column records, and no merged record.
        if (!file.letto())
            motivo = QStringLiteral("Impossibile leggere il file <%1>.").arg(nativo);
        else if (coda.colonneSingole != coda.numeroColonne || coda.flagAccorpamento != 0)
            motivo =
                QStringLiteral("Il file <%1> non contiene solo colonne singole da 10 numeri.").arg(nativo);
    }
    if (!motivo.isEmpty()) {
        // The user's own forecast stays as it was: a refused file only removes the filter.
        m_filtroDaDisco.clear();
        Prompter::get().messaggio(motivo + QStringLiteral("\r\nIl filtro da disco non è stato impostato."),
                                  Prompter::SoloOk, Prompter::Avviso, QStringLiteral("Filtro da disco"));
        return false;
    }
    const CodaFileColonne &coda = file.coda;
    for (int numero = 1; numero <= 20; ++numero)
        setPronostico(numero, contieneNumero(coda.pronostico, numero) ? 1 : 0);
    m_giocata = 10;
    setGiocataImporto(coda.vinciCon);
    setGiocataVolte(coda.volte);
    return true;
}
