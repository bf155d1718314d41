#include "StampaDallAnteprima.h"
#include "support/LimiteDomandeStampa.h"
#include "support/SistemaStampaProva.h"
#include "support/SistemaStampaSpezzato.h"
#include "support/TestoPdf.h"

#include <QFile>
#include <gtest/gtest.h>

// A printing system that is slow, not silent: one reached through a slow link, which takes the
// document as the link brings it, and one that answers the document's last request late. The program
// judges it by what it does: the print goes, whole, and nothing is told. The program's own bound holds
// throughout, as on a user's machine.

namespace {

using namespace std::chrono_literals;

const QString Ufficio = QStringLiteral("Ufficio");

} // namespace

// The largest columns listing, 1,540 pages (8 MB), to a print server reached through a link of 1 MB/s,
// whose buffers take megabytes of it long before the server has them.
TEST(frmAnteprimaSistemaLento, ALargeReportThroughASlowLinkPrintsWholeAndTellsNothing)
{
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(Ufficio, true));
    SistemaStampaSpezzato lento(cups.indirizzo(), 1'000'000);
    ASSERT_TRUE(lento.inAscolto()) << lento.motivo().toStdString();
    ASSERT_TRUE(cups.attendiRisposta());
    Stampa s(Ufficio, 184'756);
    {
        const LimiteDomandeStampa limite(VPInterrogazioneStampa::Limite);
        s.esegui([](QWidget &) {});
    }
    EXPECT_EQ(s.prompter.prompter.testiMessaggi(), QStringList());
    ASSERT_TRUE(cups.attendiStampati(Ufficio));
    const auto lavori = cups.lavori(Ufficio);
    ASSERT_EQ(lavori.size(), 1);
    EXPECT_EQ(lavori[0].stato, SistemaStampaProva::Completato);
    ASSERT_GE(s.pagineAnteprima, 1'500);
    EXPECT_EQ(paginePdf(cups.documento(Ufficio)), s.pagineAnteprima);
}

// A system that takes the whole document at once and answers it 4.5 s later, as one on a loaded machine
// may: the print is not told as failed, and its job is not cancelled: it prints, or waits in a paused
// queue and prints once the queue goes on.
TEST(frmAnteprimaSistemaLento, ASystemThatAnswersTheDocumentLateKeepsThePrint)
{
    for (const bool sospesa : {false, true}) {
        SCOPED_TRACE(sospesa ? "a paused queue" : "a queue that prints");
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCoda(Ufficio, true));
        if (sospesa) {
            ASSERT_TRUE(cups.sospendi(Ufficio));
        }
        SistemaStampaSpezzato tardivo(cups.indirizzo(), 4500ms, SistemaStampaSpezzato::Pausa::SullaRisposta);
        ASSERT_TRUE(tardivo.inAscolto()) << tardivo.motivo().toStdString();
        ASSERT_TRUE(cups.attendiRisposta());
        Stampa s(Ufficio);
        {
            const LimiteDomandeStampa limite(VPInterrogazioneStampa::Limite);
            s.esegui([](QWidget &) {});
        }
        EXPECT_EQ(s.prompter.prompter.testiMessaggi(), QStringList());
        tardivo.trattieni(false);
        auto lavori = cups.lavori(Ufficio);
        ASSERT_EQ(lavori.size(), 1);
        if (sospesa) {
            EXPECT_EQ(lavori[0].stato, SistemaStampaProva::InAttesa);
            ASSERT_TRUE(cups.riprendi(Ufficio));
        }
        ASSERT_TRUE(cups.attendiStampati(Ufficio));
        lavori = cups.lavori(Ufficio);
        ASSERT_EQ(lavori.size(), 1);
        EXPECT_EQ(lavori[0].stato, SistemaStampaProva::Completato);
        EXPECT_EQ(paginePdf(cups.documento(Ufficio)), s.pagineAnteprima);
    }
}
