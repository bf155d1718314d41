/*
 * Improves a reduced system by repeated removal and repair, judging each result against the
 * current system and the record. esegui runs a matrix trial on the first attempt, then anneala,
 * whose passes go from deboli to utilizzo, then through scoperte and ricopriScoperte for each set
 * of kept columns. The steps share m_corrente, the hit counts of m_vicinato, which once built must
 * follow each change of m_corrente, and scratch covers that are refilled before use. Fine travels
 * back up through the calls, so a stop or an error ends the run.
 */
#include "engine/riduzione/OttimizzaRidotto.h"

#include "core/Prompter.h"
#include "core/avvio/Versione.h"
#include "engine/riduzione/Combinazioni.h"
#include "engine/riduzione/Copertura.h"
#include "engine/riduzione/FinestraInAttesa.h"
#include "engine/riduzione/PuntiInBlocco.h"
#include "engine/riduzione/Ricottura.h"
#include "engine/riduzione/RiduzioneDaMatrici.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

const QString testoPreparazione = QStringLiteral("Preparazione colonne per la fase di ottimizzazione...");
const QString testoOttimizzazione = QStringLiteral("Ottimizzazione ridotto in corso...");
constexpr qint64 intervalloBattito = 40;
// Accepted columns looked at between two heartbeats.
constexpr int64_t battitiOgni = 4096;

void errore(const QString &testo)
{
    Prompter::get().messaggio(testo, Prompter::SoloOk, Prompter::Critico, nomeProdotto());
}

} // namespace

// The context is held by reference and must outlive this object. m_finestra, m_soloNuove and
// m_conH are built from m_g, so m_g has to stay declared before them in the class.
OttimizzaRidotto::OttimizzaRidotto(ContestoPrimato &contesto, int64_t tentativo, std::vector<Colonna> colonne)
    : m_c(contesto), m_tentativo(tentativo), m_corrente(std::move(colonne)), m_g(contesto.imp.garanzia),
      m_finestra(m_g.giocata), m_soloNuove(m_g), m_conH(m_g)
{}

// Moves the bar at most once per 40 ms however often it is called, and returns whether a stop was
// requested, so long loops use it as their cancel check. An invalid timer gives a beat at once;
// after 100 the value wraps to 1 and the blink flips.
bool OttimizzaRidotto::battito()
{
    if (!m_orologio.isValid() || m_orologio.elapsed() > intervalloBattito) {
        m_orologio.restart();
        if (++m_battito > 100) {
            m_battito = 1;
            m_lampeggio = !m_lampeggio;
        }
        m_c.osservatore.battitoOttimizzazione(m_battito, m_lampeggio);
    }
    return m_c.fermato();
}

OttimizzaRidotto::Fine OttimizzaRidotto::registraSeMigliore(const Sistema &k, const MisureRidotto &misure)
{
    if (!ConfrontaRidotti(misure, m_c.primato))
        return Fine::No;
    // Taken before scrivi, which may replace the record. A better system never has more columns
    // than the record, so a different count below means fewer; a gain in the tie-breaks alone
    // stays silent.
    const int64_t prima = m_c.primato.colonne;
    const Fine fine = scrivi(k, misure);
    if (fine == Fine::No && misure.colonne != prima)
        m_c.osservatore.segnaleAcustico();
    return fine;
}

OttimizzaRidotto::Fine OttimizzaRidotto::scrivi(const Sistema &k, const MisureRidotto &misure)
{
    if (m_c.registra(k, misure, m_tentativo))
        return Fine::No;
    errore(QStringLiteral("Errore. Impossibile creare il file <COLONNE>!"));
    return Fine::Errore;
}

