#include "support/LimiteAttesa.h"
#include "support/ProcessoFiglio.h"

#include <QSemaphore>
#include <QThreadPool>
#include <gtest/gtest.h>

// A child of a test that has already had work done on Qt's pool, as a test that painted a scaled
// picture has: the child's own work on the pool is done, where it used to wait for threads that
// only the parent had.
TEST(ProcessoFiglio, AChildGetsItsWorkDoneOnThePoolTheParentUsedBefore)
{
    QSemaphore fattoQui;
    QThreadPool::globalInstance()->start([&fattoQui] { fattoQui.release(); });
    ASSERT_TRUE(fattoQui.tryAcquire(1, int(LimiteAttesa.count())));

    const EsitoFiglio esito = inProcessoFiglio([] {
        QSemaphore fattoNelFiglio;
        QThreadPool::globalInstance()->start([&fattoNelFiglio] { fattoNelFiglio.release(); });
        return QByteArray(fattoNelFiglio.tryAcquire(1, int(LimiteAttesa.count())) ? "fatto" : "in attesa");
    });
    ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito);
    EXPECT_EQ(esito.dati, QByteArray("fatto"));
}
