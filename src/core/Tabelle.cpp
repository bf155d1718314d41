/*
 * Computes the constant lookup tables for number sets, pairs, digit sums, remainders and fixed
 * figures. Small constexpr functions give either one value or a whole table; riempi calls the
 * one-value kind once per index, and the definitions at the end store the results. On the numeric
 * tables constinit stops the build if an initialiser is not a constant expression. Tables that
 * describe the same thing share their index order and have to change together.
 */
#include "core/Tabelle.h"

namespace {

// Entry i is valore(i) cast to T. The functions work in int and the explicit cast narrows
// silently, so T must hold the largest result.
template <typename T, std::size_t N, typename F>
constexpr std::array<T, N> riempi(F valore)
{
    std::array<T, N> t{};
    for (std::size_t i = 0; i < N; ++i)
        t[i] = T(valore(int(i)));
    return t;
}

// Needs m >= 0: a negative value keeps its sign under the shift and the loop would never reach 0.
constexpr int contaBit(int m)
{
    int n = 0;
    for (; m != 0; m >>= 1)
        n += m & 1;
    return n;
}

// Scans bits 14 down to 0; the order does not change the longest run.
constexpr int consecutiviMax(int m)
{
    int corrente = 0;
    int massimo = 0;
    for (int bit = 14; bit >= 0; --bit) {
        // A clear bit ends the run. For m = 55 (binary 110111) the runs are 2 and 3 long, so the
        // result is 3.
        corrente = (m >> bit) & 1 ? corrente + 1 : 0;
        if (corrente > massimo)
            massimo = corrente;
    }
    return massimo;
}

constexpr int sommaInCifra(int v)
{
    if (v == 0)
        return 0;
    do {
        int somma = 0;
        for (; v != 0; v /= 10)
            somma += v % 10;
        // The inner loop has used v up, so the sum becomes the next number to reduce: 1245 gives
        // 12, then 3.
        v = somma;
    } while (v > 9);
    return v;
}

constexpr int32_t binomiale(int n, int k)
{
    int64_t r = 1;
    // After step i, r is C(n - k + i, i), so the division is exact provided the multiplication
    // comes first. For n = 12, k = 10, r goes 3, 6, 10 and ends at 66.
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return int32_t(r);
}

constexpr std::array<std::array<int32_t, 21>, 21> indiceAmbo()
{
    std::array<std::array<int32_t, 21>, 21> t{};
    int k = 0;
    for (int a = 1; a <= 19; ++a)
        for (int b = a + 1; b <= 20; ++b) {
            // Pair (1,2) gets 1, (1,20) gets 19, (2,3) gets 20 and (19,20) gets 190; the diagonal
            // stays 0.
            ++k;
            t[a][b] = k;
            t[b][a] = k;
        }
    return t;
}

// Inverse of indiceAmbo: the loops must run in the same order, or pair k would name other numbers
// than its index.
template <bool primo>
constexpr std::array<uint8_t, 191> numeriAmbo()
{
    std::array<uint8_t, 191> t{};
    int k = 0;
    for (int a = 1; a <= 19; ++a)
        for (int b = a + 1; b <= 20; ++b)
            t[++k] = uint8_t(primo ? a : b);
    return t;
}

constexpr std::array<std::array<int16_t, 1246>, 11> resti()
{
    std::array<std::array<int16_t, 1246>, 11> t{};
    // Starting at 2 avoids a division by zero; row 1 stays 0, which is also v mod 1.
    for (int d = 2; d <= 10; ++d)
        for (int v = 0; v <= 1245; ++v)
            t[d][v] = int16_t(v % d);
    return t;
}

constexpr std::array<std::array<int32_t, 16>, 6> figuraNumeriRiga()
{
    std::array<std::array<int32_t, 16>, 6> t{};
    constexpr int32_t euro[] = {12, 12, 10, 10, 13, 10, 13, 10, 10, 12, 12};
    constexpr int32_t pallottoliere[] = {10, 11, 12, 13, 14, 14, 13, 12, 11, 10};
    constexpr int32_t piccolo[] = {10, 11, 12, 13, 13, 12, 11, 10};
    for (std::size_t r = 0; r < std::size(euro); ++r)
        t[2][r + 1] = euro[r];
    for (std::size_t r = 0; r < std::size(pallottoliere); ++r)
        t[3][r + 1] = pallottoliere[r];
    for (std::size_t r = 0; r < std::size(piccolo); ++r)
        t[4][r + 1] = piccolo[r];
    return t;
}

constexpr std::array<std::array<int32_t, 4>, 21> colonneRidotti()
{
    std::array<std::array<int32_t, 4>, 21> t{};
    // A given n has columns under one kind only: 1 for 10..12, 2 for 13..17, 3 for 20. For 18 and
    // 19 all entries stay 0.
    t[10][1] = 14;
    t[11][1] = 22;
    t[12][1] = 38;
    t[13][2] = 10;
    t[14][2] = 14;
    t[15][2] = 19;
    t[16][2] = 26;
    t[17][2] = 34;
    t[20][3] = 10;
    return t;
}

} // namespace

