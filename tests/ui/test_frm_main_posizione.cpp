#include "AzioneModale.h"

#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "model/clsSistema.h"
#include "ui/main/frmMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionToolBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBox>
#include <gtest/gtest.h>

namespace {

// The main window's place on each screen its test program runs on (tests/data/schermo_*): the
// window of 12000 x 9000 twips, at 96 dots an inch 800 x 600 pixels, with the frame the program
// allows for, 10 pixels across and 40 down, centred in the screen's available area; on a screen
// too small for it, the window as large as the area less that frame, and the frame at the area's
// corner.
struct Posto
{
    QSize schermo;
    QSize finestra;
    QPoint cornice; // the frame's top-left corner
};
constexpr Posto posti[] = {
    // (800 - 10 - 790) / 2 = 0, (568 - 40 - 528) / 2 = 0
    {{800, 568}, {790, 528}, {0, 0}},
    // (1024 - 10 - 800) / 2 = 107, (768 - 40 - 600) / 2 = 64
    {{1024, 768}, {800, 600}, {107, 64}},
    // 800 x 568 at a text scale of 1.33 (128 dpi) is 600 x 426 of the window's pixels, fewer than
    // the window's 800 x 600
    {{600, 426}, {590, 386}, {0, 0}},
};

// The program's state for a main window of its own.
void primoAvvio(const QTemporaryDir &cartella, int statoFinestra)
{
    gPathDefault = cartella.path() + '/';
    gRecenti = {};
    gStatusForm = statoFinestra;
    gArchivioPresente = false;
}

} // namespace

// Restored, the main window shows its frame whole within the available area, centred in it, or
// from its corner when the window takes all the room.
TEST(PostoFinestraPrincipale, TheFrameStandsCentredInTheAvailableAreaOrFromItsCorner)
{
    const QTemporaryDir cartella;
    primoAvvio(cartella, 0);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const auto posto = std::find_if(std::begin(posti), std::end(posti),
                                    [&](const Posto &p) { return p.schermo == area.size(); });
    ASSERT_NE(posto, std::end(posti))
        << "no place given for a screen of " << area.width() << " x " << area.height();

    frmMain finestra;
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    ASSERT_FALSE(finestra.isMaximized());
    const QRect cornice = finestra.frameGeometry();
    ASSERT_NE(cornice, finestra.geometry()) << "the window system draws no frame (windowFrameMargins)";
    EXPECT_EQ(finestra.size(), posto->finestra);
    EXPECT_EQ(cornice.topLeft(), area.topLeft() + posto->cornice);
    EXPECT_TRUE(area.contains(cornice)) << "frame " << cornice.x() << ", " << cornice.y() << ", "
                                        << cornice.width() << " x " << cornice.height();
}

// Maximised when it was closed, the main window opens maximised again at the desktop's own type
// and text scale: what it needs at the least fits the room the screen has, 10 pixels across and
// 40 down less than the available area for the frame, so the window system keeps it maximised.
TEST(PostoFinestraPrincipale, StaysMaximisedAtTheDesktopsTypeOnTheScreensItRunsOn)
{
    const QFont carattere = QApplication::font();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize spazio = area.size() - QSize(10, 40);
    for (const int punti : {0, 12}) {
        // A text scale comes with the desktop's own type.
        if (punti > 0 && QGuiApplication::primaryScreen()->devicePixelRatio() > 1)
            continue;
        QFont desktop = carattere;
        if (punti > 0)
            desktop.setPointSize(punti);
        QApplication::setFont(desktop);
        const QTemporaryDir cartella;
        primoAvvio(cartella, 2);
        {
            frmMain finestra;
            // A forecast of twelve numbers: the system's data then name the forecast of the
            // conditioned columns, the longest of their descriptions.
            for (int n = 1; n <= 12; ++n)
                finestra.sistema().setPronostico(n, 1);
            finestra.AggiornaStato();
            finestra.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
            const QSize minimo = finestra.minimumSize().expandedTo(finestra.minimumSizeHint());
            EXPECT_TRUE(finestra.isMaximized()) << punti << " pt";
            EXPECT_LE(minimo.width(), spazio.width()) << punti << " pt";
            EXPECT_LE(minimo.height(), spazio.height()) << punti << " pt";
            EXPECT_LE(finestra.width(), area.width()) << punti << " pt";
            EXPECT_LE(finestra.height(), area.height()) << punti << " pt";
            EXPECT_TRUE(area.contains(finestra.geometry().topLeft())) << punti << " pt";
        }
        QApplication::setFont(carattere);
    }
}

