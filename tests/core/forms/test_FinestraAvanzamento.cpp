#include "core/forms/FinestraAvanzamento.h"
#include "support/AvanzamentoSubito.h"

#include <QApplication>
#include <QFontMetrics>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QWidget>
#include <gtest/gtest.h>

// A progress window takes the title of the window its work runs for, which is longer than its own
// line: it shows as wide as the title bar needs to show it whole, in the title bar's font (the common
// window systems draw it bold), beside the window's icon and its close button, each about as wide as
// the bar is tall (twice the title's line), at the desktops' usual types, and still fits the smallest
// screen with a frame.
TEST(FinestraAvanzamento, ItsWindowIsWideEnoughForItsWholeTitle)
{
    const QString titoli[] = {
        QStringLiteral("Senza nome - Corvalindo"),
        QStringLiteral("Stampa Schedine"),
        QStringLiteral("Prova (Anteprima debug)  - Corvalindo"),
    };
    const AvanzamentoSubito subito;
    const QFont prima = QApplication::font();
    const auto ripristina = qScopeGuard([prima] { QApplication::setFont(prima); });
    for (const int punti : {9, 10, 12}) {
        QFont carattere = prima;
        carattere.setPointSize(punti);
        QApplication::setFont(carattere);
        for (const QString &titolo : titoli) {
            SCOPED_TRACE(titolo.toStdString() + " at " + std::to_string(punti) + " points");
            QWidget sotto;
            sotto.show();
            FinestraAvanzamento avanzamento(&sotto, QStringLiteral("Stampa in corso..."), titolo,
                                            QStringLiteral("frmAvanzamentoStampa"));
            avanzamento.progresso(1, 10);
            auto *finestra = sotto.findChild<QProgressDialog *>(QStringLiteral("frmAvanzamentoStampa"));
            ASSERT_NE(finestra, nullptr);
            ASSERT_TRUE(finestra->isVisible());
            EXPECT_EQ(finestra->windowTitle(), titolo);
            QFont barra = QApplication::font("QTitleBar");
            barra.setBold(true);
            const QFontMetrics metriche(barra);
            EXPECT_GE(finestra->width(), metriche.horizontalAdvance(titolo) + 4 * metriche.height());
            EXPECT_LE(finestra->width() + 10, 800);
            avanzamento.fine();
        }
    }
}
