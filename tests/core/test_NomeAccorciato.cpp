#include "core/NomeAccorciato.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

// Every character 100 units wide, "…" included: spaces and kept lengths can be worked out by hand.
double cento(const QString &t)
{
    return 100.0 * double(t.toUcs4().size());
}

// A letter "W" as wide as three others: a count of characters alone would let it overflow.
double conLettereLarghe(const QString &t)
{
    return 10.0 * double(t.toUcs4().size() + 2 * t.count(u'W'));
}

} // namespace

TEST(NomeAccorciato, ALongNameKeepsItsStartAndItsEndAroundAnEllipsis)
{
    const QString faccina = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units
    const struct
    {
        QString nome;
        int massimo;
        QString atteso;
    } casi[] = {
        {QStringLiteral("abc"), 5, QStringLiteral("abc")},
        {QStringLiteral("abcde"), 5, QStringLiteral("abcde")},
        {QStringLiteral("abcdefghij"), 5, QStringLiteral("ab…ij")},
        {QStringLiteral("abcdefghij"), 6, QStringLiteral("abc…ij")},
        {QStringLiteral("abcdefghij"), 1, QStringLiteral("…")},
        {faccina.repeated(3), 3, faccina.repeated(3)},
        {faccina.repeated(6), 4, faccina.repeated(2) + QStringLiteral("…") + faccina},
        {QStringLiteral("èèèèèè"), 4, QStringLiteral("èè…è")},
        {QString(), 3, QString()},
    };
    for (const auto &c : casi)
        EXPECT_EQ(nomeAccorciato(c.nome, c.massimo), c.atteso) << c.nome.toStdString() << " / " << c.massimo;
}

TEST(NomeAccorciato, ByDefaultAPathOfEightyCharactersStaysWholeAndALongerOneIsCut)
{
    const QString ottanta = QStringLiteral("/home/utente/") + QString(63, u'a') + QStringLiteral(".Cvs");
    ASSERT_EQ(ottanta.size(), 80);
    EXPECT_EQ(nomeAccorciato(ottanta), ottanta);

    const QString lungo = QStringLiteral("/home/utente/") + QString(240, u'b') + QStringLiteral(".Cvs");
    const QString atteso = QStringLiteral("/home/utente/") + QString(27, u'b') + QStringLiteral("…") +
                           QString(35, u'b') + QStringLiteral(".Cvs");
    EXPECT_EQ(nomeAccorciato(lungo), atteso);
}

TEST(NomeAccorciato, ANameTooWideForItsSpaceKeepsAsMuchOfItsStartAndEndAsFits)
{
    const QString nome = QStringLiteral("Inizio") + QString(20, u'x') + QStringLiteral("Fine");
    const QString faccine = QString::fromUtf8("\xF0\x9F\x98\x80").repeated(6);
    const QString faccina = QString::fromUtf8("\xF0\x9F\x98\x80");
    const struct
    {
        QString nome;
        double spazio;
        int massimo;
        QString atteso;
    } casi[] = {
        {nome, 3000, 100, nome},                                                 // fits exactly
        {nome, 2999, 100, nome.left(14) + QStringLiteral("…") + nome.right(14)}, // 29 characters
        {nome, 1050, 100, QStringLiteral("Inizi…Fine")},
        {nome, 3000, 10, QStringLiteral("Inizi…Fine")},               // the count cuts first
        {nome, 100, 100, QStringLiteral("…")},                        // nothing but "…"
        {nome, 99, 100, QString()},                                   // not even that
        {faccine, 300, 100, faccina + QStringLiteral("…") + faccina}, // never half a character
    };
    for (const auto &c : casi)
        EXPECT_EQ(nomeNelloSpazio(c.nome, c.spazio, cento, c.massimo), c.atteso)
            << c.spazio << " / " << c.massimo;
}

TEST(NomeAccorciato, AMessageShortensOnlyItsWordsTooLongToWrap)
{
    const QString nome = QString(100, u'n');
    const QString corto = QString(40, u'n') + QStringLiteral("…") + QString(39, u'n');
    const struct
    {
        QString testo;
        QString atteso;
    } casi[] = {
        {QStringLiteral("Salvare le modifiche a Breve ?"), QStringLiteral("Salvare le modifiche a Breve ?")},
        {QStringLiteral("Salvare le modifiche a ") + nome + QStringLiteral(" ?"),
         QStringLiteral("Salvare le modifiche a ") + corto + QStringLiteral(" ?")},
        {QStringLiteral("Il nome \"") + nome + QStringLiteral("\" non è valido.\r\n\r\n") + nome,
         QStringLiteral("Il nome \"") + QString(39, u'n') + QStringLiteral("…") + QString(38, u'n') +
             QStringLiteral("\" non è valido.\r\n\r\n") + corto},
        {QStringLiteral("  spazi   intorno  "), QStringLiteral("  spazi   intorno  ")},
    };
    for (const auto &c : casi)
        EXPECT_EQ(paroleAccorciate(c.testo, 1000, conLettereLarghe), c.atteso) << c.testo.toStdString();

    // Eighty wide letters are as wide as 240 narrow ones: the word is cut to the space, 800 units
    // here, the ellipsis included.
    const QString larghe = QString(80, u'W');
    EXPECT_EQ(
        paroleAccorciate(QStringLiteral("Il file ") + larghe + QStringLiteral(" ?"), 800, conLettereLarghe),
        QStringLiteral("Il file ") + QString(13, u'W') + QStringLiteral("…") + QString(13, u'W') +
            QStringLiteral(" ?"));
}

// A path between '<' and '>' on a line of its own, which a box wraps at its separators, stays whole
// however long: only a piece of it between two separators too long for a line is shortened. A path in the
// middle of a line is shortened as any other word.
TEST(NomeAccorciato, APathOnALineOfItsOwnStaysWholeAndOnlyAPieceTooLongIsShortened)
{
    const QString cartelle = QStringLiteral("/home/") + (QString(30, u'c') + u'/').repeated(4);
    const QString lunga = QString(100, u'n');
    const struct
    {
        QString testo;
        QString atteso;
    } casi[] = {
        {QStringLiteral("Nella cartella:\r\n<") + cartelle + QStringLiteral("x.conf>."),
         QStringLiteral("Nella cartella:\r\n<") + cartelle + QStringLiteral("x.conf>.")},
        {QStringLiteral("Il file:\r\n<") + cartelle + lunga + QStringLiteral("/x.conf>\r\nnon esiste."),
         QStringLiteral("Il file:\r\n<") + cartelle + QString(40, u'n') + QStringLiteral("…") +
             QString(38, u'n') + QStringLiteral("/x.conf>\r\nnon esiste.")},
        {QStringLiteral("Il file <") + cartelle + QStringLiteral("x.conf> ?"),
         QStringLiteral("Il file ") + nomeAccorciato(u'<' + cartelle + QStringLiteral("x.conf>")) +
             QStringLiteral(" ?")},
        {QStringLiteral("Senza parentesi:\r\n") + cartelle + QStringLiteral("x.conf"),
         QStringLiteral("Senza parentesi:\r\n") + nomeAccorciato(cartelle + QStringLiteral("x.conf"))},
    };
    for (const auto &c : casi)
        EXPECT_EQ(paroleAccorciate(c.testo, 1000, conLettereLarghe), c.atteso) << c.testo.toStdString();
}
