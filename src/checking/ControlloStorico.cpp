/*
 * Scores the columns of one file against the draws of the archive and adds up hits and money won.
 * esegui loads and validates both, then prepara splits each column into two 16-bit words and
 * groups the columns by first word and size. Draws are visited in order of their second word, so
 * contaPerSecondaParola walks the columns once for a run of equal second words, and
 * registraEstrazione only adds the first word's hits per group. The two share m_perGruppo, which
 * must hold the counts for the current draw's second word before registraEstrazione reads it.
 */
#include "checking/ControlloStorico.h"

#include "checking/TestiSpoglio.h"
#include "core/Avanzamento.h"
#include "core/StatisticheArchivio.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace {

constexpr std::size_t Punteggi = 11;
// Sizes of the columns a check scores: 0 to 14 numbers.
constexpr std::size_t Dimensioni = 15;

using Conteggi = std::array<std::array<double, Punteggi>, Dimensioni>;

// With the Numerone hit, 4, 5 and 6 points still go to the tallies without it: 7 points or 3
// points count as "+", 5 points do not.
bool conNumerone(bool centrato, int punti)
{
    return centrato && (punti > 6 || punti < 4);
}

} // namespace

double RisultatoStorico::vinciteTotali() const
{
    return std::accumulate(vincite.begin(), vincite.end(), 0.0) +
           std::accumulate(vincitePiu.begin(), vincitePiu.end(), 0.0);
}

int RisultatoStorico::valoreAvanzamento() const
{
    // A finished check shows 100 even with no draws, and the test on concorsi keeps the division
    // below from dividing by zero.
    if (concluso || concorsi <= 0)
        return concluso ? 100 : 0;
    // The product is taken in 64 bits because analizzati times 100 could overflow 32. The result
    // is cut, not rounded: 199 of 200 draws give 99.
    return int(int64_t(analizzati) * 100 / concorsi);
}

QString RisultatoStorico::didascaliaAvanzamento() const
{
    return ::didascaliaAvanzamento(analizzati, concorsi, concluso, QStringLiteral("concorsi"));
}

ControlloStorico::ControlloStorico(const QString &fileColonne) : m_fileColonne(fileColonne) {}

void ControlloStorico::prepara(const FileColonneLetto &file)
{
    std::vector<Colonna> colonne = file.colonne;
    // The size sits above the 16 bits of the first word, so columns equal in both come out
    // adjacent, as the grouping below needs.
    const auto chiave = [](Colonna c) { return (uint32_t(quantiNumeri(c)) << 16) | primaParola(c); };
    std::sort(colonne.begin(), colonne.end(), [&](Colonna a, Colonna b) { return chiave(a) < chiave(b); });
    m_gruppi.clear();
    m_seconde.clear();
    m_seconde.reserve(colonne.size());
    for (const Colonna c : colonne) {
        const auto numeri = uint8_t(quantiNumeri(c));
        // A new group starts as an empty range at the end of m_seconde, and each column appended
        // moves fine on by one. The range is half open, from inizio up to but not including fine.
        if (m_gruppi.empty() || m_gruppi.back().parola1 != primaParola(c) || m_gruppi.back().numeri != numeri)
            m_gruppi.push_back(
                {primaParola(c), numeri, uint32_t(m_seconde.size()), uint32_t(m_seconde.size())});
        m_seconde.push_back(secondaParola(c));
        ++m_gruppi.back().fine;
    }
    // One flat row of eleven counters per group: the count for group g and b hits is at g *
    // Punteggi + b.
    m_perGruppo.assign(m_gruppi.size() * Punteggi, 0);
}

void ControlloStorico::contaPerSecondaParola(uint16_t parola2)
{
    std::fill(m_perGruppo.begin(), m_perGruppo.end(), 0);
    for (std::size_t g = 0; g < m_gruppi.size(); ++g) {
        uint32_t *conta = m_perGruppo.data() + g * Punteggi;
        // The shared bits are the numbers in common. The index stays within the eleven counters
        // because esegui has refused draws of more than ten numbers.
        for (uint32_t i = m_gruppi[g].inizio; i < m_gruppi[g].fine; ++i)
            ++conta[std::popcount(uint32_t(m_seconde[i] & parola2))];
    }
}

