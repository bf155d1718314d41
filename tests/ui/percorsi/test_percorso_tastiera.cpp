#include "Percorso.h"

#include "ui/main/frmMain.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

// Every file of a folder, by its path there, with a digest of its bytes: one a line.
QStringList contenuto(const QDir &cartella)
{
    QStringList file;
    QDirIterator it(cartella.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString percorso = it.next();
        QFile f(percorso);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(percorso);
        const QByteArray impronta = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
        file.append(cartella.relativeFilePath(percorso) + u' ' + QString::fromLatin1(impronta));
    }
    file.sort();
    return file;
}

} // namespace

// A user who keeps to the keyboard, on a system of eleven numbers developed into its eleven columns:
// Gestione > Accorpamento colonne by its letters, Tab from the level list to Annulla, and Enter,
// which cancels: nothing is merged, nothing is written. Then Stampa > Prospetto + Colonne by its
// letter, which a greyed item underlines too, and the preview closed from its own menu, by letters.
TEST_F(Percorso, TheKeyboardAloneCancelsAMergeAndReachesTheReportByItsLetter)
{
    nuovoSistema(QStringLiteral("Tasti"));
    digitaPronostico(11);
    sviluppa();
    const auto *accorpate = finestra().findChild<QLabel *>(QStringLiteral("lblAcc"));
    ASSERT_NE(accorpate, nullptr);
    EXPECT_EQ(accorpate->text(), QStringLiteral("11"));
    const QStringList prima = contenuto(dati());

    QString titolo, fuoco;
    guardiano.atteso("frmAccorpamentoLivello", [&](QWidget &livello) {
        titolo = livello.windowTitle();
        const auto suAnnulla = [] {
            const auto *p = qobject_cast<QPushButton *>(QApplication::focusWidget());
            return p && p->text() == QLatin1String("Annulla");
        };
        for (int i = 0; i < 5 && !suAnnulla(); ++i)
            tastoNelFuoco(Qt::Key_Tab);
        if (const auto *p = qobject_cast<QPushButton *>(QApplication::focusWidget()))
            fuoco = p->text();
        tastoNelFuoco(Qt::Key_Return);
    });
    menuDaTastiera(finestra(), QStringLiteral("gr"));
    guardiano.attendi();
    EXPECT_EQ(titolo, QStringLiteral("Selezionare il livello di Accorpamento"));
    EXPECT_EQ(fuoco, QStringLiteral("Annulla"));
    EXPECT_EQ(accorpate->text(), QStringLiteral("11"));
    EXPECT_EQ(contenuto(dati()), prima) << "the data folder changed";

    QString anteprima;
    guardiano.atteso("frmAnteprima", [&](QWidget &finestraAnteprima) {
        anteprima = finestraAnteprima.windowTitle();
        menuDaTastiera(finestraAnteprima, QStringLiteral("fe"));
    });
    menuDaTastiera(finestra(), QStringLiteral("tc"));
    guardiano.attendi();
    EXPECT_EQ(anteprima, QStringLiteral("Tasti (Anteprima)  - Ombracolino Corvalindo"));
}