EsitoRiduzione OttimizzaRidotto::esegui()
{
    m_c.osservatore.didascaliaOttimizzazione(testoPreparazione);
    m_lampeggio = false;
    m_c.osservatore.battitoOttimizzazione(0, m_lampeggio);
    m_battito = 1;
    m_c.avanzamento.pompa();

    Fine fine = m_tentativo == 1 ? provaMatrici() : Fine::No;
    if (fine == Fine::No)
        fine = anneala();
    m_c.osservatore.didascaliaOttimizzazione(QString());
    m_c.osservatore.battitoOttimizzazione(0, m_lampeggio);
    // A stop counts as completed; only a failed write or too many columns makes the run Annullata.
    return fine == Fine::Errore ? EsitoRiduzione::Annullata : EsitoRiduzione::Completata;
}

OttimizzaRidotto::Fine OttimizzaRidotto::provaMatrici()
{
    RichiestaMatrici richiesta;
    richiesta.cartellaMatrici = m_c.imp.cartellaMatrici;
    richiesta.garanzia = m_g;
    richiesta.migliore = int64_t(m_corrente.size());
    richiesta.condizionato = m_c.imp.colonneIntegrali > double(m_c.accettate.size());
    Sistema matrice = RiduzioneDaMatrici(m_c.accettate, m_c.obiettivo, richiesta);
    if (matrice.empty() || matrice.size() >= m_corrente.size())
        return Fine::No;
    m_corrente = std::move(matrice);
    const Fine fine = scrivi(m_corrente, MisureRidotto::di(m_corrente));
    if (fine == Fine::No)
        m_c.osservatore.segnaleAcustico();
    return fine;
}

OttimizzaRidotto::Fine OttimizzaRidotto::deboli(int64_t lambda, int64_t &quante)
{
    m_debole.assign(std::size_t(m_c.obiettivo), 0);
    quante = 0;
    for (int64_t i = 0; i < m_c.obiettivo; ++i) {
        if (i % battitiOgni == 0 && battito())
            return Fine::Fermato;
        const bool debole = m_vicinato->colpi(i) <= lambda;
        m_debole[std::size_t(i)] = debole;
        quante += debole;
    }
    return Fine::No;
}

OttimizzaRidotto::Fine OttimizzaRidotto::utilizzo(std::vector<int64_t> &uso)
{
    uso.assign(m_corrente.size(), 0);
    const uint32_t g = uint32_t(m_g.punti);
    // Orthogonal: the e-subsets of a column k sharing at least g with w, counted from the
    // numbers k shares with w.
    std::array<int64_t, 21> sottoinsiemiPerPunti{};
    // For giocata 6, su 5 and punti 4, a column w sharing p = 4 numbers has C(4,4) * C(2,1) = 2
    // such subsets out of 6, while p = 5 gives 5 + 1 = 6.
    for (int p = 0; p <= m_g.giocata && p <= 20; ++p)
        for (int j = m_g.punti; j <= m_g.su; ++j)
            sottoinsiemiPerPunti[std::size_t(p)] += binomiale(p, j) * binomiale(m_g.giocata - p, m_g.su - j);
    std::vector<Colonna> sottoinsiemi(TabellaCombinazioni::capacita);
    for (std::size_t k = 0; k < m_corrente.size(); ++k) {
        if (battito())
            return Fine::Fermato;
        const Colonna c = m_corrente[k] & mascheraNumeri;
        // The table assumes a column of exactly giocata numbers; with another count the subsets
        // are listed and compared one by one.
        const bool perPunti = !m_g.ortogonale() || quantiNumeri(c) == m_g.giocata;
        const int s = perPunti ? 0 : sottoinsiemiColonna(c, m_g.su, m_g.giocata, sottoinsiemi.data());
        // Only a column sharing at least g numbers with c can reach g with one of its subsets.
        m_vicinato->perVicine(c, [&](int64_t i, int p) {
            if (!m_debole[std::size_t(i)])
                return;
            if (!m_g.ortogonale()) {
                ++uso[k];
            } else if (perPunti) {
                uso[k] += sottoinsiemiPerPunti[std::size_t(p)];
            } else {
                const Colonna w = m_c.accettate[std::size_t(i)];
                for (int j = 0; j < s; ++j)
                    uso[k] += puntiInBlocco(w, sottoinsiemi[std::size_t(j)]) >= g;
            }
        });
    }
    return Fine::No;
}

