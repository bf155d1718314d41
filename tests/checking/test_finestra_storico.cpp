/*
 * Runs the window frmControlloStorico on column files and a history in a temporary folder, through
 * three outcomes: completed, stopped by the user and failed. RunMe starts the check by itself and
 * returns when the window is closed, so the user's part is prepared beforehand with quando, whose
 * timer waits for the window to reach a given state. The totals are then read from the labels,
 * found by object name.
 */
#include "AzioneModale.h"
#include "ProvaSpoglio.h"
#include "support/StoricoProva.h"

#include "checking/forms/frmControlloStorico.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <bit>
#include <functional>

namespace {

std::vector<int> unoDieci()
{
    return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

class FinestraStorico : public testing::Test
{
protected:
    FinestraStorico()
    {
        gArchivioPath = dir.path() + QLatin1Char('/');
        gValutaAbbreviata = QStringLiteral("€");
    }

    QString colonne(const std::vector<Colonna> &c, const CodaProva &coda = {})
    {
        return scriviColonneProva(dir.filePath(QStringLiteral("Storico.Cvc")), c, coda);
    }

    // Every 10-number column: long enough a check for a user to stop it.
    QString tutteLeColonne()
    {
        std::vector<Colonna> c;
        // Goes through all 20-bit masks and keeps the 184,756 with exactly ten bits set. The low
        // ten bits go into the first word and the high ten into the second.
        for (uint32_t m = 0; m < (1u << 20); ++m)
            if (std::popcount(m) == 10)
                c.push_back(colonnaDaParole(uint16_t(m & 0x3FF), uint16_t(m >> 10)));
        return colonne(c);
    }
    void storicoLungo()
    {
        std::vector<EstrazioneStoricoProva> estrazioni;
        for (int d = 0; d < 20000; ++d) {
            std::vector<int> numeri;
            // Takes n by a scattered rule, or by force when the 20 - n numbers after it are fewer
            // than those still missing. If nothing were taken before n = 11, nine numbers would be
            // left for ten places, so 11 must go in. Each draw thus gets exactly ten numbers in
            // rising order.
            for (int n = 1; n <= 20 && numeri.size() < 10; ++n)
                if ((d * 7919 + n * 104729) % 3 != 0 || 20 - n < int(10 - numeri.size()))
                    numeri.push_back(n);
            estrazioni.push_back({numeri, d % 20, {}});
        }
        ASSERT_TRUE(scriviStoricoProva(dir.path(), estrazioni));
    }
    // Acts on the window as soon as the condition holds, as a user watching it would.
    void quando(std::function<bool()> condizione, std::function<void()> azione)
    {
        m_controllo.setInterval(2);
        // Drops the slot of an earlier call, so its action cannot run again with references to a
        // window that is gone.
        QObject::disconnect(&m_controllo, &QTimer::timeout, nullptr, nullptr);
        // Both functions are copied into the slot because it runs after quando has returned.
        QObject::connect(&m_controllo, &QTimer::timeout, [this, condizione, azione] {
            if (!condizione())
                return;
            // Stopped before acting, because the action may let events run, and another timeout
            // would then repeat it.
            m_controllo.stop();
            azione();
        });
        m_controllo.start();
    }

    QTemporaryDir dir;
    PrompterScriptatoInstallato p;

private:
    QTimer m_controllo;
};

} // namespace

TEST_F(FinestraStorico, RunsByItselfAndShowsItsTotals)
{
    // The two draws differ only in the Numerone. The column below has nine of the ten numbers
    // drawn, so the draw with 5 scores 9+ and pays 900, and the one with 0 scores 9 and pays 90:
    // 990 in all.
    ASSERT_TRUE(scriviStoricoProva(dir.path(), {{unoDieci(), 5, {1000, 90, 8, 2, 900, 80, 20}},
                                                {unoDieci(), 0, {1000, 90, 8, 2, 900, 80, 20}}}));
    const QString file = colonne({primiNumeri(9) | bitNumero(20)}, {1, 0, 5});
    frmControlloStorico finestra;
    // The expectations sit in a callback; without this flag they could be skipped unnoticed.
    bool visto = false;
    quando([&] { return finestra.finito(); },
           [&] {
               QDialog &d = finestra;
               visto = true;
               EXPECT_EQ(d.windowTitle(), QStringLiteral("Controllo storico delle colonne [Storico]"));
               EXPECT_EQ(figlio<QPushButton>(d, "cmdAnnulla")->text(), QStringLiteral("Chiudi"));
               EXPECT_EQ(figlio<QLabel>(d, "lblConcorsiTotali")->text(), QStringLiteral("2"));
               EXPECT_EQ(figlio<QLabel>(d, "lblConcorsiVincenti")->text(), QStringLiteral("2"));
               EXPECT_EQ(figlio<QLabel>(d, "lblVin2")->text(), QStringLiteral("90,00 €"));
               EXPECT_EQ(figlio<QLabel>(d, "lblVin2p")->text(), QStringLiteral("900,00 €"));
               EXPECT_EQ(figlio<QLabel>(d, "lblVinTot")->text(), QStringLiteral("990,00 €"));
               EXPECT_EQ(figlio<QLabel>(d, "lblPunti9")->text(), QStringLiteral("1"));
               EXPECT_EQ(figlio<QLabel>(d, "lblPuntiP9")->text(), QStringLiteral("1"));
               EXPECT_EQ(figlio<QLabel>(d, "lblDescPuntiCP9")->text(), QStringLiteral("9+: "));
               EXPECT_EQ(figlio<QProgressBar>(d, "StatusSpoglio")->format(),
                         QStringLiteral("... di 2 concorsi"));
               QTest::mouseClick(figlio<QPushButton>(d, "cmdAnnulla"), Qt::LeftButton);
           });
    // With an empty name the title falls back on the file's base name, Storico.
    finestra.RunMe(file, QString());
    EXPECT_TRUE(visto);
    EXPECT_TRUE(finestra.isHidden());
}

TEST_F(FinestraStorico, StopAndTheCloseBoxEndTheCheckAndCloseTheWindow)
{
    // 20,000 draws against every ten-number column keep the check busy long enough for the 2 ms
    // timer to catch it in progress.
    storicoLungo();
    const QString file = tutteLeColonne();
    for (const bool conChiusura : {false, true}) {
        // Each pass needs a new window, because both ways of stopping close it: the Stop button
        // first, then the close box.
        frmControlloStorico finestra;
        quando([&] { return finestra.inCorso(); },
               [&] {
                   EXPECT_EQ(finestra.findChild<QPushButton *>(QStringLiteral("cmdAnnulla"))->text(),
                             QStringLiteral("Stop"));
                   if (conChiusura)
                       finestra.close();
                   else
                       QTest::mouseClick(finestra.findChild<QPushButton *>(QStringLiteral("cmdAnnulla")),
                                         Qt::LeftButton);
               });
        finestra.RunMe(file, QStringLiteral("Sistema"));
        // A stopped check does not count as finished, and it must no longer be running once RunMe
        // returns.
        EXPECT_FALSE(finestra.finito()) << conChiusura;
        EXPECT_FALSE(finestra.inCorso()) << conChiusura;
    }
    // Stopping is the user's choice and not a failure, so no message may appear.
    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty());
}

TEST_F(FinestraStorico, AFailureIsReportedAndClosesTheWindow)
{
    // Only the column file is written, so the history is missing and the check cannot start on it.
    const QString file = colonne({primiNumeri(10)});
    frmControlloStorico finestra;
    // No quando is needed here: the window closes itself after the message, or RunMe would not
    // return.
    finestra.RunMe(file, QStringLiteral("Sistema"));
    EXPECT_EQ(p.prompter.testiMessaggi(),
              QStringList{
                  QStringLiteral("Impossibile effettuare il controllo storico.\r\nImpossibile aprire il file "
                                 "Storico.dat.")});
    EXPECT_FALSE(finestra.finito());
}
