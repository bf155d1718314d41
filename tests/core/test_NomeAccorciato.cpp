#include "core/NomeAccorciato.h"

#include <gtest/gtest.h>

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
        EXPECT_EQ(paroleAccorciate(c.testo), c.atteso) << c.testo.toStdString();
}