// Builds the cover from h alone and lists the accepted columns it leaves open. colonne and
// contatori stay parallel: contatori[i] is the number of hits colonne[i] already has from h. In
// orthogonal mode these counts are not used, so 0 is stored.
OttimizzaRidotto::Fine OttimizzaRidotto::scoperte(const Sistema &h, std::vector<Colonna> &colonne,
                                                  std::vector<uint16_t> &contatori)
{
    colonne.clear();
    contatori.clear();
    CoperturaScelte &copertura = m_conH;
    copertura.svuota();
    for (Colonna c : h)
        copertura.aggiungi(c);
    for (int64_t i = 0; i < m_c.obiettivo; ++i) {
        // A look at the clock costs more than a look-up: every so many columns will do.
        if (i % battitiOgni == 0 && battito())
            return Fine::Fermato;
        const Colonna w = m_c.accettate[std::size_t(i)];
        uint16_t esatti = 0;
        if (!copertura.copre(w, &esatti)) {
            colonne.push_back(w);
            contatori.push_back(m_g.ortogonale() ? 0 : esatti);
        }
    }
    return Fine::No;
}

// Greedy cover of colonne on top of h for one candidate order: top up the window, choose the best
// column for it, drop what is now covered, and repeat until nothing is pending. nuove receives
// only the added columns, not h, and may be incomplete after a stop or an error.
OttimizzaRidotto::Fine OttimizzaRidotto::ricopriInModalita(int modalita, const std::vector<Colonna> &colonne,
                                                           const std::vector<uint16_t> &contatori,
                                                           const Sistema &h, Sistema &nuove)
{
    const int v = m_g.vinciteRichieste();
    const uint32_t g = uint32_t(m_g.punti);
    const ParametriScelta scelta = m_c.scelta(modalita);
    FinestraInAttesa &finestra = m_finestra;
    CoperturaScelte &soloNuove = m_soloNuove;
    CoperturaScelte &conH = m_conH;
    finestra.svuota();
    soloNuove.svuota();
    // m_conH still holds the cover left by scoperte or by the previous mode, so it is rebuilt from
    // h.
    conH.svuota();
    for (Colonna c : h)
        conH.aggiungi(c);
    nuove.clear();
    std::size_t letti = 0;
    for (;;) {
        while (letti < colonne.size() && finestra.quante() < m_c.finestra) {
            const Colonna w = colonne[letti];
            int esatti = contatori[letti];
            ++letti;
            bool coperta = false;
            // contatori knows only h, so a column entering late must also be tested against the
            // columns added since. With v = 2, one hit from h and one from nuove are enough to
            // leave it out.
            if (!nuove.empty()) {
                if (m_g.ortogonale()) {
                    coperta = soloNuove.copre(w);
                } else {
                    int ancora = 0;
                    coperta = soloNuove.oltre(w, ancora) || esatti + ancora >= v;
                    esatti += ancora;
                }
            }
            if (!coperta)
                finestra.aggiungi(w, uint16_t(esatti));
        }
        // With a window size above 0, the window is empty after a refill only when the whole list
        // has been read, so nothing is left to cover.
        const bool finita = finestra.vuota();
        if (m_c.fermato())
            return Fine::Fermato;
        if (finita)
            return Fine::No;
        if (nuove.size() >= std::size_t(massimoColonneRidotte)) {
            errore(QStringLiteral("Troppe colonne. Impossibile ridurre il sistema."));
            return Fine::Errore;
        }
        const Colonna scelto = TrovaColonnaMigliore(finestra, scelta, m_c.avanzamento);
        nuove.push_back(scelto);
        soloNuove.aggiungi(scelto);
        conH.aggiungi(scelto);
        // Orthogonal: a pending column may have been covered by h and the new columns together
        // since it came in, so every one is tested again.
        if (m_g.ortogonale())
            finestra.compatta([&](int i) { return conH.copre(finestra.colonna(i)); });
        else
            finestra.togliCoperte(scelto, g, v);
    }
}

