/*
 * Runs Accorpamento::esegui in the tool window and hands its outcome back to the caller. RunMe
 * stores the parameters and calls apri(), which returns only once the window has closed; lavora()
 * has by then left its result in m_risultato.
 */
#include "checking/forms/frmAccorpamento.h"

#include "core/avvio/Versione.h"

#include <QLabel>

// Without a bar, progresso() has nothing to update.
frmAccorpamento::frmAccorpamento(QWidget *parent)
    : FinestraStrumento(
          Aspetto{.escAnnulla = false, .barra = false, .stato = true, .titoloErrore = nomeProdotto()}, parent)
{
    aggiungiRiga(QStringLiteral("Colonne iniziali:"));
    aggiungiRiga(QStringLiteral("Colonne accorpate:"));
    aggiungiRiga(QStringLiteral("Colonne finali:"));
    for (int riga = 0; riga < 3; ++riga)
        descrizione(riga)->setStyleSheet(QStringLiteral("background: #C0FFC0;"));
}

double frmAccorpamento::RunMe(const QString &origine, const QString &destinazione, int livello, int massimo,
                              double &colonneSingole)
{
    // With false, apri() neither checks the destination nor asks about overwriting it.
    impostaFile(destinazione, {origine}, false);
    m_livello = livello;
    m_massimo = massimo;
    setWindowTitle(QStringLiteral("Accorpamento colonne (Livello %1)").arg(livello));
    mostraStato(QStringLiteral("Accorpamento colonne in corso..."));
    apri();
    // A cancel, an error and a run with no records all give 0, and colonneSingole keeps the
    // caller's value.
    if (!concluso() || m_risultato.record == 0)
        return 0;
    colonneSingole = double(m_risultato.colonneSingole);
    return m_risultato.record;
}

double frmAccorpamento::RunMeTemporaneo(const QString &origine, QString &temporaneo, int livello, int massimo,
                                        double &colonneSingole)
{
    m_tipo = Accorpamento::Destinazione::Temporaneo;
    const double record = RunMe(origine, temporaneo, livello, massimo, colonneSingole);
    // temporaneo goes in as the destination and is replaced by the result's path only on success.
    if (record > 0)
        temporaneo = m_risultato.percorso;
    return record;
}

EsitoStrumento frmAccorpamento::lavora()
{
    m_risultato =
        Accorpamento::esegui(origini().first(), destinazione(), m_livello, m_massimo, *this, m_tipo);
    return m_risultato.esito;
}

void frmAccorpamento::mostraConclusione()
{
    mostraStato(QStringLiteral("Accorpamento colonne terminato!"));
}
