/*
 * Runs the generation shared by the automatic and bank tools, reports its outcome and records the
 * window's choices. generaSistemi first totals the rows and checks the pool, then sizes generati,
 * seeds the draws and has the tool's SviluppoSistemi write each system's columns through one
 * writer. Once the writer exists, each failure or cancel goes through one cleanup that discards
 * the file. RegistraGenerazione is meant to follow a success, as it takes the drawn Numerone from
 * the outcome.
 */
#include "shop/automatic/GenerazioneComune.h"

#include "core/Avanzamento.h"
#include "core/Casuale.h"
#include "core/ErroreFileTemporaneo.h"
#include "core/EsitoSalvataggio.h"
#include "core/Prompter.h"
#include "core/TemporaneiRimasti.h"
#include "model/ScrittoreFileColonne.h"
#include "shop/automatic/PoolPicchetto.h"
#include "shop/automatic/clsBancoBase.h"
#include "shop/automatic/clsBancoGenerati.h"
#include "shop/automatic/clsBancoSistemi.h"

#include <algorithm>
#include <limits>
#include <new>

namespace {

// The progress window hears of a thousandth of the work at a time: often enough to answer a
// cancel at once, rarely enough to cost nothing.
constexpr int64_t PassiAvanzamento = 1000;

EsitoGenerazione esitoErrore(const QString &descrizione)
{
    EsitoGenerazione esito;
    esito.tipo = EsitoGenerazione::Tipo::Errore;
    esito.descrizione = descrizione;
    return esito;
}

} // namespace

EsitoGenerazione generaSistemi(const clsBancoSistemi &sistemi, const SceltaGenerazione &scelta,
                               SviluppoSistemi &sviluppo, Casuale &casuale, Avanzamento &avanzamento,
                               clsBancoGenerati &generati)
{
    // Summed in 64 bits so that many large quantities cannot wrap before the limit check below,
    // which protects the 32-bit system index.
    int64_t totale = 0;
    int numeriMassimi = 0;
    for (int32_t r = 1; r <= sistemi.MaxSistemi(); ++r) {
        if (sistemi.QTA(r) <= 0)
            continue;
        totale += sistemi.QTA(r);
        numeriMassimi = std::max(numeriMassimi, sviluppo.numeriRiga(r));
    }
    const PoolPicchetto pool(scelta.ammessi, scelta.pesi);
    EsitoGenerazione esito;
    // Tested before Init, so too few usable numbers leave the previous content of generati
    // untouched.
    if (pool.utilizzabili() < numeriMassimi) {
        esito.tipo = EsitoGenerazione::Tipo::NumeriInsufficienti;
        return esito;
    }
    if (totale > std::numeric_limits<int32_t>::max())
        return esitoErrore(QStringLiteral("Troppi sistemi da generare."));
    // The file is one of the program's own, which the user never named: the reason names its folders.
    const QString nonScritte = QStringLiteral("Impossibile scrivere le colonne dei sistemi generati!");
    try {
        generati.Init(int32_t(totale));
    } catch (const ErroreFileTemporaneo &e) {
        return esitoErrore(conMotivo(nonScritte, e.motivo()));
    } catch (const ErroreNumerato &e) {
        return esitoErrore(e.descrizione());
    } catch (const std::bad_alloc &) {
        return esitoErrore(QStringLiteral("Memoria insufficiente"));
    }
    const QString percorso = generati.TempFile();
    rimuoviTemporaneoTenendoNome(percorso);

    // With the box clear the Numerone and the systems start from the same restart, so that
    // choosing a Numerone leaves the systems as they were.
    const auto avvia = [&] {
        if (scelta.diverseOgniVolta)
            casuale.riavviaDaOrologio();
        else
            casuale.riavvia(pool.seme());
    };
    avvia();
    // Drawn even if the user picked a Numerone, since the choice between the two is made later, in
    // RegistraGenerazione.
    esito.numeroneEstratto = casuale.scelta(20);
    avvia();

    ScrittoreFileColonne scrittore(percorso);
    scrittore.setSpostabile(true);
    // Takes the outcome and hands it back, so a failing path cleans up and returns in one
    // statement. The writer lets go of the file before it is removed.
    const auto fallita = [&](EsitoGenerazione e) {
        scrittore.scarta();
        rimuoviTemporaneoTenendoNome(percorso);
        return e;
    };
    if (!scrittore.apri())
        return fallita(esitoErrore(scrittore.esito().conMotivo(nonScritte)));

    // At least 1, or the remainder below would divide by zero for small jobs: 300 systems give a
    // step of 1, 50000 a step of 50.
    const int64_t passo = std::max<int64_t>(1, totale / PassiAvanzamento);
    // Runs on across rows while q restarts: quantities 2, 0, 3 give systems 1 and 2 to row 1 and 3
    // to 5 to row 3.
    int32_t k = 0;
    for (int32_t r = 1; r <= sistemi.MaxSistemi(); ++r) {
        if (sistemi.QTA(r) <= 0)
            continue;
        const EsitoGenerazione pronta = sviluppo.preparaRiga(r);
        if (!pronta.riuscita())
            return fallita(pronta);
        for (int32_t q = 0; q < sistemi.QTA(r); ++q) {
            ++k;
            // Set before the system is drawn; the column plans later use it to find the system's
            // catalogue row.
            generati.setRigaSistema(k, r);
            sviluppo.sistema(r, k, pool, casuale, generati, scrittore);
            if (k % passo != 0)
                continue;
            avanzamento.progresso(k, totale);
            // Lets the window handle its pending events, so that a press of cancel can show in the
            // test that follows.
            avanzamento.pompa();
            if (avanzamento.annullato()) {
                EsitoGenerazione annullata;
                annullata.tipo = EsitoGenerazione::Tipo::Annullata;
                return fallita(annullata);
            }
        }
    }
    // Columns count as written once the writer confirms them; a failure here discards the file
    // like any earlier one.
    if (!scrittore.conferma())
        return fallita(esitoErrore(scrittore.esito().conMotivo(nonScritte)));
    // Read back from the writer because a movable file may have ended up at a path other than the
    // one requested.
    generati.setTempFile(scrittore.percorso());
    return esito;
}

