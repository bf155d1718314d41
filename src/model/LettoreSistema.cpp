/*
 * Walks a system file once from start to end and sets each value on the system as it comes. leggi
 * hands a Lettura to percorri, which drives it through the sections; the value methods read their
 * record first, then call the setter only while attiva() holds. Two states decide that: the
 * outcome left by a refusal and the failed state of the record reader. risultato joins them at the
 * end.
 */
#include "model/LettoreSistema.h"

#include "model/FormatoFileSistema.h"
#include "model/LettoreRecord.h"
#include "model/clsDati.h"

namespace {

using formato_sistema::S;
using Esito = LettoreSistema::Esito;

// Walks the record sequence handing each value to the system. After the first failure
// nothing more is read or set.
class Lettura
{
public:
    Lettura(clsSistema &sistema, const QByteArray &contenuto, const clsDati &dati)
        : m_s(sistema), m_rec(contenuto), m_dati(dati)
    {}

    LettoreSistema::Risultato risultato() const
    {
        LettoreSistema::Risultato r;
        // A refusal keeps its own outcome; a failed read counts only when nothing was refused.
        r.esito = m_esito == Esito::Riuscito && !m_rec.ok() ? Esito::ErroreLettura : m_esito;
        r.picchettiDiversi = m_picchettiDiversi;
        r.usaFiltroArchivio = m_flagAnd[18];
        return r;
    }

    void intestazione()
    {
        if (m_rec.lungo() != formato_sistema::Gioco)
            return rifiuta(Esito::GiocoIncompatibile);
        m_versione = m_rec.lungo();
        // An older version passes, and conNumerone adapts to it, while the revision has a lower
        // bound alone.
        if (m_versione > formato_sistema::Versione)
            return rifiuta(Esito::VersioneSuperiore);
        if (m_rec.lungo() < formato_sistema::Revisione)
            return rifiuta(Esito::VersioneIncompatibile);
    }
    // Version 1 files have no Numerone.
    bool conNumerone() const { return m_versione > 1; }

    // The first argument, unnamed, is not used: the setter alone does the work. The indices go to
    // it before the value.
    template <class G, class I, class... Indici>
    void lungo(G, I set, Indici... i)
    {
        const int32_t v = m_rec.lungo();
        if (attiva())
            (m_s.*set)(i..., v);
    }
    template <class G, class I, class... Indici>
    void lungoIn(int32_t minimo, int32_t massimo, G, I set, Indici... i)
    {
        const int32_t v = m_rec.lungo();
        // Failing the reader before attiva() is asked keeps the bad value from the setter and
        // makes every later read give 0.
        if (v < minimo || v > massimo)
            m_rec.fallisci();
        if (attiva())
            (m_s.*set)(i..., v);
    }
    template <class G, class I, class... Indici>
    void livello(G get, I set, Indici... i)
    {
        lungoIn(0, S::LivelloMassimo, get, set, i...);
    }
    template <class G, class I, class... Indici>
    void intero(G, I set, Indici... i)
    {
        const int v = m_rec.intero();
        if (attiva())
            (m_s.*set)(i..., v);
    }
    template <class G, class I, class... Indici>
    void interoIn(int minimo, int massimo, G, I set, Indici... i)
    {
        const int v = m_rec.intero();
        if (v < minimo || v > massimo)
            m_rec.fallisci();
        if (attiva())
            (m_s.*set)(i..., v);
    }
    // A column word keeps only its ten number bits.
    template <class G, class I, class... Indici>
    void parola(G, I set, Indici... i)
    {
        // -1 becomes 1023 and 1027 becomes 3; a record outside 16 bits still fails in intero().
        const int v = m_rec.intero() & 0x3FF;
        if (attiva())
            (m_s.*set)(i..., v);
    }
    template <class G, class I, class... Indici>
    void booleano(G, I set, Indici... i)
    {
        const bool v = m_rec.booleano();
        if (attiva())
            (m_s.*set)(i..., v);
    }
    template <class G, class I, class... Indici>
    void singolo(G, I set, Indici... i)
    {
        const float v = m_rec.singolo();
        if (attiva())
            (m_s.*set)(i..., v);
    }
    template <class G, class I, class... Indici>
    void doppio(G, I set, Indici... i)
    {
        const double v = m_rec.doppio();
        if (attiva())
            (m_s.*set)(i..., v);
    }
    template <class G, class I>
    void stringa(G, I set)
    {
        const QString v = m_rec.stringa();
        if (attiva())
            (m_s.*set)(v);
    }

