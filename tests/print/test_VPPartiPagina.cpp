#include "print/document/VPPartiPagina.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Every character 100 twips wide, "…" included: spaces and kept lengths can be worked out by hand.
double cento(const QString &t)
{
    return 100.0 * double(t.toUcs4().size());
}

QString lungo(const QString &inizio, int lunghezza, const QString &fine)
{
    return inizio + QString(lunghezza - inizio.size() - fine.size(), QLatin1Char('x')) + fine;
}

} // namespace

TEST(VPPartiPagina, PartsShareTheWidthWithoutOverlappingAndAShortPartStaysWhole)
{
    const QString pagina = QStringLiteral("Pagina 1 di 1"); // 1300 twips
    const QString nome = lungo(QStringLiteral("Prospetto sistema: Inizio"), 200, QStringLiteral("Fine"));
    const QString destra = lungo(QStringLiteral("Destra"), 150, QStringLiteral("Fondo"));
    const QString centro = lungo(QStringLiteral("Centro"), 120, QStringLiteral("Basso"));
    const QString puntini(QChar(0x2026));
    struct Atteso
    {
        double x, larghezza;
        QStringList righe;
    };
    struct Caso
    {
        const char *nome;
        std::array<QStringList, 3> parti;
        std::array<Atteso, 3> attese;
    };
    // Width 10,000 twips, 200 between parts.
    const Caso casi[] = {
        {"everything fits: each part whole, the right one takes what the left leaves",
         {QStringList{QStringLiteral("Titolo")}, QStringList{}, QStringList{pagina}},
         {Atteso{0, 600, {QStringLiteral("Titolo")}}, Atteso{}, Atteso{800, 9200, {pagina}}}},
        {"a long name beside the page number: the number whole, the name cut to the rest",
         {QStringList{nome}, QStringList{}, QStringList{pagina}},
         {Atteso{0, 8500, {nome.left(42) + puntini + nome.right(42)}}, Atteso{},
          Atteso{8700, 1300, {pagina}}}},
        {"two long sides: halves",
         {QStringList{nome}, QStringList{}, QStringList{destra}},
         {Atteso{0, 4900, {nome.left(24) + puntini + nome.right(24)}}, Atteso{},
          Atteso{5100, 4900, {destra.left(24) + puntini + destra.right(24)}}}},
        {"a long centre between short sides: the sides as wide as the wider one, the centre centred",
         {QStringList{QStringLiteral("A")}, QStringList{centro}, QStringList{QStringLiteral("Pagina 1")}},
         {Atteso{0, 800, {QStringLiteral("A")}},
          Atteso{1000, 8000, {centro.left(40) + puntini + centro.right(39)}},
          Atteso{9200, 800, {QStringLiteral("Pagina 1")}}}},
        {"three long parts: thirds",
         {QStringList{nome}, QStringList{centro}, QStringList{destra}},
         {Atteso{0, 3200, {nome.left(16) + puntini + nome.right(15)}},
          Atteso{3400, 3200, {centro.left(16) + puntini + centro.right(15)}},
          Atteso{6800, 3200, {destra.left(16) + puntini + destra.right(15)}}}},
        {"a footer of two centred lines alone: the whole width, each line on its own",
         {QStringList{}, QStringList{QStringLiteral("Avviso"), centro}, QStringList{}},
         {Atteso{},
          Atteso{0, 10000, {QStringLiteral("Avviso"), centro.left(50) + puntini + centro.right(49)}},
          Atteso{}}},
    };
    for (const Caso &c : casi) {
        const std::array<ParteDiRiga, 3> parti = partiNelloSpazio(c.parti, 10000, 200, cento);
        for (size_t i = 0; i < 3; ++i) {
            if (c.attese[i].righe.isEmpty()) {
                EXPECT_TRUE(parti[i].righe.isEmpty()) << c.nome << " part " << i;
                continue;
            }
            EXPECT_DOUBLE_EQ(parti[i].x, c.attese[i].x) << c.nome << " part " << i;
            EXPECT_DOUBLE_EQ(parti[i].larghezza, c.attese[i].larghezza) << c.nome << " part " << i;
            EXPECT_EQ(parti[i].righe, c.attese[i].righe) << c.nome << " part " << i;
        }
    }
}

// A footer's part too long for its space goes on over more lines there, each within the space;
// the parts share the width as a header's do, and a side that fits keeps its line.
TEST(VPPartiPagina, AFootersLongPartWrapsWithinItsOwnSpace)
{
    // Records the width each line is broken to and breaks at every space: how the words are
    // laid out is the caller's; the width given for each part is what is checked.
    std::vector<double> larghezze;
    const RigheACapo aCapo = [&larghezze](const QString &riga, double larghezza) {
        larghezze.push_back(larghezza);
        return riga.split(QLatin1Char(' '));
    };
    // 122 characters, 12,200 twips: more than the width of 10,000.
    const QString avviso = QStringLiteral("Il gioco è vietato ai minori di diciotto anni e può causare "
                                          "dipendenza patologica: non esagerare e gioca sempre con misura");
    const std::array<ParteDiRiga, 3> parti =
        partiACapo({QStringList{QStringLiteral("A")}, QStringList{avviso, QString()},
                    QStringList{QStringLiteral("Pag1")}},
                   10000, 200, cento, aCapo);
    EXPECT_EQ(parti[0].righe, QStringList{QStringLiteral("A")});
    EXPECT_EQ(parti[2].righe, QStringList{QStringLiteral("Pag1")});
    EXPECT_EQ(parti[1].righe, avviso.split(QLatin1Char(' ')) + QStringList{QString()});
    // The sides as wide as the wider one (400), the centre the rest less the two gaps.
    EXPECT_DOUBLE_EQ(parti[1].x, 600);
    EXPECT_DOUBLE_EQ(parti[1].larghezza, 8800);
    EXPECT_DOUBLE_EQ(parti[2].x, 9600);
    EXPECT_EQ(larghezze, (std::vector<double>{400, 8800, 400}));
}