void SegnalaEsitoGenerazione(const EsitoGenerazione &esito)
{
    switch (esito.tipo) {
    case EsitoGenerazione::Tipo::NumeriInsufficienti:
        Prompter::get().messaggio(
            QStringLiteral("Numeri in pronostico insufficienti oppure\npicchetto con troppi valori a '0'"),
            Prompter::SoloOk, Prompter::Critico, QStringLiteral("ERRORE!"));
        break;
    case EsitoGenerazione::Tipo::MatriciErrate:
        Prompter::get().messaggio(QStringLiteral("Matrici errate!"), Prompter::SoloOk, Prompter::Critico,
                                  QStringLiteral("Errore!"));
        break;
    // The one failure that carries its own text; the others have fixed messages.
    case EsitoGenerazione::Tipo::Errore:
        Prompter::get().messaggio(esito.descrizione, Prompter::SoloOk, Prompter::Critico,
                                  QStringLiteral("Errore!"));
        break;
    case EsitoGenerazione::Tipo::Riuscita:
    case EsitoGenerazione::Tipo::Annullata: break;
    }
}

void RegistraGenerazione(clsBancoBase &base, const GiocataFinestra &giocata, int numeroneEstratto,
                         const std::function<QString()> &nuovoNome)
{
    // nuovoNome is called for an unnamed system alone, so regenerating a named one keeps its name.
    if (base.NomeSistema().isEmpty())
        base.setNomeSistema(nuovoNome());
    for (int n = 1; n <= 20; ++n)
        base.setPronostico(n, giocata.ammessi[std::size_t(n)]);
    base.setPicchetto(giocata.picchetto);
    base.setGiocataImporto(giocata.doppia ? 2 : 1);
    // With no subscription selected (-1) the system keeps the value it had.
    if (giocata.abbonamento >= 0)
        base.setGiocataVolte(giocata.abbonamento);
    // List index 0 falls back to the draw: 7 chosen and 13 drawn store 7, while 0 chosen stores
    // 13.
    base.setNumerone(int16_t(giocata.numeroneLista >= 1 ? giocata.numeroneLista : numeroneEstratto));
}
