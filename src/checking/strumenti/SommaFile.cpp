/*
 * Joins column files in two passes over the sources: the first reads only the trailers, to gather
 * the totals and the fields of the joined trailer, the second reads the records and appends them
 * to the output. All the trailers are read before the output is opened, so a source that can't be
 * read then stops the run with nothing written. Once the output is open, a read failure or a
 * cancel goes through fallisci or annulla, which discard it.
 */
#include "checking/strumenti/SommaFile.h"

#include "checking/strumenti/FileStrumento.h"
#include "checking/strumenti/InsiemeColonne.h"
#include "checking/strumenti/PassoAggiornamento.h"
#include "checking/strumenti/UscitaStrumento.h"

#include <algorithm>

namespace SommaFile {

namespace {

// The trailer of the joined file: the largest play type, subscription and merged flag of the
// inputs, the first Numerone that is set, and every number of their forecasts.
CodaFileColonne codaUnita(const std::vector<CodaFileColonne> &code)
{
    CodaFileColonne unita;
    // Starting from 1 keeps the result at 1 or more even if the inputs all hold 0.
    unita.vinciCon = 1;
    for (const CodaFileColonne &c : code) {
        unita.pronostico |= c.pronostico;
        unita.vinciCon = std::max(unita.vinciCon, c.vinciCon);
        unita.volte = std::max(unita.volte, c.volte);
        unita.flagAccorpamento = std::max(unita.flagAccorpamento, c.flagAccorpamento);
        // Zero counts as not set: inputs 0, 7 and 9 give 7, and later files don't replace it.
        if (unita.numerone == 0)
            unita.numerone = c.numerone;
    }
    return unita;
}

} // namespace

RisultatoStrumento esegui(const QString &destinazione, const QStringList &origini, bool senzaUguali,
                          AvanzamentoStrumento &avanzamento)
{
    if (QString errore = destinazioneNonValida(destinazione, origini); !errore.isEmpty())
        return RisultatoStrumento::fallito(errore);
    QString errore;
    OpzioniLetturaColonne soloCoda;
    soloCoda.soloCoda = true;
    std::vector<CodaFileColonne> code;
    int64_t singoleOrigine = 0;
    int64_t totale = 0;
    for (const QString &origine : origini) {
        const FileColonneLetto letto = leggiOrigine(origine, errore, soloCoda);
        if (!letto.letto())
            return RisultatoStrumento::fallito(errore);
        code.push_back(letto.coda);
        singoleOrigine += letto.coda.colonneSingole;
        totale += letto.coda.numeroColonne;
    }
    avanzamento.mostraValore(ColonneOrigine, singoleOrigine);
    avanzamento.mostraValore(GruppiOrigine, totale);

    UscitaStrumento uscita(destinazione);
    if (!uscita.apri(errore))
        return RisultatoStrumento::fallito(errore);
    auto mostraSomma = [&] {
        avanzamento.mostraValore(GruppiSomma, uscita.record());
        avanzamento.mostraValore(ColonneSomma, uscita.colonneSingole());
    };
    // One set serves all the sources, so a repeat is dropped whether its first copy came from the
    // same file or an earlier one.
    InsiemeColonne scritte;
    PassoAggiornamento passo(avanzamento, totale);
    int64_t elaborate = 0;
    for (qsizetype f = 0; f < origini.size(); ++f) {
        avanzamento.mostraValore(FileNumero, f + 1);
        const FileColonneLetto letto = leggiOrigine(origini[f], errore);
        if (!letto.letto())
            return {uscita.fallisci(errore)};
        for (Colonna c : letto.colonne) {
            // When repeats are kept, the short circuit leaves the set untouched and each record is
            // written.
            if (!senzaUguali || scritte.aggiungi(c))
                uscita.aggiungi(c);
            // Dropped repeats are counted too, because totale is the number of records to read,
            // not to write.
            if (!passo.conta(++elaborate, mostraSomma))
                return {uscita.annulla()};
        }
    }
    const RisultatoStrumento r = uscita.concludi(codaUnita(code));
    if (r.esito.completato()) {
        // The last step can fall short of the end: with 149 records the step is 2 and the last
        // update comes at 148, so the bar and the counts get their final values here.
        avanzamento.progresso(totale, totale);
        mostraSomma();
    }
    return r;
}

} // namespace SommaFile
