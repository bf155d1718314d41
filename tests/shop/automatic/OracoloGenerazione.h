/*
 * Recomputes with plain sets of numbers the records that an automatic generation has to write, for
 * comparison with the real output. The constructor builds a weighted pool and seeds the generator
 * from its size; riempi draws from that pool, sistemaRAuto lays matrix rows on the numbers drawn,
 * and colonnaDi packs each result into one record. Every draw advances the same generator, so
 * calls must follow the order of the program being checked. recordFile loads the written records
 * back.
 */
#pragma once

#include "core/Casuale.h"
#include "core/Colonna.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>

#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

// The generations worked out the plain way, number by number, from the same random values:
// what the program must write, to the record.
class OracoloGenerazione
{
public:
    OracoloGenerazione(const std::array<int16_t, 21> &ammessi, const std::array<int, 21> &pesi)
    {
        // A number enters the pool once per unit of weight, so a heavier one is drawn more often.
        // Index 0 of both arrays is not used.
        for (int n = 1; n <= 20; ++n)
            if (ammessi[std::size_t(n)] != 0)
                for (int volte = 0; volte < pesi[std::size_t(n)]; ++volte)
                    m_urna.push_back(n);
        // Six entries give seed 2. A single entry rounds to 0 and is raised to 1, as is an empty
        // pool.
        const int seme = int(std::round(double(m_urna.size()) / 3));
        m_seme = seme < 1 ? 1 : seme;
        m_casuale.riavvia(m_seme);
        numerone = int(std::floor(double(m_casuale.prossimo()) * 20)) + 1;
        // The draw for numerone must not count: restarting lets the first system use the sequence
        // from its beginning.
        m_casuale.riavvia(m_seme);
    }

    std::set<int> riempi(std::set<int> insieme, std::size_t quanti, const std::set<int> &esclusi = {})
    {
        // A repeated or excluded number still uses up a random value, which later draws depend on.
        // The pool must hold enough distinct numbers outside esclusi, or the loop does not end.
        while (insieme.size() < quanti) {
            const int n =
                m_urna[std::size_t(std::floor(double(m_casuale.prossimo()) * double(m_urna.size())))];
            if (esclusi.count(n) == 0)
                insieme.insert(n);
        }
        return insieme;
    }

    static Colonna colonnaDi(const std::set<int> &numeri)
    {
        Colonna c = 0;
        // 1 to 10 go to bits 0 to 9 and 11 to 20 to bits 16 to 25, so 15 sets bit 20.
        for (int n : numeri)
            c |= n <= 10 ? 1u << (n - 1) : 1u << (n - 11 + 16);
        return c;
    }

    // One automatic system: records of the matrix rows laid on its numbers.
    struct SistemaRAuto
    {
        std::set<int> fisse, condizionati, numeri;
        std::vector<Colonna> colonne;
    };
    SistemaRAuto sistemaRAuto(int n, int f, int c, const std::vector<std::vector<uint8_t>> &matrice)
    {
        SistemaRAuto s;
        // The three draws must stay in this order. n is the total, fixed and conditioned numbers
        // included.
        s.fisse = riempi({}, std::size_t(f));
        s.condizionati = riempi({}, std::size_t(c), s.fisse);
        std::set<int> iniziale = s.fisse;
        iniziale.insert(s.condizionati.begin(), s.condizionati.end());
        s.numeri = riempi(iniziale, std::size_t(n));
        // Matrix positions start at 1 and run over the conditioned numbers first, then the others,
        // each group ascending. With conditioned 4 and 9 and others 2 and 7, position 3 is number
        // 2.
        std::vector<int> posizioni(s.condizionati.begin(), s.condizionati.end());
        for (int x : s.numeri)
            if (s.fisse.count(x) == 0 && s.condizionati.count(x) == 0)
                posizioni.push_back(x);
        for (const auto &riga : matrice) {
            std::set<int> colonna = s.fisse;
            for (uint8_t p : riga)
                colonna.insert(posizioni.at(p - 1u));
            s.colonne.push_back(colonnaDi(colonna));
        }
        return s;
    }

    int numerone = 0;

private:
    std::vector<int> m_urna;
    int m_seme = 1;
    Casuale m_casuale;
};

inline std::vector<Colonna> recordFile(const QString &percorso)
{
    QFile f(percorso);
    std::vector<Colonna> record;
    if (!f.open(QIODevice::ReadOnly))
        return record;
    const QByteArray dati = f.readAll();
    // Each record is four bytes, low byte first. A shorter tail is ignored, so ten bytes give two
    // records, and a file that cannot be opened gives none.
    for (qsizetype i = 0; i + 4 <= dati.size(); i += 4)
        record.push_back(qFromLittleEndian<uint32_t>(dati.constData() + i));
    return record;
}
