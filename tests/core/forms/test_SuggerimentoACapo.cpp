#include "core/forms/SuggerimentoACapo.h"
#include "support/Suggerimento.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

int metaSchermo()
{
    return QGuiApplication::primaryScreen()->availableGeometry().width() / 2;
}

int larghezza(const QString &riga)
{
    return QFontMetrics(QToolTip::font()).horizontalAdvance(riga.trimmed());
}

} // namespace

// A tip holds its text whole, in lines no wider than half the screen: a path with no blank is cut
// anywhere, a sentence only at its blanks, and the text's own line breaks stay.
TEST(SuggerimentoACapo, ATipHoldsItsTextWholeInLinesNoWiderThanHalfTheScreen)
{
    const QString percorso =
        QStringLiteral("/home/utente/Sistemi/") + QString(300, u'W') + QStringLiteral(".Cvs");
    QString frase = QStringLiteral("Salvare le modifiche al sistema");
    for (int settimana = 1; settimana <= 40; ++settimana)
        frase += QStringLiteral(" Settimana%1").arg(settimana);
    const QString paragrafi = QStringLiteral("Prima riga\r\n\r\nTerza riga");
    const struct
    {
        const char *caso;
        QString testo;
        bool soloAgliSpazi;
        int righeMinime;
    } casi[] = {
        {"a path with no blank", percorso, false, 4},
        {"a sentence", frase, true, 2},
        {"paragraphs", paragrafi, true, 3},
        {"a short name", QStringLiteral("Mio.Cvs"), true, 1},
    };
    for (const auto &c : casi) {
        const QString suggerimento = suggerimentoACapo(c.testo);
        const QStringList righe = righeSuggerimento(suggerimento);
        EXPECT_EQ(testoSuggerimento(suggerimento), senzaACapo(c.testo)) << c.caso;
        EXPECT_GE(righe.size(), c.righeMinime) << c.caso;
        for (const QString &riga : righe)
            EXPECT_LE(larghezza(riga), metaSchermo()) << c.caso << ": " << qPrintable(riga);
        if (!c.soloAgliSpazi)
            continue;
        const QStringList parole =
            c.testo.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (const QString &parola : parole)
            EXPECT_TRUE(std::any_of(righe.cbegin(), righe.cend(),
                                    [&](const QString &riga) { return riga.split(u' ').contains(parola); }))
                << c.caso << ": " << qPrintable(parola) << " cut";
    }
}

// What a name holds is shown as typed, markup and all; no text, no tip.
TEST(SuggerimentoACapo, MarkupInANameIsShownAsTypedAndNoTextMakesNoTip)
{
    const QString nome = QStringLiteral("<b>Sistema</b> & \"amici\" <br>");
    EXPECT_EQ(testoSuggerimento(suggerimentoACapo(nome)), nome);
    EXPECT_TRUE(suggerimentoACapo(QString()).isEmpty());
}

// The tip Qt shows for a path far wider than the screen stays on the screen.
TEST(SuggerimentoACapo, TheShownTipOfAPathWiderThanTheScreenStaysOnIt)
{
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    const QString percorso = QStringLiteral("/home/utente/") + QString(250, u'M') + QStringLiteral(".Cvc");
    ASSERT_GT(larghezza(percorso), schermo.width());
    QToolTip::showText(schermo.center(), suggerimentoACapo(percorso));
    ASSERT_TRUE(QTest::qWaitFor([] { return finestraSuggerimento() != nullptr; }, 5000));
    const QRect suggerimento = finestraSuggerimento()->frameGeometry();
    EXPECT_TRUE(schermo.contains(suggerimento)) << suggerimento.x() << ',' << suggerimento.y() << ' '
                                                << suggerimento.width() << 'x' << suggerimento.height();
    QToolTip::hideText();
}
