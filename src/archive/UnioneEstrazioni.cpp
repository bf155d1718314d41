/*
 * Merges three states of one archive's draws, number by number. The constructor encodes and groups
 * the draws of each side, compares the three groups of every number and lists the numbers that
 * take the file's draws or need a choice. risultato then filters the two stored copies through
 * daltroLato and weaves them together by date. The lists come out ascending because the numbers
 * are walked through a std::set, and the binary search in daltroLato depends on that order.
 */
#include "archive/UnioneEstrazioni.h"

#include <QByteArray>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace {

// The draws of each number, as their bytes (a field that is no number still equals itself), in an
// order of their own: two sides that hold the same draws of a number hold them alike.
using Gruppi = std::map<int32_t, std::vector<QByteArray>>;

Gruppi perNumero(const std::vector<RecordEstrazione> &estrazioni)
{
    Gruppi gruppi;
    for (const RecordEstrazione &r : estrazioni)
        gruppi[r.Numero].push_back(r.codifica());
    for (auto &voce : gruppi)
        std::sort(voce.second.begin(), voce.second.end());
    return gruppi;
}

const std::vector<QByteArray> &gruppo(const Gruppi &gruppi, int32_t numero)
{
    // Static, so that the reference returned for an absent number outlives the call. An absent
    // number thus compares as an empty group, which is how additions and deletions show up.
    static const std::vector<QByteArray> nessuna;
    const auto it = gruppi.find(numero);
    return it == gruppi.end() ? nessuna : it->second;
}

bool precede(const RecordEstrazione &a, const RecordEstrazione &b)
{
    return std::tuple(a.Anno, a.Mese, a.Giorno, a.Ora, a.Numero) <
           std::tuple(b.Anno, b.Mese, b.Giorno, b.Ora, b.Numero);
}

} // namespace

UnioneEstrazioni::UnioneEstrazioni(const std::vector<RecordEstrazione> &lette,
                                   const std::vector<RecordEstrazione> &nostre,
                                   const std::vector<RecordEstrazione> &suDisco)
    : m_nostre(nostre), m_suDisco(suDisco)
{
    const Gruppi prima = perNumero(lette);
    const Gruppi qui = perNumero(nostre);
    const Gruppi altrove = perNumero(suDisco);
    std::set<int32_t> numeri;
    for (const Gruppi *g : {&prima, &qui, &altrove})
        for (const auto &voce : *g)
            numeri.insert(voce.first);
    for (const int32_t numero : numeri) {
        const std::vector<QByteArray> &letti = gruppo(prima, numero);
        const std::vector<QByteArray> &nostri = gruppo(qui, numero);
        const std::vector<QByteArray> &suDiscoOra = gruppo(altrove, numero);
        // Nothing to take from the file: both sides ended alike, or the file still holds what was
        // read. With A read, B left by the user and A on disk, B stays.
        if (nostri == suDiscoOra || suDiscoOra == letti)
            continue;
        if (nostri == letti) {
            m_altrui.push_back(numero);
            continue;
        }
        // From here the three groups all differ from one another, so at most one is empty: a
        // contested number is deleted on one side at most, and on neither when both edited it.
        m_contese.push_back(numero);
        if (suDiscoOra.empty())
            m_eliminateAltrove.push_back(numero);
        else if (nostri.empty())
            m_eliminateQui.push_back(numero);
    }
}

bool UnioneEstrazioni::daltroLato(int32_t numero, bool conLeNostre) const
{
    const auto tra = [numero](const std::vector<int32_t> &v) {
        return std::binary_search(v.begin(), v.end(), numero);
    };
    return tra(m_altrui) || (!conLeNostre && tra(m_contese));
}

std::vector<RecordEstrazione> UnioneEstrazioni::risultato(bool conLeNostre) const
{
    std::vector<RecordEstrazione> nostre;
    // The two filters use opposite conditions, so the draws of a number come from one side as a
    // whole, never from a mix.
    std::copy_if(m_nostre.begin(), m_nostre.end(), std::back_inserter(nostre),
                 [&](const RecordEstrazione &r) { return !daltroLato(r.Numero, conLeNostre); });
    std::vector<RecordEstrazione> altrui;
    std::copy_if(m_suDisco.begin(), m_suDisco.end(), std::back_inserter(altrui),
                 [&](const RecordEstrazione &r) { return daltroLato(r.Numero, conLeNostre); });
    // Each side is in date order already: the other side's draws go before the first of the user's
    // that comes later.
    std::vector<RecordEstrazione> unite;
    unite.reserve(nostre.size() + altrui.size());
    auto a = altrui.cbegin();
    for (const RecordEstrazione &r : nostre) {
        for (; a != altrui.cend() && precede(*a, r); ++a)
            unite.push_back(*a);
        unite.push_back(r);
    }
    // Draws later than the user's last one are still waiting at a: with the user's draw on the 5th
    // and the file's on the 3rd and 9th, the loop places 3 and 5, and this adds 9.
    unite.insert(unite.end(), a, altrui.cend());
    return unite;
}
