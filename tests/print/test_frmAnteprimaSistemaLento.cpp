#include "StampaDallAnteprima.h"
#include "support/LimiteDomandeStampa.h"
#include "support/SistemaStampaProva.h"
#include "support/SistemaStampaSpezzato.h"
#include "support/TestoPdf.h"

#include <QFile>
#include <gtest/gtest.h>

// A printing system that is slow, not silent: one reached through a slow link, which takes the
// document as the link brings it, and one that answers the document's last request late. The program
// judges it by what it does: the print goes, whole, and nothing is told. And one that holds a job's
// creation, or its document, and is told with what became of the job. The program's own bound holds
// throughout, as on a user's machine.

namespace {

using namespace std::chrono_literals;

const QString Ufficio = QStringLiteral("Ufficio");
const QString NonStampato = QStringLiteral("Impossibile stampare il documento sulla stampante scelta.");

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

// A job's creation that the printing system holds past the program's bound, while it answers every
// other question at once, is told once the bound has passed, naming the printer, and the job, made then
// or later, is cancelled by its number. A document the system holds while it answers every question
// about its job is waited for; once its link breaks, the user is told what became of the job, which the
// program has cancelled by its number at once. Nothing prints, and no job is left in the queue.
TEST(frmAnteprimaSistemaLento, AHandOverHeldIsToldWithWhatBecameOfItsJob)
{
    struct Caso
    {
        const char *nome;
        SistemaStampaSpezzato::Pausa dove;
        QString detto;
    };
    const Caso casi[] = {
        {"creation", SistemaStampaSpezzato::Pausa::SullaConsegna,
         QStringLiteral("Il sistema di stampa non risponde: la stampa per la stampante <Ufficio> non è stata "
                        "consegnata.")},
        {"document", SistemaStampaSpezzato::Pausa::SulDocumento,
         QStringLiteral(
             "Il documento non è arrivato al sistema di stampa. La stampa per la stampante <Ufficio> "
             "è rimasta senza documento ed è stata annullata.")},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCoda(Ufficio, true));
        SistemaStampaSpezzato lento(cups.indirizzo(), 15s, caso.dove);
        ASSERT_TRUE(lento.inAscolto()) << lento.motivo().toStdString();
        Stampa s(Ufficio);
        {
            const LimiteDomandeStampa limite(VPInterrogazioneStampa::Limite);
            s.esegui([](QWidget &) {});
        }
        EXPECT_EQ(s.prompter.prompter.testiMessaggi(),
                  QStringList{NonStampato + QStringLiteral("\r\n\r\n") + caso.detto});
        QList<SistemaStampaProva::Lavoro> lavori;
        EXPECT_TRUE(cups.attendiAnnullati(Ufficio, {}, &lavori)) << "an empty job is left in the queue";
        ASSERT_EQ(lavori.size(), 1);
        EXPECT_EQ(lavori[0].titolo, QStringLiteral("Colonne del sistema - Prova"));
        EXPECT_FALSE(QFile::exists(cups.documento(Ufficio)));
    }
}