    void bloccoFlagAnd()
    {
        // Any nonzero record counts as true; past a failure the reads give 0 and the entries turn
        // false.
        for (bool &voce : m_flagAnd)
            voce = m_rec.lungo() != 0;
    }
    bool presenteAnd(int k) const { return attiva() && m_flagAnd[size_t(k)]; }
    std::vector<int> colonneFiltroAnd() { return colonneQuadro(S::MassimoColonneFiltroAnd); }

    void bloccoFlagLink()
    {
        for (bool &voce : m_flagLink)
            voce = m_rec.booleano();
    }
    bool presenteLink(int b) const { return attiva() && m_flagLink[size_t(b)]; }
    std::vector<int> colonneFiltroLink(int) { return colonneQuadro(S::MassimoColonneFiltroLink); }

    // The stored picchetti are only compared: the system keeps its own snapshot.
    void picchetti()
    {
        for (int p = 1; p <= 20; ++p) {
            for (int c = 1; c <= 20; ++c) {
                // All 400 values are read even after a difference, so the position ends past the
                // table.
                if (m_rec.intero() != m_dati.PicchettoValore(p, c))
                    m_picchettiDiversi = true;
            }
        }
    }
    void dopoSviluppo()
    {
        // Equal picchetti leave the flag as it stands.
        if (attiva() && m_picchettiDiversi)
            m_s.setModificatoSviluppo(true);
    }

private:
    bool attiva() const { return m_esito == Esito::Riuscito && m_rec.ok(); }
    void rifiuta(Esito esito)
    {
        // The first refusal stands; later ones do not replace it.
        if (m_esito == Esito::Riuscito)
            m_esito = esito;
    }

    // The stored count, then the positions 1..count it fills.
    std::vector<int> colonneQuadro(int32_t massimo)
    {
        const int32_t n = m_rec.lungo();
        // Too many columns is a refusal, a negative count a failed read; both return an empty
        // list, as a count of 0 does. A count of 3 gives 1, 2, 3.
        if (n > massimo)
            rifiuta(Esito::VersioneIncompatibile);
        if (n < 0)
            m_rec.fallisci();
        std::vector<int> colonne;
        if (attiva()) {
            colonne.resize(size_t(n));
            for (int32_t c = 0; c < n; ++c)
                colonne[size_t(c)] = c + 1;
        }
        return colonne;
    }

    clsSistema &m_s;
    // Holds a reference to the content, which must outlive this object.
    LettoreRecord m_rec;
    const clsDati &m_dati;
    Esito m_esito = Esito::Riuscito;
    int32_t m_versione = formato_sistema::Versione;
    std::array<bool, formato_sistema::VociFlagAnd> m_flagAnd{};
    // The extra entry makes the index NumeroQuadriLink valid; bloccoFlagLink reads one record for
    // each entry, entry 0 included.
    std::array<bool, S::NumeroQuadriLink + 1> m_flagLink{};
    bool m_picchettiDiversi = false;
};

} // namespace

LettoreSistema::Risultato LettoreSistema::leggi(clsSistema &sistema, const QByteArray &contenuto,
                                                const clsDati &datiSettimanali)
{
    Lettura lettura(sistema, contenuto, datiSettimanali);
    formato_sistema::percorri(lettura);
    return lettura.risultato();
}
