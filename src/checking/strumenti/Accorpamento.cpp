#include "checking/strumenti/Accorpamento.h"

#include "checking/strumenti/AvanzamentoStrumento.h"
#include "checking/strumenti/FileStrumento.h"
#include "checking/strumenti/InsiemeColonne.h"
#include "checking/strumenti/UscitaStrumento.h"
#include "core/Arrotonda.h"
#include "core/Combinatoria.h"
#include "core/Globali.h"
#include "engine/riduzione/Combinazioni.h"

#include <algorithm>

namespace Accorpamento {

int fabbisogno(int numeri, int livello)
{
    const double tutti = Combinazioni(numeri, 10, 0);
    if (livello == 0)
        return int(tutti);
    const double percentuale = 100 - 5 * livello;
    return int(ArrotondaPari(tutti / 100 * percentuale));
}

namespace {

QString erroreGiaAccorpate()
{
    return QStringLiteral("Errore!\nColonne già accorpate.");
}

// The merge proper. The work list is searched from its head again after every merged column,
// as the merge is defined; what is remembered keeps that affordable without changing any
// outcome. The count of work columns of each possible set lets a candidate's subsets be looked
// up rather than searched for. Each work column remembers the candidate it last failed with:
// the list only loses columns, or gains them at its end, so that candidate and its failure
// stand until a column it grew from leaves the list or a column inside it joins.
class Accorpatore
{
public:
    Accorpatore(const std::vector<Colonna> &origine, int capienzaLista, UscitaStrumento &uscita,
                AvanzamentoStrumento &avanzamento)
        : m_origine(origine), m_capienza(size_t(capienzaLista)), m_uscita(uscita), m_avanzamento(avanzamento),
          m_molteplicita(dimensioneIndiceDenso, 0), m_ultimoIngresso(dimensioneIndiceDenso, 0)
    {}

    // False when cancelled.
    bool esegui(int livello, int massimo)
    {
        riempi();
        for (int k = massimo; k >= NumeriMinimi; --k) {
            if (!cerca(k, fabbisogno(k, livello)))
                return false;
        }
        for (Colonna c : m_lista)
            m_uscita.aggiungi(c);
        mostraContatori();
        for (size_t i = m_letti; i < m_origine.size(); ++i)
            m_uscita.aggiungi(m_origine[i]);
        mostraContatori();
        return true;
    }

private:
    struct Rifiuto
    {
        Colonna candidato = 0; // 0: nothing remembered
        uint32_t serie = 0;    // the columns that had joined the list by then
        uint32_t crescita = 0; // the later entries the candidate grew from
    };

    bool cerca(int k, int richieste)
    {
        m_numeri = k;
        std::fill(m_rifiuti.begin(), m_rifiuti.end(), Rifiuto{});
        const int sottoinsiemi = gColonneIntegrali[size_t(k)];
        size_t p = 0;
        do {
            m_avanzamento.pompa();
            if (m_avanzamento.annullato())
                return false;
            ++p;
            if (p > m_lista.size())
                break;
            if (ancoraInsufficiente(p - 1))
                continue;
            Colonna candidato = 0;
            size_t ultima = 0;
            if (!cresci(p - 1, k, candidato, ultima))
                break;
            if (bastano(candidato, sottoinsiemi, richieste)) {
                accetta(candidato);
                p = 0;
            } else {
                m_rifiuti[p - 1] = {candidato, m_prossimaSerie, uint32_t(ultima - (p - 1))};
            }
        } while (int64_t(p) < int64_t(m_lista.size()) - 1);
        return true;
    }

    // The entry at p grown with the numbers of the entries after it, in list order and number
    // order, up to k numbers; ultima is the last entry it took numbers from.
    bool cresci(size_t p, int k, Colonna &candidato, size_t &ultima) const
    {
        candidato = m_lista[p];
        ultima = p;
        int numeri = quantiNumeri(candidato);
        for (size_t j = p + 1; j < m_lista.size() && numeri < k; ++j) {
            Colonna nuovi = m_lista[j] & ~candidato;
            for (; nuovi != 0 && numeri < k; ++numeri) {
                const Colonna basso = nuovi & (~nuovi + 1);
                candidato |= basso;
                nuovi ^= basso;
                ultima = j;
            }
        }
        return numeri >= k;
    }

    bool ancoraInsufficiente(size_t p) const
    {
        const Rifiuto &r = m_rifiuti[p];
        return r.candidato != 0 && m_ultimoIngresso[indiceDenso(r.candidato)] <= r.serie;
    }

    bool bastano(Colonna candidato, int sottoinsiemi, int richieste) const
    {
        int64_t trovate = 0;
        int64_t restanti = sottoinsiemi;
        perOgniSottoinsieme(candidato, 10, [&](Colonna s) {
            trovate += m_molteplicita[indiceDenso(s)];
            --restanti;
            return trovate < richieste && trovate + restanti * m_molteplicitaMassima >= richieste;
        });
        return trovate >= richieste;
    }

