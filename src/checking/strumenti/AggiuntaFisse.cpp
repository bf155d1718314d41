/*
 * Reads a column file, adds the fixed numbers to its columns one by one and writes the results to
 * another file. The checks and the reading come before the output is opened; from then on the run
 * ends by concluding, failing or cancelling that output.
 */
#include "checking/strumenti/AggiuntaFisse.h"

#include "checking/strumenti/FileStrumento.h"
#include "checking/strumenti/PassoAggiornamento.h"
#include "checking/strumenti/UscitaStrumento.h"

namespace AggiuntaFisse {

RisultatoStrumento esegui(const QString &origine, const QString &destinazione, Colonna fisse,
                          AvanzamentoStrumento &avanzamento)
{
    // Bits outside the playable numbers would otherwise be counted and written as numbers.
    fisse &= mascheraNumeri;
    avanzamento.mostraValore(FisseDaAggiungere, quantiNumeri(fisse));
    if (QString errore = destinazioneNonValida(destinazione, {origine}); !errore.isEmpty())
        return RisultatoStrumento::fallito(errore);
    QString errore;
    const FileColonneLetto letto = leggiOrigine(origine, errore);
    if (!letto.letto())
        return RisultatoStrumento::fallito(errore);
    const int64_t totale = int64_t(letto.colonne.size());
    avanzamento.mostraValore(ColonneOrigine, letto.coda.colonneSingole);
    avanzamento.mostraValore(GruppiOrigine, totale);

    UscitaStrumento uscita(destinazione);
    if (!uscita.apri(errore))
        return RisultatoStrumento::fallito(errore);
    PassoAggiornamento passo(avanzamento, totale);
    for (int64_t i = 0; i < totale; ++i) {
        // A union, so numbers already present add nothing: 10 numbers plus 2 fixed ones, one of
        // them already there, give 11.
        const Colonna c = letto.colonne[size_t(i)] | fisse;
        // A single column out of the 10 to 14 range ends the whole run.
        if (quantiNumeri(c) > 14)
            return {uscita.fallisci(QStringLiteral("Colonna con troppi numeri!"))};
        if (quantiNumeri(c) < 10)
            return {uscita.fallisci(QStringLiteral("Colonna con pochi numeri!"))};
        uscita.aggiungi(c);
        const bool avanti = passo.conta(i + 1, [&] {
            avanzamento.mostraValore(GruppiElaborati, i + 1);
            avanzamento.mostraValore(ColonneFinali, uscita.colonneSingole());
        });
        if (!avanti)
            return {uscita.annulla()};
    }
    CodaFileColonne coda = letto.coda;
    coda.pronostico |= fisse;
    // Three records of 11 numbers stand for 33 single columns, and 33 > 3 sets the flag; with 10
    // numbers in each the counts are equal and it stays 0.
    coda.flagAccorpamento = uscita.colonneSingole() > totale ? 1 : 0;
    const RisultatoStrumento r = uscita.concludi(coda);
    if (r.esito.completato()) {
        avanzamento.progresso(totale, totale);
        avanzamento.mostraValore(GruppiElaborati, totale);
        avanzamento.mostraValore(ColonneFinali, r.colonneSingole);
    }
    return r;
}

} // namespace AggiuntaFisse
