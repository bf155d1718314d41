#include "checking/strumenti/MischiaColonne.h"

#include "checking/strumenti/FileStrumento.h"
#include "checking/strumenti/PassoAggiornamento.h"
#include "checking/strumenti/UscitaStrumento.h"
#include "core/Casuale.h"

#include <cmath>
#include <utility>

namespace MischiaColonne {

EsitoStrumento esegui(const QString &origine, const QString &destinazione, Casuale &casuale, Seme seme,
                      AvanzamentoStrumento &avanzamento)
{
    if (QString errore = destinazioneNonValida(destinazione, {origine}); !errore.isEmpty())
        return EsitoStrumento::fallito(errore);
    QString errore;
    FileColonneLetto letto = leggiOrigine(origine, errore);
    if (!letto.letto())
        return EsitoStrumento::fallito(errore);
    std::vector<Colonna> &colonne = letto.colonne;
    const int64_t n = int64_t(colonne.size());
    avanzamento.mostraValore(NumeroColonne, letto.coda.colonneSingole);
    avanzamento.mostraValore(NumeroGruppi, n);

    UscitaStrumento uscita(destinazione);
    if (!uscita.apri(errore))
        return EsitoStrumento::fallito(errore);
    // Every record copied, trailer included, and every swap is one operation; the copy
    // makes n + 3 of them and the swaps the rest up to three times that.
    const int64_t limite = 3 * (n + 3);
    PassoAggiornamento passo(avanzamento, limite);
    int64_t operazioni = 0;
    while (operazioni < n + 3) {
        if (!passo.conta(++operazioni, [] {}))
            return uscita.annulla();
    }
    if (seme == Seme::DaOrologio)
        casuale.riavviaDaOrologio();
    do {
        const double u1 = casuale.prossimo();
        const double u2 = casuale.prossimo();
        const int64_t r1 = int64_t(std::floor(u1 * double(n) + 1));
        const int64_t r2 = int64_t(std::floor(u2 * double(n) + 1));
        // With no column record both draws fall on the forecast record, which stays put.
        if (n > 0)
            std::swap(colonne[size_t(r1 - 1)], colonne[size_t(r2 - 1)]);
        if (!passo.conta(++operazioni, [] {}))
            return uscita.annulla();
    } while (operazioni < limite);
    for (Colonna c : colonne)
        uscita.aggiungi(c);
    const EsitoStrumento esito = uscita.chiudi(letto.coda, letto.coda.colonneSingole);
    if (esito.completato())
        avanzamento.progresso(limite, limite);
    return esito;
}

} // namespace MischiaColonne
