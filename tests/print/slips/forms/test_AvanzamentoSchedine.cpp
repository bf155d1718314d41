#include "print/slips/forms/AvanzamentoSchedine.h"
#include "support/AvanzamentoSubito.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QProgressDialog *finestraDi(const QWidget &genitore)
{
    return genitore.findChild<QProgressDialog *>(QStringLiteral("frmAvanzamentoSchedine"));
}

} // namespace

// The slips' progress comes with the job's first step and goes with the job; it shows only once
// the job has lasted half a second, so that a short job shows none.
TEST(AvanzamentoSchedine, ComesWithTheJobAndWaitsHalfASecondToShow)
{
    QWidget genitore;
    AvanzamentoSchedine avanzamento(&genitore);
    EXPECT_EQ(finestraDi(genitore), nullptr) << "a window before the job's first step";
    avanzamento.progresso(1, 1000);
    const QProgressDialog *finestra = finestraDi(genitore);
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->minimumDuration(), 500);
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Stampa Schedine"));
    EXPECT_EQ(finestra->labelText(), QStringLiteral("Stampa delle schedine in corso..."));
    avanzamento.fine();
    EXPECT_EQ(finestraDi(genitore), nullptr);
}

// A test that must meet the window has it at the job's first step, where its Annulla cancels the job;
// once the test is done, the program's own wait holds again.
TEST(AvanzamentoSchedine, ShowsAtOnceWhereATestAsksAndItsAnnullaCancelsTheJob)
{
    QWidget genitore;
    {
        const AvanzamentoSubito subito;
        AvanzamentoSchedine avanzamento(&genitore);
        avanzamento.progresso(1, 1000);
        QProgressDialog *finestra = finestraDi(genitore);
        ASSERT_NE(finestra, nullptr);
        EXPECT_TRUE(finestra->isVisible());
        EXPECT_FALSE(avanzamento.annullato());
        auto *annulla = finestra->findChild<QPushButton *>();
        ASSERT_NE(annulla, nullptr);
        EXPECT_EQ(annulla->text(), QStringLiteral("Annulla"));
        QTest::mouseClick(annulla, Qt::LeftButton);
        EXPECT_TRUE(avanzamento.annullato());
    }
    AvanzamentoSchedine dopo(&genitore);
    dopo.progresso(1, 1000);
    ASSERT_NE(finestraDi(genitore), nullptr);
    EXPECT_EQ(finestraDi(genitore)->minimumDuration(), 500);
}
