/*
 * Turns draws, fed one at a time, into the contents of seven statistics tables held in memory.
 * Each draw gets the next ordinal and is recorded under it in the families for its numbers, pairs,
 * extra number, parity, runs and sum. The tables are then encoded from those families, with the
 * count of draws so far as the reference point, so they should be requested after the last draw is
 * added.
 */
#include "archive/CalcoloStatistiche.h"

#include "core/Globali.h"

#include <QtEndian>

#include <algorithm>

namespace {

// A sum above this has no slot: it needs repeated numbers and records no sum event.
constexpr int sommaMassima = 155;

} // namespace

// A number, pair index, count or sum serves directly as its slot, so each size is the largest
// value plus one for slot 0.
CalcoloStatistiche::CalcoloStatistiche()
    : m_numeri(21), m_numerone(21), m_ambi(191), m_pari(11), m_seriePari(11), m_serieDispari(11),
      m_consecutivi(11), m_somma(sommaMassima + 1)
{}

CalcoloStatistiche::Eventi CalcoloStatistiche::eventi(const RecordEstrazione &estrazione)
{
    std::array<int, 10> ordinati{};
    for (int i = 1; i <= 10; ++i)
        ordinati[std::size_t(i - 1)] = estrazione.Estratto(i);
    // Runs are measured in ascending order, not in the order drawn: 3 4 5 8 9 13 15 16 17 20 has a
    // longest consecutive run of 3.
    std::sort(ordinati.begin(), ordinati.end());

    Eventi e;
    int pari = 0, dispari = 0, consecutivi = 1;
    for (std::size_t k = 0; k < ordinati.size(); ++k) {
        const int n = ordinati[k];
        e.somma += n;
        if (gNumeroPari[std::size_t(n)] != 0) {
            ++e.pari;
            dispari = 0;
            e.seriePari = std::max(e.seriePari, ++pari);
        } else {
            pari = 0;
            e.serieDispari = std::max(e.serieDispari, ++dispari);
        }
        if (k > 0) {
            // A repeated number differs by 0, so it restarts the run at 1.
            consecutivi = n - ordinati[k - 1] == 1 ? consecutivi + 1 : 1;
            e.consecutivi = std::max(e.consecutivi, consecutivi);
        }
    }
    return e;
}

void CalcoloStatistiche::aggiungi(const RecordEstrazione &estrazione)
{
    const int32_t t = ++m_analizzate;
    for (int i = 1; i <= 10; ++i) {
        const int a = estrazione.Estratto(i);
        if (a == 0)
            continue;
        m_numeri.evento(a, t);
        for (int j = i + 1; j <= 10; ++j) {
            // Slot 0 marks a pair with an empty entry or two equal numbers, which is not counted.
            const int ambo = gIndiceAmbo[std::size_t(a)][std::size_t(estrazione.Estratto(j))];
            if (ambo > 0)
                m_ambi.evento(ambo, t);
        }
    }
    const int numerone = estrazione.Estratto(RecordEstrazione::Numerone);
    if (numerone > 0)
        m_numerone.evento(numerone, t);

    const Eventi e = eventi(estrazione);
    m_pari.evento(e.pari, t);
    m_seriePari.evento(e.seriePari, t);
    m_serieDispari.evento(e.serieDispari, t);
    m_consecutivi.evento(e.consecutivi, t);
    // A larger sum would fall outside the family's slots.
    if (e.somma <= sommaMassima)
        m_somma.evento(e.somma, t);
}

QByteArray CalcoloStatistiche::codifica(const RecordStatistica &r)
{
    // Fixed offsets and byte order keep the records identical on any host.
    QByteArray b(LunghezzaRecord, '\0');
    qToLittleEndian(r.Ritardo, b.data());
    qToLittleEndian(r.RitardoMassimo, b.data() + 4);
    qToLittleEndian(r.Frequenza, b.data() + 8);
    qToLittleEndian(r.Ciclo, b.data() + 12);
    return b;
}

QByteArray CalcoloStatistiche::famiglia(const FamigliaStatistica &f, int primo, int ultimo) const
{
    QByteArray b;
    b.reserve((ultimo - primo + 1) * LunghezzaRecord);
    for (int slot = primo; slot <= ultimo; ++slot)
        b += codifica(f.record(slot, m_analizzate));
    return b;
}

std::array<CalcoloStatistiche::FileTabella, 7> CalcoloStatistiche::tabelle() const
{
    // Records 2c + 1 and 2c + 2 of the even and odd tables: the count, then the run, of c.
    QByteArray pari, dispari;
    for (int c = 0; c <= 10; ++c) {
        pari += codifica(m_pari.record(c, m_analizzate));
        pari += codifica(m_seriePari.record(c, m_analizzate));
        // Ten entries less the even ones leaves the odd: 3 odd numbers are read from the slot for
        // 7 even.
        dispari += codifica(m_pari.record(10 - c, m_analizzate));
        dispari += codifica(m_serieDispari.record(c, m_analizzate));
    }
    return {{
        {QStringLiteral("Ambate.dat"), famiglia(m_numeri, 1, 20)},
        {QStringLiteral("Numerone.dat"), famiglia(m_numerone, 1, 20)},
        {QStringLiteral("Ambi.dat"), famiglia(m_ambi, 1, 190)},
        {QStringLiteral("Pari.dat"), pari},
        {QStringLiteral("Dispari.dat"), dispari},
        {QStringLiteral("Cons.dat"), famiglia(m_consecutivi, 1, 10)},
        {QStringLiteral("Somma.dat"), famiglia(m_somma, 1, sommaMassima)},
    }};
}
