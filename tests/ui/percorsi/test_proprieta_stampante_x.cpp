#include "DesktopX.h"
#include "DialoghiSulDesktop.h"

#include "print/preview/forms/DialogoStampa.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPageLayout>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

// Qt's own dialog of a printer's properties, opened with Proprietà from the print dialog, on the PDF
// file output, which needs no printing system: it lies whole within the area the panel leaves, its OK
// in reach, at the desktop's type, and still sets the printer as Qt does: a page turned to landscape
// there is the printer's.
TEST_F(DesktopUtente, ThePrintersPropertiesFitTheAreaAndStillSetThePrinter)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    QPrinter stampante;
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(cartella.filePath(QStringLiteral("Prospetto.pdf")));
    stampante.setPageOrientation(QPageLayout::Portrait);
    DialogoStampa dialogo(&stampante, nullptr);
    std::optional<QRect> proprieta;
    bool orizzontale = false, confermate = false;
    conDialogo(
        dialogo, [&] { dialogo.exec(); },
        [&](QDialog &stampa, const QRect &) {
            auto *pulsante = stampa.findChild<QAbstractButton *>(QStringLiteral("properties"));
            ASSERT_NE(pulsante, nullptr);
            QTimer::singleShot(0, [&] {
                QPointer<QDialog> finestra = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                if (!finestra || finestra == &stampa)
                    return;
                proprieta = corniceAssestata(*finestra);
                for (QRadioButton *scelta : finestra->findChildren<QRadioButton *>())
                    if (scelta->text().remove(QLatin1Char('&')) == QStringLiteral("Orizzontale")) {
                        scelta->click();
                        orizzontale = true;
                    }
                if (auto *pulsanti = finestra->findChild<QDialogButtonBox *>(); pulsanti && proprieta) {
                    QPushButton *ok = pulsanti->button(QDialogButtonBox::Ok);
                    confermate = ok && ok->isVisible();
                    if (confermate)
                        ok->click();
                }
                if (finestra && finestra->isVisible())
                    finestra->reject();
            });
            pulsante->click();
            // Qt gives the printer what its properties set as its print dialog is confirmed.
            stampa.accept();
        });
    ASSERT_TRUE(proprieta) << "the printer's properties were never framed by the window manager";
    EXPECT_TRUE(m_area.contains(*proprieta))
        << "the printer's properties, framed at " << qPrintable(rettangolo(*proprieta))
        << ", are not whole in the area " << qPrintable(rettangolo(m_area));
    ASSERT_TRUE(orizzontale) << "the properties offer no landscape page";
    ASSERT_TRUE(confermate) << "the properties have no OK";
    EXPECT_EQ(stampante.pageLayout().orientation(), QPageLayout::Landscape);
}