void ControlloStorico::registraEstrazione(const RecordStorico &estrazione)
{
    // Column records by size and points for this draw.
    Conteggi perDimensione{};
    for (std::size_t g = 0; g < m_gruppi.size(); ++g) {
        const int a = std::popcount(uint32_t(m_gruppi[g].parola1 & estrazione.Parola1));
        const uint32_t *conta = m_perGruppo.data() + g * Punteggi;
        std::array<double, Punteggi> &riga = perDimensione[m_gruppi[g].numeri];
        // Points are the first word's hits plus the second's: with a = 3, the columns counted
        // under b = 5 are added to 8 points. The bound keeps the sum at 10 or less.
        for (std::size_t b = 0; b + std::size_t(a) < Punteggi; ++b)
            riga[b + std::size_t(a)] += conta[b];
    }

    RisultatoStorico &r = m_risultato;
    const bool centrato = NumeroneCentrato(m_numerone, estrazione.Numerone);
    const PremiArchivio premiArchivio{estrazione.Vincita10,  estrazione.Vincita9,    estrazione.Vincita8,
                                      estrazione.Vincita7,   estrazione.Vincita9Piu, estrazione.Vincita8Piu,
                                      estrazione.Vincita7Piu};
    // The second side is passed as false because premi is read by category, and categoria already
    // turns 0 to 3 points into 10 to 7. The price is 0 because archive prizes are given, so it is
    // not used.
    const TabellaPunti premi = PremiSpoglio(premiArchivio, centrato, false, 0);
    const std::array<int, 11> categoria = PuntiEffettivi(m_secondoLato);
    bool vincente = false;
    for (std::size_t k = 0; k < Dimensioni; ++k) {
        for (std::size_t p = 0; p < Punteggi; ++p) {
            const double quante = perDimensione[k][p];
            if (quante == 0)
                continue;
            (conNumerone(centrato, int(p)) ? r.colonnariPiu : r.colonnari)[p] += quante;
            TabellaPunti singole{};
            // A column of ten numbers is itself one single column. A larger one is spread over its
            // singles: 12 numbers with 8 drawn stand for 66 singles, 6 with 8 points, 32 with 7
            // and 28 with 6. A smaller one has an all-zero distribution and adds to the column
            // record tallies only.
            if (k == 10) {
                singole[p] = quante;
            } else {
                const std::array<int32_t, 11> &h = DistribuzioneColonna(int(p), int(k));
                for (std::size_t s = 0; s < Punteggi; ++s)
                    singole[s] = quante * h[s];
            }
            for (std::size_t s = 0; s < Punteggi; ++s) {
                if (singole[s] <= 0)
                    continue;
                const bool piu = conNumerone(centrato, int(s));
                (piu ? r.singolePiu : r.singole)[s] += singole[s];
                // Hits are tallied by points but money by category: with the second side played, 2
                // points add to singole[2] and to vincite[8], or to their "+" counterparts.
                const auto cat = std::size_t(categoria[s]);
                if (cat >= 7) {
                    vincente = true;
                    (piu ? r.vincitePiu : r.vincite)[cat] += singole[s] * premi[cat];
                }
            }
        }
    }
    // A draw counts once, however many columns win on it.
    if (vincente)
        ++r.vincenti;
    ++r.analizzati;
}

bool ControlloStorico::esegui(Avanzamento &avanzamento)
{
    m_errore.clear();
    m_risultato = {};
    const StoricoLetto storico = LeggiStorico(true);
    if (!storico.letto()) {
        m_errore = descrizioneErroreStorico(storico.errore);
        return false;
    }
    const FileDaControllare f =
        LeggiFileDaControllare(m_fileColonne, ConteggioRecord::ColonneArrotondatePari);
    if (!f.errore.isEmpty() || !f.valido) {
        m_errore = f.errore.isEmpty() ? QStringLiteral("File colonne non valido!") : f.errore;
        return false;
    }
    const std::vector<RecordStorico> &estrazioni = storico.estrazioni;
    // The whole archive is checked before anything is tallied, so one draw of more than ten
    // numbers refuses the check instead of leaving partial totals.
    for (std::size_t d = 0; d < estrazioni.size(); ++d) {
        if (quantiNumeri(estrazioni[d].numeri()) > 10) {
            m_errore = QStringLiteral("Il concorso %1 dell'archivio storico non è valido.").arg(d + 1);
            return false;
        }
    }
    m_numerone = f.file.coda.numerone;
    m_secondoLato = secondoLato(f.file.coda.vinciCon);
    m_risultato.colonne = int32_t(f.file.colonne.size());
    m_risultato.colonneSingole = f.file.coda.colonneSingole;
    m_risultato.concorsi = int32_t(estrazioni.size());
    prepara(f.file);
    avanzamento.progresso(0, m_risultato.concorsi);

    // Indices are sorted rather than the draws, which stay in archive order. Equal second words
    // become neighbours, so the loop can tell a new run by looking at the previous entry alone.
    std::vector<uint32_t> ordine(estrazioni.size());
    std::iota(ordine.begin(), ordine.end(), 0u);
    std::stable_sort(ordine.begin(), ordine.end(),
                     [&](uint32_t a, uint32_t b) { return estrazioni[a].Parola2 < estrazioni[b].Parola2; });
    for (std::size_t i = 0; i < ordine.size(); ++i) {
        const RecordStorico &estrazione = estrazioni[ordine[i]];
        if (i == 0 || estrazione.Parola2 != estrazioni[ordine[i - 1]].Parola2)
            contaPerSecondaParola(estrazione.Parola2);
        avanzamento.pompa();
        // The stop is tested before the draw is scored, so the tallies left behind cover whole
        // draws, with concluso still false.
        if (avanzamento.annullato())
            return false;
        registraEstrazione(estrazione);
        avanzamento.progresso(m_risultato.analizzati, m_risultato.concorsi);
    }
    m_risultato.concluso = true;
    return true;
}
