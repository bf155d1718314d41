/*
 * Turns a system into the bytes of a system file. A visitor, Scrittura, is handed to
 * formato_sistema::percorri, which drives it through the record sequence; its methods call getters
 * on the system and append the results to one ScrittoreRecord. The flag blocks are worked out from
 * the system and kept in the visitor, because presenteAnd and presenteLink answer from them later
 * in the walk. The bytes are then returned as they are or passed on to be saved over a file.
 */
#include "model/ScrittoreSistema.h"

#include "core/SalvaFile.h"
#include "model/FormatoFileSistema.h"
#include "model/ScrittoreRecord.h"

namespace {

using formato_sistema::S;

// Walks the record sequence reading each value from the system.
class Scrittura
{
public:
    explicit Scrittura(const clsSistema &sistema) : m_s(sistema) {}

    const QByteArray &dati() const { return m_rec.dati(); }

    void intestazione()
    {
        // Room for 2400 records, that is 9600 bytes, is taken at once; it is no limit, and a
        // longer file makes the buffer grow.
        m_rec.riserva(2400);
        m_rec.lungo(formato_sistema::Gioco);
        m_rec.lungo(formato_sistema::Versione);
        m_rec.lungo(formato_sistema::Revisione);
    }
    bool conNumerone() const { return true; }

    // The walk passes a getter and a setter for each value. Writing calls the getter with the
    // indices and leaves the setter unnamed and unused.
    template <class G, class I, class... Indici>
    void lungo(G get, I, Indici... i)
    {
        m_rec.lungo(int32_t((m_s.*get)(i...)));
    }
    // The two bounds are ignored here: a value is written as the system holds it, with no check or
    // clamping.
    template <class G, class I, class... Indici>
    void lungoIn(int32_t, int32_t, G get, I set, Indici... i)
    {
        lungo(get, set, i...);
    }
    template <class G, class I, class... Indici>
    void livello(G get, I set, Indici... i)
    {
        lungo(get, set, i...);
    }
    // The value is narrowed to 16 bits before being sign-extended to its record, so a getter
    // result of 40000 would be written as -25536.
    template <class G, class I, class... Indici>
    void intero(G get, I, Indici... i)
    {
        m_rec.intero(int16_t((m_s.*get)(i...)));
    }
    template <class G, class I, class... Indici>
    void interoIn(int32_t, int32_t, G get, I set, Indici... i)
    {
        intero(get, set, i...);
    }
    template <class G, class I, class... Indici>
    void parola(G get, I set, Indici... i)
    {
        intero(get, set, i...);
    }
    template <class G, class I, class... Indici>
    void booleano(G get, I, Indici... i)
    {
        m_rec.booleano((m_s.*get)(i...));
    }
    template <class G, class I, class... Indici>
    void singolo(G get, I, Indici... i)
    {
        m_rec.singolo((m_s.*get)(i...));
    }
    template <class G, class I, class... Indici>
    void doppio(G get, I, Indici... i)
    {
        m_rec.doppio((m_s.*get)(i...));
    }
    template <class G, class I>
    void stringa(G get, I)
    {
        m_rec.stringa((m_s.*get)());
    }

    // The steps overwrite one another, so their order counts: first -1 or 0 for each entry, then
    // the board's own entries, then the two that carry a value.
    void bloccoFlagAnd()
    {
        // A board column after an emptied one is still the user's: the board counts as set
        // whenever it holds any column, and every non-empty column is written.
        for (int k = 0; k < formato_sistema::VociFlagAnd; ++k)
            m_flagAnd[size_t(k)] = m_s.CondizioniFlagAND(k) ? -1 : 0;
        if (!colonneNonVuoteAnd().empty())
            m_flagAnd[14] = m_flagAnd[0] = -1;
        // These two entries hold the setting itself instead of -1 or 0, so they must be set after
        // the loop that fills the whole table.
        m_flagAnd[formato_sistema::VoceUmore] = m_s.Umore();
        m_flagAnd[formato_sistema::VoceMercante] = m_s.Mercante();
        for (int32_t voce : m_flagAnd)
            m_rec.lungo(voce);
    }
    // Answers from the table filled by bloccoFlagAnd; before that call each entry is still 0 and
    // the answer is false.
    bool presenteAnd(int k) const { return m_flagAnd[size_t(k)] != 0; }

    // Writes how many columns follow and returns their numbers, so that the count and the columns
    // agree: with columns 1 and 4 filled it writes 2 and returns {1, 4}.
    std::vector<int> colonneFiltroAnd()
    {
        std::vector<int> colonne = colonneNonVuoteAnd();
        m_rec.lungo(int32_t(colonne.size()));
        return colonne;
    }

    void bloccoFlagLink()
    {
        bool qualcuno = false;
        for (int b = 1; b <= S::NumeroQuadriLink; ++b) {
            m_flagLink[size_t(b)] = !colonneNonVuoteLink(b).empty();
            qualcuno = qualcuno || m_flagLink[size_t(b)];
        }
        // Entry 0 sums up the others: with columns on board 3 alone, entries 0 and 3 are true.
        m_flagLink[0] = qualcuno;
        for (bool voce : m_flagLink)
            m_rec.booleano(voce);
    }
    bool presenteLink(int b) const { return m_flagLink[size_t(b)]; }

    std::vector<int> colonneFiltroLink(int b)
    {
        std::vector<int> colonne = colonneNonVuoteLink(b);
        m_rec.lungo(int32_t(colonne.size()));
        return colonne;
    }

    // Writes 400 records, the 20 values of picchetto 1 first, then those of picchetto 2 and so on.
    void picchetti()
    {
        for (int p = 1; p <= 20; ++p) {
            for (int c = 1; c <= 20; ++c)
                m_rec.intero(int16_t(m_s.DatiPicchettoValore(p, c)));
        }
    }
    void dopoSviluppo() {}

private:
    std::vector<int> colonneNonVuoteAnd() const
    {
        std::vector<int> colonne;
        for (int c = 1; c <= S::MassimoColonneFiltroAnd; ++c) {
            // A column counts as filled when either of its two words is non-zero; the numbers come
            // out in ascending order.
            if (m_s.CondAndFiltro(c, 1) != 0 || m_s.CondAndFiltro(c, 2) != 0)
                colonne.push_back(c);
        }
        return colonne;
    }
    std::vector<int> colonneNonVuoteLink(int b) const
    {
        std::vector<int> colonne;
        for (int c = 1; c <= S::MassimoColonneFiltroLink; ++c) {
            if (m_s.CondLinkFiltro(b, c, 1) != 0 || m_s.CondLinkFiltro(b, c, 2) != 0)
                colonne.push_back(c);
        }
        return colonne;
    }

    const clsSistema &m_s;
    ScrittoreRecord m_rec;
    std::array<int32_t, formato_sistema::VociFlagAnd> m_flagAnd{};
    std::array<bool, S::NumeroQuadriLink + 1> m_flagLink{};
};

} // namespace

QByteArray ScrittoreSistema::contenuto(const clsSistema &sistema)
{
    Scrittura scrittura(sistema);
    formato_sistema::percorri(scrittura);
    // dati() refers to a buffer inside the local visitor; returning by value gives the caller an
    // array that outlives it.
    return scrittura.dati();
}

EsitoSalvataggio ScrittoreSistema::salva(const clsSistema &sistema, const QString &percorso)
{
    return salvaFileIntero(percorso, contenuto(sistema));
}