constinit const std::array<int32_t, 8> gAbbonamentoEstrazioni = {1, 2, 3, 4, 5, 7, 9, 10};
const std::array<QString, 8> gAbbonamentoDescrizione = {
    QStringLiteral("Nessun abbonamento"),    QStringLiteral("2 Prossime Estrazioni"),
    QStringLiteral("3 Prossime Estrazioni"), QStringLiteral("4 Prossime Estrazioni"),
    QStringLiteral("5 Prossime Estrazioni"), QStringLiteral("7 Prossime Estrazioni"),
    QStringLiteral("9 Prossime Estrazioni"), QStringLiteral("10 Prossime Estrazioni")};
constinit const std::array<int16_t, 1246> gSommaInCifra = riempi<int16_t, 1246>(sommaInCifra);
constinit const std::array<int32_t, 21> gColonneIntegrali =
    riempi<int32_t, 21>([](int n) { return n < 10 ? 0 : binomiale(n, 10); });
// Each nonzero count is the sum of that figure's row lengths in figuraNumeriRiga, for example 92
// for figure 4.
constinit const std::array<int32_t, 6> gFiguraCaselle = {0, 0, 124, 120, 92, 0};
constinit const std::array<int32_t, 6> gFiguraRighe = {0, 0, 11, 10, 8, 12};
constinit const std::array<std::array<int32_t, 16>, 6> gFiguraNumeriRiga = figuraNumeriRiga();
constinit const std::array<std::array<int32_t, 21>, 21> gIndiceAmbo = indiceAmbo();
constinit const std::array<uint8_t, 191> gAmboPrimo = numeriAmbo<true>();
constinit const std::array<uint8_t, 191> gAmboSecondo = numeriAmbo<false>();
constinit const std::array<int16_t, 21> gMetaNumero =
    riempi<int16_t, 21>([](int n) { return n == 0 ? 0 : (n - 1) / 10 + 1; });
// Number 10 gives 512 and 11 starts again at 1 in the second word. Entry 0 needs its own case,
// since (0 - 1) % 10 is a negative shift count.
constinit const std::array<int16_t, 21> gBitNumero =
    riempi<int16_t, 21>([](int n) { return n == 0 ? 0 : 1 << ((n - 1) % 10); });
// Ends at 1 << 14 = 16384, the largest power of two an int16_t holds.
constinit const std::array<int16_t, 15> gPotenzaDue = riempi<int16_t, 15>([](int i) { return 1 << i; });
constinit const std::array<int32_t, 16> gPotenzaDueLong = riempi<int32_t, 16>([](int i) { return 1 << i; });
constinit const std::array<int32_t, 16> gMascheraBit =
    riempi<int32_t, 16>([](int i) { return (1 << (i + 1)) - 1; });
constinit const std::array<int16_t, 21> gNumeroPari =
    riempi<int16_t, 21>([](int n) { return n != 0 && n % 2 == 0 ? 1 : 0; });
constinit const std::array<int16_t, 21> gPariDispari = riempi<int16_t, 21>([](int n) {
    return n == 0 ? 0 : n % 2 == 0 ? 2 : 1;
});
constinit const std::array<int16_t, 21> gPrimaMeta =
    riempi<int16_t, 21>([](int n) { return n != 0 && n <= 10 ? 1 : 0; });
constinit const std::array<std::array<int16_t, 1246>, 11> gResti = resti();
constinit const std::array<std::array<int32_t, 4>, 21> gColonneRidotti = colonneRidotti();
constinit const std::array<int16_t, 32768> gContaBit = riempi<int16_t, 32768>(contaBit);
// Needs int32_t: all 15 bits set give 32768, one more than int16_t can hold.
constinit const std::array<int32_t, 32768> gPotenzaContaBit =
    riempi<int32_t, 32768>([](int m) { return 1 << contaBit(m); });
constinit const std::array<int16_t, 32768> gConsecutiviMax = riempi<int16_t, 32768>(consecutiviMax);
constinit const std::array<int32_t, 32768> gPotenzaConsecutiviMax =
    riempi<int32_t, 32768>([](int m) { return 1 << consecutiviMax(m); });
