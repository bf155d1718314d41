#include "AzioniUtente.h"
#include "Guardiano.h"

#include "print/document/VPStampanti.h"
#include "print/preview/forms/frmAnteprima.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

QString senzaAcceleratori(QString testo)
{
    testo.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    testo.remove(QLatin1Char('&'));
    testo.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return testo;
}

QAction *voce(const QList<QAction *> &azioni, const QString &testo)
{
    for (QAction *a : azioni)
        if (a->isVisible() && senzaAcceleratori(a->text()) == testo)
            return a;
    return nullptr;
}

// The menu that popped up last, once it is on the screen.
QMenu *menuAperto()
{
    for (int prova = 0; prova < 100; ++prova) {
        if (auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget()); m && m->isVisible())
            return m;
        QTest::qWait(5);
    }
    return nullptr;
}

} // namespace

void clic(QWidget *controllo)
{
    ASSERT_NE(controllo, nullptr);
    ASSERT_TRUE(controllo->isVisible()) << qPrintable(controllo->objectName());
    ASSERT_TRUE(controllo->isEnabled()) << qPrintable(controllo->objectName());
    // A check box or a radio button answers on its box and caption, which may not reach the
    // middle of a wide control: it is clicked on its box.
    const bool aCasella = qobject_cast<QCheckBox *>(controllo) || qobject_cast<QRadioButton *>(controllo);
    const QPoint dove = aCasella ? QPoint(6, controllo->height() / 2) : controllo->rect().center();
    QTest::mouseClick(controllo, Qt::LeftButton, {}, dove);
}

QAbstractButton *pulsante(QWidget &finestra, const QString &testo)
{
    const auto pulsanti = finestra.findChildren<QAbstractButton *>();
    for (QAbstractButton *b : pulsanti)
        if (b->isVisible() && senzaAcceleratori(b->text()) == testo)
            return b;
    ADD_FAILURE() << "no button \"" << qPrintable(testo) << "\" in " << finestra.metaObject()->className();
    return nullptr;
}

void premi(QWidget &finestra, const QString &testo)
{
    clic(pulsante(finestra, testo));
}

void clicAzione(QWidget &finestra, QAction *azione)
{
    ASSERT_NE(azione, nullptr);
    const auto barre = finestra.findChildren<QToolBar *>();
    for (QToolBar *barra : barre)
        if (QWidget *tasto = barra->widgetForAction(azione)) {
            clic(tasto);
            return;
        }
    ADD_FAILURE() << "no toolbar button for " << qPrintable(azione->text());
}

void scegliVoce(QAbstractItemView *vista, const QString &testo)
{
    ASSERT_NE(vista, nullptr);
    const QModelIndexList trovati =
        vista->model()->match(vista->model()->index(0, 0), Qt::DisplayRole, testo, 1, Qt::MatchExactly);
    ASSERT_FALSE(trovati.isEmpty()) << "no item " << qPrintable(testo);
    vista->scrollTo(trovati.first());
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(trovati.first()).center());
    EXPECT_EQ(vista->currentIndex(), trovati.first()) << qPrintable(testo);
}

void scegliScheda(QTabWidget *schede, const QString &testo)
{
    ASSERT_NE(schede, nullptr);
    QTabBar *linguette = schede->tabBar();
    for (int i = 0; i < linguette->count(); ++i)
        if (linguette->tabText(i) == testo) {
            QTest::mouseClick(linguette, Qt::LeftButton, {}, linguette->tabRect(i).center());
            EXPECT_EQ(schede->currentIndex(), i) << qPrintable(testo);
            return;
        }
    ADD_FAILURE() << "no tab " << qPrintable(testo);
}

void scrivi(QWidget *casella, const QString &testo)
{
    ASSERT_NE(casella, nullptr);
    casella->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(casella, Qt::Key_A, Qt::ControlModifier);
    // Typing over the selection replaces it in one edit, as a box that corrects an emptied
    // text at once (a share count back to 1) expects.
    if (testo.isEmpty())
        QTest::keyClick(casella, Qt::Key_Delete);
    QTest::keyClicks(casella, testo);
}

void menu(QMainWindow &finestra, const QStringList &voci)
{
    ASSERT_FALSE(voci.isEmpty());
    QMenuBar *barra = finestra.menuBar();
    QAction *prima = voce(barra->actions(), voci.first());
    ASSERT_NE(prima, nullptr) << qPrintable(voci.first());
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(prima).center());
    for (qsizetype i = 1; i < voci.size(); ++i) {
        QMenu *aperto = menuAperto();
        ASSERT_NE(aperto, nullptr) << "menu not open before " << qPrintable(voci.at(i));
        QAction *a = voce(aperto->actions(), voci.at(i));
        ASSERT_NE(a, nullptr) << qPrintable(voci.at(i));
        ASSERT_TRUE(a->isEnabled()) << qPrintable(voci.at(i)) << " is disabled";
        const QPoint dove = aperto->actionGeometry(a).center();
        QTest::mouseMove(aperto, dove);
        // The last click runs the command; the windows it opens answer to the watchdog meanwhile.
        QTest::mouseClick(aperto, Qt::LeftButton, {}, dove);
    }
}

void scegliFile(QWidget &dialogo, const QString &percorso)
{
    auto *nome = dialogo.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(nome, nullptr) << "not Qt's own file dialog";
    scrivi(nome, percorso);
    QTest::keyClick(nome, Qt::Key_Return);
}

void stampaSuPdf(QWidget &dialogo, const QString &percorso)
{
    auto *stampanti = dialogo.findChild<QComboBox *>(QStringLiteral("printers"));
    ASSERT_NE(stampanti, nullptr) << "not Qt's print dialog";
    // The PDF output is the last entry, after the printers the system has.
    stampanti->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(stampanti, Qt::Key_End);
    scrivi(dialogo.findChild<QLineEdit *>(QStringLiteral("filename")), percorso);
    auto *pulsanti = dialogo.findChild<QDialogButtonBox *>();
    ASSERT_NE(pulsanti, nullptr);
    clic(pulsanti->button(QDialogButtonBox::Ok));
}

void schedineSuPdf(QWidget &dialogo, Guardiano &guardiano, const QString &percorso)
{
    QTest::qWait(800);
    const QWidget *sopra = QApplication::activeModalWidget();
    EXPECT_EQ(sopra, &dialogo) << "the slip dialog is covered by "
                               << qPrintable(sopra ? descriviFinestra(*sopra) : QStringLiteral("nothing"));
    auto *stampanti = dialogo.findChild<QComboBox *>(QStringLiteral("cboSKStampante"));
    ASSERT_NE(stampanti, nullptr) << "not the slip print dialog";
    // The PDF output is the last entry, after the printers the system has.
    stampanti->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(stampanti, Qt::Key_End);
    EXPECT_EQ(stampanti->currentText(), VPStampantePdf());
    guardiano.atteso("QFileDialog", [percorso](QWidget &file) { scegliFile(file, percorso); });
    premi(dialogo, QStringLiteral("Stampa"));
}

void anteprimaSuPdf(QWidget &anteprima, Guardiano &guardiano, const QString &percorso)
{
    auto *vista = qobject_cast<frmAnteprima *>(&anteprima);
    ASSERT_NE(vista, nullptr) << "not the print preview";
    guardiano.atteso("QPrintDialog", [percorso](QWidget &stampa) { stampaSuPdf(stampa, percorso); });
    clicAzione(*vista, vista->azione(QStringLiteral("Stampa")));
    clicAzione(*vista, vista->azione(QStringLiteral("Chiudi")));
}
