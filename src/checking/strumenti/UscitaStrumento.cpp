/*
 * Wraps the column writer so that each way a run can end gives one outcome for the tool to return.
 * After apri and the calls to aggiungi, a run ends through chiudi, concludi, annulla or fallisci;
 * the last two discard the writer's output. concludi builds on chiudi and adds the counts and the
 * path once the file is complete.
 */
#include "checking/strumenti/UscitaStrumento.h"

#include "checking/strumenti/FileStrumento.h"
#include "core/Arrotonda.h"

UscitaStrumento::UscitaStrumento(const QString &percorso, bool temporaneo)
    : m_scrittore(percorso),
      // A file of the program's own, which the user never named: the reason names its folders.
      m_nonScritto(temporaneo ? QStringLiteral("Impossibile scrivere le colonne del sistema.")
                              : erroreScrittura(percorso))
{
    m_scrittore.setSpostabile(temporaneo);
}

bool UscitaStrumento::apri(QString &errore)
{
    if (m_scrittore.apri())
        return true;
    errore = m_scrittore.esito().conMotivo(m_nonScritto);
    return false;
}

EsitoStrumento UscitaStrumento::chiudi(CodaFileColonne coda, double colonneSingole)
{
    // The trailer holds a 32-bit count, so a value that yields none ends the run here, before the
    // trailer is written.
    const std::optional<int32_t> singole = ArrotondaPariInt32(colonneSingole);
    if (!singole)
        return fallisci(motivoColonneSingole());
    coda.colonneSingole = *singole;
    if (!m_scrittore.chiudi(coda))
        return EsitoStrumento::fallito(m_scrittore.esito().conMotivo(m_nonScritto));
    EsitoStrumento completato;
    completato.salvataggio = m_scrittore.esito();
    return completato;
}

RisultatoStrumento UscitaStrumento::concludi(const CodaFileColonne &coda)
{
    // Passing the count as a double loses nothing up to 2^53, far beyond what 32 bits can hold.
    RisultatoStrumento r{chiudi(coda, double(colonneSingole()))};
    if (r.esito.completato()) {
        r.record = record();
        r.colonneSingole = colonneSingole();
        r.percorso = m_scrittore.percorso();
    }
    return r;
}

EsitoStrumento UscitaStrumento::annulla()
{
    m_scrittore.scarta();
    return EsitoStrumento::annullato();
}

EsitoStrumento UscitaStrumento::fallisci(const QString &errore)
{
    m_scrittore.scarta();
    return EsitoStrumento::fallito(errore);
}
