/*
 * Converts a draw between its packed 61-byte form and the struct, and gives checked access to the
 * drawn numbers. leggi() and scrivi() go field by field through the same offsets, because the
 * struct in memory may have padding and the machine another byte order. Both keep number bytes
 * raw; it is Estratto() that filters them, and NumeriEstratti() and NumeroRipetuto() build on it.
 */
#include "archive/RecordEstrazione.h"

#include <QtEndian>

namespace {

// Offsets of the fields inside the record.
constexpr int posNumero = 0;
// Each offset is the previous one plus the size of the previous field, so changing one field moves
// all that follow and makes existing files unreadable.
constexpr int posGiorno = 4;
constexpr int posMese = 5;
constexpr int posAnno = 6;
constexpr int posOra = 8;
constexpr int posNumeri = 9; // entries 1..11, one byte each
// The 11 number bytes take 9 to 19.
constexpr int posRealizzati = 20;
constexpr int posVincita10 = 21;
constexpr int posVincita9 = 25;
constexpr int posVincita8 = 29;
constexpr int posVincita7 = 33;
constexpr int posMontepremi = 37;
// Follows the 8-byte double at 37.
constexpr int posRiservato = 45;
constexpr int posVincita9Piu = 49;
constexpr int posVincita8Piu = 53;
// The last float ends at 57 + 4 = 61, which must equal Lunghezza.
constexpr int posVincita7Piu = 57;

// Gives 0..255 even where char is signed, so 200 does not read as -56.
uint8_t byte(const char *p)
{
    return uint8_t(*p);
}

} // namespace

int RecordEstrazione::Estratto(int i) const
{
    if (i < 1 || i > Numerone)
        return 0;
    const int n = Numeri[std::size_t(i)];
    return n <= 20 ? n : 0;
}

Colonna RecordEstrazione::NumeriEstratti() const
{
    Colonna c = 0;
    for (int i = 1; i <= 10; ++i) {
        const int n = Estratto(i);
        if (n > 0)
            c |= bitNumero(n);
    }
    return c;
}

// Goes by where the repeat occurs, not where the number first stood: 7, 3, 3, 7 returns 3, as the
// second 3 comes before the second 7.
int RecordEstrazione::NumeroRipetuto() const
{
    Colonna visti = 0;
    for (int i = 1; i <= 10; ++i) {
        const int n = Estratto(i);
        if (n == 0)
            continue;
        if (contieneNumero(visti, n))
            return n;
        visti |= bitNumero(n);
    }
    return 0;
}

// The caller must provide Lunghezza writable bytes. Numbers are written as held, even those
// Estratto() reads as 0, so reading a record and writing it back loses none of them.
void RecordEstrazione::scrivi(char *d) const
{
    qToLittleEndian(Numero, d + posNumero);
    d[posGiorno] = char(Giorno);
    d[posMese] = char(Mese);
    qToLittleEndian(Anno, d + posAnno);
    d[posOra] = char(Ora);
    // Entry i lies at posNumeri + i - 1, since the unused entry 0 has no byte.
    for (int i = 1; i <= Numerone; ++i)
        d[posNumeri + i - 1] = char(Numeri[std::size_t(i)]);
    d[posRealizzati] = char(NumeroniRealizzati);
    qToLittleEndian(Vincita10, d + posVincita10);
    qToLittleEndian(Vincita9, d + posVincita9);
    qToLittleEndian(Vincita8, d + posVincita8);
    qToLittleEndian(Vincita7, d + posVincita7);
    qToLittleEndian(Montepremi, d + posMontepremi);
    qToLittleEndian(Riservato, d + posRiservato);
    qToLittleEndian(Vincita9Piu, d + posVincita9Piu);
    qToLittleEndian(Vincita8Piu, d + posVincita8Piu);
    qToLittleEndian(Vincita7Piu, d + posVincita7Piu);
}

QByteArray RecordEstrazione::codifica() const
{
    QByteArray b(Lunghezza, '\0');
    scrivi(b.data());
    return b;
}

// No length is checked here: Lunghezza readable bytes must start at s, with no alignment needed.
RecordEstrazione RecordEstrazione::leggi(const char *s)
{
    RecordEstrazione r;
    r.Numero = qFromLittleEndian<int32_t>(s + posNumero);
    r.Giorno = byte(s + posGiorno);
    r.Mese = byte(s + posMese);
    r.Anno = qFromLittleEndian<int16_t>(s + posAnno);
    r.Ora = byte(s + posOra);
    for (int i = 1; i <= Numerone; ++i)
        r.Numeri[std::size_t(i)] = byte(s + posNumeri + i - 1);
    r.NumeroniRealizzati = byte(s + posRealizzati);
    r.Vincita10 = qFromLittleEndian<float>(s + posVincita10);
    r.Vincita9 = qFromLittleEndian<float>(s + posVincita9);
    r.Vincita8 = qFromLittleEndian<float>(s + posVincita8);
    r.Vincita7 = qFromLittleEndian<float>(s + posVincita7);
    r.Montepremi = qFromLittleEndian<double>(s + posMontepremi);
    r.Riservato = qFromLittleEndian<int32_t>(s + posRiservato);
    r.Vincita9Piu = qFromLittleEndian<float>(s + posVincita9Piu);
    r.Vincita8Piu = qFromLittleEndian<float>(s + posVincita8Piu);
    r.Vincita7Piu = qFromLittleEndian<float>(s + posVincita7Piu);
    return r;
}
