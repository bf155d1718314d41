#include "StampaDallAnteprima.h"
#include "support/AvanzamentoSubito.h"
#include "support/TestoPdf.h"

#include <QFileSystemModel>
#include <QPrintDialog>
#include <QProgressDialog>
#include <gtest/gtest.h>

// The PDF file picked in Qt's print dialog is written as the program's own file dialog writes it:
// nothing of the print dialog is left behind it. Closed, Qt's dialog would still watch the folders its
// file name box completes from, list them anew at each change and look up the icon of every entry
// listed, all the time the file is written.

namespace {

// What of Qt's print dialog is alive: the dialog, and the folder models that complete file names.
QStringList restiDelDialogo()
{
    QStringList resti;
    for (QWidget *w : QApplication::allWidgets()) {
        if (qobject_cast<QPrintDialog *>(w))
            resti << QStringLiteral("QPrintDialog");
        for (const QFileSystemModel *m :
             w->findChildren<QFileSystemModel *>(QString(), Qt::FindDirectChildrenOnly))
            resti << QStringLiteral("QFileSystemModel ") + m->rootPath();
    }
    return resti;
}

// Reads what is alive as the progress window of the file's writing shows, at the work's first page.
class AlPrimoPasso : public QObject
{
public:
    AlPrimoPasso() { qApp->installEventFilter(this); }
    bool visto = false;
    QStringList resti;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (!visto && evento->type() == QEvent::Show && qobject_cast<QProgressDialog *>(oggetto)) {
            visto = true;
            resti = restiDelDialogo();
        }
        return false;
    }
};

} // namespace

TEST(frmAnteprimaFilePdf, NothingOfThePrintDialogIsAliveWhileItsPdfFileIsWritten)
{
    const AvanzamentoSubito subito;
    Stampa s(QStringLiteral("Stampa su file PDF"));
    const QString pdf = s.cartella.filePath(QStringLiteral("dal dialogo.pdf"));
    AlPrimoPasso primo;
    s.esegui([&](QWidget &dialogo) { sulFile(dialogo, pdf); });
    ASSERT_TRUE(primo.visto) << "the file was written with no progress window";
    EXPECT_EQ(primo.resti, QStringList());
    EXPECT_TRUE(s.prompter.prompter.testiMessaggi().isEmpty())
        << s.prompter.prompter.testiMessaggi().join('|').toStdString();
    EXPECT_EQ(paginePdf(pdf), s.pagineAnteprima);
}