    void accetta(Colonna candidato)
    {
        m_uscita.aggiungi(candidato);
        mostraContatori();
        m_avanzamento.pompa();
        perOgniSottoinsieme(candidato, 10, [this](Colonna s) {
            m_coperte.aggiungi(s);
            return true;
        });
        // Entries leave the list; a remembered failure whose growth took numbers from one of
        // them no longer holds.
        std::vector<uint32_t> toltePrima(m_lista.size() + 1, 0);
        for (size_t i = 0; i < m_lista.size(); ++i)
            toltePrima[i + 1] = toltePrima[i] + (Punti(candidato, m_lista[i]) == 10 ? 1 : 0);
        size_t tenute = 0;
        for (size_t i = 0; i < m_lista.size(); ++i) {
            if (toltePrima[i + 1] != toltePrima[i]) {
                --m_molteplicita[indiceDenso(m_lista[i])];
                continue;
            }
            Rifiuto r = m_rifiuti[i];
            if (r.candidato != 0) {
                const uint32_t tolteDentro = toltePrima[i + r.crescita + 1] - toltePrima[i + 1];
                if (tolteDentro != 0)
                    r = Rifiuto{};
            }
            m_lista[tenute] = m_lista[i];
            m_rifiuti[tenute] = r;
            ++tenute;
        }
        m_lista.resize(tenute);
        m_rifiuti.resize(tenute);
        riempi();
    }

    // Source columns join the list, in file order, unless a merged column already holds them.
    // Each marks the candidates of the current size that hold it.
    void riempi()
    {
        while (m_lista.size() < m_capienza && m_letti < m_origine.size()) {
            const Colonna c = m_origine[m_letti++];
            if (m_coperte.contiene(c))
                continue;
            m_lista.push_back(c);
            m_rifiuti.push_back({});
            const uint32_t serie = ++m_prossimaSerie;
            if (m_numeri > 0) {
                perOgniSottoinsieme(mascheraNumeri & ~c, m_numeri - quantiNumeri(c), [&](Colonna altri) {
                    m_ultimoIngresso[indiceDenso(c | altri)] = serie;
                    return true;
                });
            }
            uint16_t &m = m_molteplicita[indiceDenso(c)];
            ++m;
            m_molteplicitaMassima = std::max<int64_t>(m_molteplicitaMassima, m);
        }
    }

    void mostraContatori()
    {
        m_avanzamento.mostraValore(ColonneAccorpate, m_uscita.record());
        m_avanzamento.mostraValore(ColonneFinali, m_uscita.colonneSingole());
        m_avanzamento.pompa();
    }

    const std::vector<Colonna> &m_origine;
    size_t m_capienza;
    UscitaStrumento &m_uscita;
    AvanzamentoStrumento &m_avanzamento;
    size_t m_letti = 0;
    std::vector<Colonna> m_lista;
    std::vector<Rifiuto> m_rifiuti;
    // The size of the candidates being searched; 0 before the search.
    int m_numeri = 0;
    uint32_t m_prossimaSerie = 0;
    std::vector<uint16_t> m_molteplicita;
    int64_t m_molteplicitaMassima = 0;
    // For each set of the current size, the last column that joined the list inside it.
    std::vector<uint32_t> m_ultimoIngresso;
    InsiemeColonne m_coperte;
};

} // namespace

RisultatoStrumento esegui(const QString &origine, const QString &destinazione, int livello, int massimo,
                          AvanzamentoStrumento &avanzamento, Destinazione tipo)
{
    return esegui(origine, destinazione, livello, massimo, avanzamento, MassimoLista, tipo);
}

RisultatoStrumento esegui(const QString &origine, const QString &destinazione, int livello, int massimo,
                          AvanzamentoStrumento &avanzamento, int capienzaLista, Destinazione tipo)
{
    if (const QString errore = destinazioneNonValida(destinazione, {origine}); !errore.isEmpty())
        return RisultatoStrumento::fallito(errore);
    QString errore;
    const FileColonneLetto letto = leggiOrigine(origine, errore);
    if (!letto.letto())
        return RisultatoStrumento::fallito(errore);
    if (letto.coda.flagAccorpamento != 0)
        return RisultatoStrumento::fallito(erroreGiaAccorpate());
    for (Colonna c : letto.colonne) {
        if (quantiNumeri(c) > 10)
            return RisultatoStrumento::fallito(erroreGiaAccorpate());
        if (quantiNumeri(c) < 10)
            return RisultatoStrumento::fallito(
                QStringLiteral("Errore!\nIl file contiene colonne con meno di 10 numeri."));
    }
    avanzamento.mostraValore(ColonneIniziali, int64_t(letto.colonne.size()));

    UscitaStrumento uscita(destinazione, tipo == Destinazione::Temporaneo);
    if (!uscita.apri(errore))
        return RisultatoStrumento::fallito(errore);
    Accorpatore accorpatore(letto.colonne, capienzaLista, uscita, avanzamento);
    if (!accorpatore.esegui(livello, massimo))
        return {uscita.annulla()};
    if (uscita.record() == 0) {
        uscita.annulla();
        return {};
    }
    CodaFileColonne coda = letto.coda;
    coda.flagAccorpamento = uscita.colonneSingole() == uscita.record() ? 0 : 1;
    return uscita.concludi(coda);
}

} // namespace Accorpamento
