#include "core/forms/DialogoColore.h"
#include "core/forms/DialogoFile.h"
#include "core/forms/PrompterQt.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// The part of a widget its parents leave in sight, on the screen.
QRect inVista(const QWidget &w)
{
    QRect vista(w.mapToGlobal(QPoint(0, 0)), w.size());
    for (const QWidget *p = w.parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget())
        vista &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    return vista;
}

// File types whose text is wider than any screen: each names many extensions, as the program's do.
QString tipiLunghi()
{
    QStringList estensioni;
    for (const char *e : {"Cvc", "Cvs", "Cvr", "Cvb", "Cva", "Cvu", "Cxm", "Cvd"})
        for (const QString &forma :
             {QString::fromLatin1(e), QString::fromLatin1(e).toLower(), QString::fromLatin1(e).toUpper()})
            estensioni << QStringLiteral("*.") + forma;
    return QStringLiteral("Tutti i file Ombracolino (%1);;File colonne Corvalindo (*.Cvc *.cvc *.CVC)")
        .arg(estensioni.join(QLatin1Char(' ')));
}

struct Caso
{
    const char *nome;
    bool daUnaFinestra; // asked from a window in front, or with none
    std::function<std::unique_ptr<QDialog>(QWidget *)> crea;
};

} // namespace

// Qt's file and colour dialogs as the program asks them, on a small screen at a text scale and on
// the right one of two screens: each stands on the program's screen within its available area,
// no larger than the room a window has there (the common desktops' frame takes 10 pixels across
// and 40 down), and shows its buttons whole.
TEST(DialoghiEntroSchermo, EachDialogFitsTheProgramsScreenWithItsButtonsInSight)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize spazio = area.size() - QSize(10, 40);
    QWidget finestra;
    finestra.setScreen(QGuiApplication::primaryScreen());
    finestra.setGeometry(area.adjusted(20, 60, -20, -20));
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));

    const auto file = [](QWidget *genitore) {
        return std::make_unique<DialogoFile>(genitore, QStringLiteral("Apri"), QDir::tempPath(), QString(),
                                             QFileDialog::ExistingFile);
    };
    const auto colore = [](QWidget *genitore) { return std::make_unique<DialogoColore>(Qt::red, genitore); };
    const Caso casi[] = {
        {"file dialog from a window", true, file},
        {"file dialog with no window in front", false, file},
        {"colour dialog from a window", true, colore},
    };
    for (const Caso &caso : casi) {
        const std::unique_ptr<QDialog> dialogo = caso.crea(caso.daUnaFinestra ? &finestra : nullptr);
        dialogo->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialogo.get())) << caso.nome;
        EXPECT_LE(dialogo->width(), spazio.width()) << caso.nome;
        EXPECT_LE(dialogo->height(), spazio.height()) << caso.nome;
        EXPECT_TRUE(area.contains(dialogo->frameGeometry())) << caso.nome;
        const auto pulsanti = dialogo->findChild<QDialogButtonBox *>()->buttons();
        ASSERT_FALSE(pulsanti.isEmpty()) << caso.nome;
        for (const QAbstractButton *p : pulsanti) {
            const QRect vista = inVista(*p);
            EXPECT_EQ(vista.size(), p->size()) << caso.nome << ": " << qPrintable(p->text());
            EXPECT_TRUE(area.contains(vista)) << caso.nome << ": " << qPrintable(p->text());
        }
    }
}

// The file types' box of a file dialog shows what of its text fits; its list shows each type whole,
// on as many lines as the type's text takes at the list's width.
TEST(DialoghiEntroSchermo, TheListOfTheFileTypesShowsEachTypeWhole)
{
    DialogoFile dialogo(nullptr, QStringLiteral("Cancellazione File"), QDir::tempPath(), tipiLunghi(),
                        QFileDialog::ExistingFiles);
    dialogo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
    auto *tipi = dialogo.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(tipi, nullptr);
    tipi->showPopup();
    QAbstractItemView *lista = tipi->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lista->window()));
    const QFontMetrics misure(lista->font());
    for (int riga = 0; riga < tipi->count(); ++riga) {
        const QString testo = tipi->itemText(riga);
        const QRect voce = lista->visualRect(lista->model()->index(riga, 0));
        // At least as many lines as the text is wider than the row.
        const int righe = int(std::ceil(qreal(misure.horizontalAdvance(testo)) / voce.width()));
        EXPECT_GE(voce.height(), righe * misure.height())
            << qPrintable(testo) << ": a row of " << voce.width() << " x " << voce.height();
    }
    tipi->hidePopup();
}

// The longest refusals of Sviluppo sistema, both disks full or read-only, as a message box shows them
// in the desktops' largest font, 12 points, on a screen at a text scale of 1.33: the box fits the room
// a window has and its OK stands whole in the area.
TEST(DialoghiEntroSchermo, TheDevelopmentsLongestRefusalFitsWithItsOkInSight)
{
    const QString intestazione = QStringLiteral(
        "Impossibile scrivere le colonne del sistema <Sistema di prova per le estrazioni serali>.\r\nLe "
        "colonne e i conteggi del sistema restano quelli di prima dello sviluppo.\r\n\r\n");
    const QString rifiuti[] = {
        intestazione +
            QStringLiteral("Cartella dei dati </home/utente-con-un-nome-lungo/.local/share/Ombracolino/"
                           "Corvalindo2>: il disco è pieno o il file supera la dimensione massima "
                           "consentita.\r\n\r\nCartella temporanea </tmp>: il disco è pieno o il file "
                           "supera la dimensione massima consentita."),
        intestazione +
            QStringLiteral("Impossibile creare un file temporaneo.\r\n\r\nCartella dei dati "
                           "</home/utente-con-un-nome-lungo/.local/share/Ombracolino/Corvalindo2>: il "
                           "disco è di sola lettura.\r\n\r\nCartella temporanea </tmp>: il disco è di "
                           "sola lettura."),
    };
    const QFont carattere = QApplication::font();
    QFont dodici = carattere;
    dodici.setPointSizeF(12);
    QApplication::setFont(dodici);
    for (const QString &rifiuto : rifiuti) {
        QRect area;
        QSize misura;
        QRect cornice, ok;
        QTimer giro;
        QObject::connect(&giro, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !QTest::qWaitForWindowExposed(box))
                return;
            giro.stop();
            area = box->screen()->availableGeometry();
            misura = box->size();
            cornice = box->frameGeometry();
            QAbstractButton *pulsante = box->buttons().value(0);
            ok = inVista(*pulsante);
            QTimer::singleShot(0, pulsante, [pulsante] { QTest::mouseClick(pulsante, Qt::LeftButton); });
        });
        giro.start(20);
        PrompterQt().messaggio(rifiuto, Prompter::SoloOk, Prompter::Critico, QStringLiteral("Errore!"));
        ASSERT_TRUE(misura.isValid()) << "no message box came";
        const QSize spazio = area.size() - QSize(10, 40);
        EXPECT_LE(misura.width(), spazio.width()) << qPrintable(rifiuto);
        EXPECT_LE(misura.height(), spazio.height()) << qPrintable(rifiuto);
        EXPECT_TRUE(area.contains(cornice)) << misura.width() << " x " << misura.height();
        EXPECT_TRUE(area.contains(ok)) << ok.y() << " + " << ok.height();
    }
    QApplication::setFont(carattere);
}