// Tries the four orders from the same h and keeps the best full system in k; the first one
// finished is always taken. Each new best is offered to the record at once, so a stop during a
// later mode does not lose it.
OttimizzaRidotto::Fine OttimizzaRidotto::ricopriScoperte(const Sistema &h,
                                                         const std::vector<Colonna> &colonne,
                                                         const std::vector<uint16_t> &contatori, Sistema &k)
{
    k.clear();
    bool trovato = false;
    MisureRidotto misureK;
    for (int modalita = 1; modalita <= 4; ++modalita) {
        Sistema nuove;
        const Fine fine = ricopriInModalita(modalita, colonne, contatori, h, nuove);
        if (fine != Fine::No)
            return fine;
        Sistema sistema = h;
        sistema.insert(sistema.end(), nuove.begin(), nuove.end());
        const MisureRidotto misure = MisureRidotto::di(sistema);
        if (!trovato || ConfrontaRidotti(misure, misureK)) {
            trovato = true;
            k = std::move(sistema);
            misureK = misure;
            if (registraSeMigliore(k, misureK) == Fine::Errore)
                return Fine::Errore;
        }
        if (m_c.fermato())
            return Fine::Fermato;
    }
    return Fine::No;
}

// Each outer pass starts from m_corrente, finds the weak columns and the uses, then raises soglia
// so that fewer columns are kept and more are rebuilt. An accepted result starts a new pass; a
// pass without one reaches the restart logic, which sets a new temperature and cycle limit or ends
// the run.
OttimizzaRidotto::Fine OttimizzaRidotto::anneala()
{
    const int64_t a = m_tentativo;
    int64_t riavvii = 0;
    int64_t ultimoGuadagno = 0;
    int64_t migliorVisto = 0;
    MisureRidotto misureC = m_c.primato;
    misureC.colonne = int64_t(m_corrente.size());
    m_casuale = Casuale();
    int64_t mostrato = int64_t(m_corrente.size());
    m_c.osservatore.didascaliaRidotte(QLocale().toString(qint64(mostrato)));
    m_c.osservatore.didascaliaOttimizzazione(testoOttimizzazione);
    m_c.osservatore.battitoOttimizzazione(0, m_lampeggio);
    m_orologio.restart();
    float temperatura = 85.0f;
    int64_t limite = limiteCicli(a, m_g);
    int64_t limitePrimo = limite;

    std::vector<Colonna> colonneScoperte;
    std::vector<uint16_t> contatori;
    std::vector<int64_t> uso;
    m_vicinato.emplace(m_c.accettate, m_c.obiettivo, m_g);
    m_vicinato->cambia({}, m_corrente);
    for (;;) {
        // Restart point.
        int64_t soglia = m_g.vinciteRichieste();
        int64_t lambda =
            m_g.ortogonale() ? pesiCopertura(m_g)[std::size_t(m_g.giocata)] + 1 : m_g.vinciteRichieste();
        if (m_c.fermato())
            return Fine::Fermato;
        int64_t pesantiPrima = -1;
        int64_t cicli = 0;
        // Raises lambda until some accepted column counts as weak: if the least hit one has 4 hits
        // and lambda starts at 1, the loop stops at 4.
        for (;;) {
            int64_t quanteDeboli = 0;
            if (deboli(lambda, quanteDeboli) == Fine::Fermato)
                return Fine::Fermato;
            if (quanteDeboli > 0)
                break;
            ++lambda;
        }
        // The weak columns and the system stay as they are until the next restart, and so
        // does how much each system column serves them.
        if (utilizzo(uso) == Fine::Fermato)
            return Fine::Fermato;

        bool riparti = false;
        while (!riparti) {
            if (battito())
                return Fine::Fermato;
            ++soglia;
            const int64_t pesanti =
                std::count_if(uso.begin(), uso.end(), [&](int64_t u) { return u >= soglia; });
            if (pesanti == 0)
                break;
            // The threshold only rises, so an equal count means the same columns and the same h.
            // Jump to the smallest use above soglia, less 1 for the increment at the loop top.
            // With uses 5, 5, 9 and soglia 3 it goes to 5, still three columns, then to 9, where
            // one is left.
            if (pesanti == pesantiPrima) {
                int64_t minimo = std::numeric_limits<int64_t>::max();
                for (int64_t u : uso)
                    if (u > soglia && u < minimo)
                        minimo = u;
                if (minimo == std::numeric_limits<int64_t>::max())
                    break;
                soglia = minimo - 1;
                continue;
            }
            Sistema h;
            for (std::size_t i = 0; i < m_corrente.size(); ++i)
                if (uso[i] >= soglia)
                    h.push_back(m_corrente[i]);
            if (m_c.fermato())
                return Fine::Fermato;
            pesantiPrima = pesanti;
            ++cicli;

            if (scoperte(h, colonneScoperte, contatori) == Fine::Fermato)
                return Fine::Fermato;
            if (m_c.fermato())
                return Fine::Fermato;
            Sistema k;
            if (colonneScoperte.empty()) {
                k = h;
            } else {
                const Fine fine = ricopriScoperte(h, colonneScoperte, contatori, k);
                if (fine != Fine::No)
                    return fine;
            }
            if (battito())
                return Fine::Fermato;

            const MisureRidotto misureK = MisureRidotto::di(k);
            const bool migliore = ConfrontaRidotti(misureK, misureC);
            if (migliore && misureK.colonne < mostrato) {
                mostrato = misureK.colonne;
                m_c.osservatore.didascaliaRidotte(QLocale().toString(qint64(mostrato)));
            }
            temperatura = raffredda(temperatura, a);
            m_c.avanzamento.pompa();
            bool accettato = migliore;
            if (!migliore) {
                // The draw is scaled to a whole number before the comparison: 0.25 gives r = 251,
                // accepted when sogliaAccettazione returns 251 or more.
                const int r = int(std::floor(m_casuale.prossimo() * 1000.0f + 1.0f));
                accettato = r <= sogliaAccettazione(temperatura, misureK.colonne, misureC.colonne);
            }
            // ricopriScoperte has already offered its best, but a k made of h alone gets its only
            // chance here.
            if (registraSeMigliore(k, misureK) == Fine::Errore)
                return Fine::Errore;
            if (accettato) {
                // Must come before the move, because cambia takes both the old and the new system.
                m_vicinato->cambia(m_corrente, k);
                m_corrente = std::move(k);
                misureC = misureK;
                riparti = true;
            } else if (cicli > limite) {
                break;
            }
        }
        if (riparti)
            continue;

        // Restart logic.
        if (m_c.fermato())
            return Fine::Fermato;
        ++riavvii;
        const int64_t quarto = (a - 1) / 4;
        // The limit is built from limitePrimo each time, so it does not pile up from restart to
        // restart. With a = 9, quarto is 2 and the limit becomes limitePrimo + 4.
        if (riavvii == 1) {
            limitePrimo = limite;
            temperatura = 50.0f;
            limite = quarto + limitePrimo + 2;
            migliorVisto = mostrato;
            ultimoGuadagno = 1;
        } else if (mostrato < migliorVisto) {
            temperatura = 50.0f;
            limite = quarto + limitePrimo + 2;
            migliorVisto = mostrato;
            ultimoGuadagno = riavvii;
        } else if (mostrato == m_c.primato.colonne) {
            // Equals 61 minus the restarts since the last gain divided by a, so with a = 2 the run
            // ends after 122 restarts without one.
            temperatura = 60.0f - float(riavvii - ultimoGuadagno) / float(a) + 1.0f;
            if (temperatura <= 0.0f)
                return Fine::No;
            limite = quarto + limitePrimo + (temperatura < 20.0f ? 4 : 3);
        } else {
            temperatura = 70.0f;
            // Away from the record's size the patience is shorter: with a = 9, quarto is 2 and the
            // run ends at 27 restarts without a gain.
            if (riavvii - ultimoGuadagno >= quarto + 25)
                return Fine::No;
            limite = quarto + limitePrimo + 3;
        }
    }
}