// The shortcut bars' group headings read whole, each as it reads when its group is open, in bold,
// at the desktops' usual types up to GNOME's 11 points: at a text scale of 1.33 too, where the right
// bar had cut "Assistente On Line".
TEST(PostoFinestraPrincipale, TheShortcutBarsHeadingsReadWhole)
{
    QTemporaryDir cartella;
    primoAvvio(cartella, 0);
    const QFont prima = QApplication::font();
    QFont carattere = prima;
    carattere.setPointSize(11);
    QApplication::setFont(carattere);
    const auto ripristino = qScopeGuard([&prima] { QApplication::setFont(prima); });
    frmMain f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (const char *nome : {"barLeft", "barRight"}) {
        SCOPED_TRACE(nome);
        const auto *barra = f.findChild<QToolBox *>(QLatin1String(nome));
        ASSERT_NE(barra, nullptr);
        // The tool box's headings are its own buttons, one for each group in order.
        const QList<QAbstractButton *> intestazioni =
            barra->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(intestazioni.size(), barra->count());
        for (int i = 0; i < barra->count(); ++i) {
            const QAbstractButton &intestazione = *intestazioni[i];
            QStyleOptionToolBox opzioni;
            opzioni.initFrom(&intestazione);
            opzioni.text = barra->itemText(i);
            // As Qt's style draws it: the label 4 pixels in from the contents' left and 8 from their
            // right, cut with "…" where it does not fit.
            const QRect etichetta =
                intestazione.style()
                    ->subElementRect(QStyle::SE_ToolBoxTabContents, &opzioni, &intestazione)
                    .adjusted(4, 0, -8, 0);
            QFont grassetto = intestazione.font();
            grassetto.setBold(true);
            const QString testo = QString(opzioni.text).replace(QStringLiteral("&&"), QStringLiteral("&"));
            EXPECT_EQ(QFontMetrics(grassetto).elidedText(testo, Qt::ElideRight, etichetta.width()), testo);
        }
    }
}

// The highest column price typed in Strumenti > Configurazione while the main window is open, 99.999
// with five decimals, at GNOME's usual type of 11 points: the window stays within the room the screen
// leaves it, restored or maximised, and shows the developed system's cost whole.
TEST(PostoFinestraPrincipale, TheHighestPriceTypedInConfigurazioneKeepsTheWindowWithinTheScreen)
{
    PrompterScriptatoInstallato p;
    const QFont prima = QApplication::font();
    QFont carattere = prima;
    carattere.setPointSize(11);
    QApplication::setFont(carattere);
    const auto ripristinoCarattere = qScopeGuard([&prima] { QApplication::setFont(prima); });
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const float costo = gCostoColonna;
    const int32_t decimali = gValutaDecimali;
    const auto ripristino = qScopeGuard([&] {
        gCostoColonna = costo;
        gValutaDecimali = decimali;
    });
    for (const int stato : {0, 2}) {
        SCOPED_TRACE(stato == 2 ? "maximised" : "restored");
        gCostoColonna = 1.0F;
        gValutaDecimali = 2;
        const QTemporaryDir cartella;
        primoAvvio(cartella, stato);
        frmMain finestra;
        for (int n = 1; n <= 20; ++n)
            finestra.sistema().setPronostico(n, 1);
        finestra.AggiornaStato();
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
        {
            AzioneModale prezzo([](QDialog &d) {
                for (const auto &[nome, testo] :
                     {std::pair{"txtCostoColonna", "99999"}, std::pair{"txtValutaDecimali", "5"}}) {
                    auto *casella = figlio<QLineEdit>(d, nome);
                    casella->setFocus();
                    QTest::keyClick(casella, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(casella, QLatin1String(testo));
                }
                QTest::mouseClick(figlio<QPushButton>(d, "cmdOK"), Qt::LeftButton);
            });
            ASSERT_TRUE(finestra.registro().esegui(QStringLiteral("mnuStrumentiConfigurazione")));
        }
        ASSERT_EQ(gValutaDecimali, 5);
        ASSERT_TRUE(finestra.registro().esegui(QStringLiteral("mnuSviluppoSviluppo")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const auto *cifra = finestra.findChild<QLabel *>(QStringLiteral("lblCosto"));
        ASSERT_NE(cifra, nullptr);
        EXPECT_EQ(cifra->text(), QStringLiteral("18.475.415.244,00000"));
        EXPECT_GE(cifra->contentsRect().width(), cifra->fontMetrics().horizontalAdvance(cifra->text()));
        EXPECT_LE(finestra.minimumSizeHint().width(), area.width() - 10);
        // Around a maximised window the frame the offscreen platform reckons from Qt's pixels at a text
        // scale rounds one pixel past the area: the window is what stands.
        const QRect occupato = stato == 2 ? finestra.geometry() : finestra.frameGeometry();
        EXPECT_TRUE(area.contains(occupato))
            << occupato.x() << ", " << occupato.y() << ", " << occupato.width() << " x " << occupato.height();
        EXPECT_EQ(finestra.isMaximized(), stato == 2);
    }
}
