/*
 * Brings the splash and the about window up for real and reads back their labels, flags and
 * visibility. The splash is given status texts, moved in and out of the top layer and then left to
 * end by itself. The about window blocks its caller while open, so its checks are queued before it
 * is run.
 */
#include "core/Globali.h"
#include "core/forms/frmAbout.h"
#include "core/forms/frmSplash.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(frmSplash, ShowsTheReleaseAndEveryStatusAtOnceThenClosesItselfASecondAfterRunMeAuto)
{
    // The guarded pointer turns null when the window is destroyed, which is how the test sees the
    // end; nothing here deletes the splash.
    QPointer<frmSplash> splash = new frmSplash;
    splash->RunMe();
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->versione(), QStringLiteral("Release 2.0.2"));
    EXPECT_EQ(splash->operazione(), "Inizializzazione in corso...");
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    splash->setOperazione("Caricamento impostazioni iniziali...");
    EXPECT_EQ(splash->findChild<QLabel *>("lblOperazione")->text(), "Caricamento impostazioni iniziali...");

    splash->SempreInPrimoPiano(false);
    EXPECT_FALSE(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(splash->isVisible()) << "a message box goes above it, the splash stays";
    splash->SempreInPrimoPiano(true);
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    splash->RunMeAuto();
    QTest::qWait(300);
    EXPECT_FALSE(splash.isNull()) << "not before its second is over";
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 3000));
}

TEST(frmAbout, ShowsProductVersionAndSiteAndEscClosesIt)
{
    frmAbout about;
    bool mostrato = false;
    // The zero timer fires inside the event loop of RunMe, and its Esc is what lets RunMe return.
    QTimer::singleShot(0, [&] {
        mostrato = about.isVisible();
        QTest::keyClick(&about, Qt::Key_Escape);
    });
    about.RunMe();
    EXPECT_TRUE(mostrato);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.windowTitle(), "Informazioni su Ombracolino Corvalindo");
    EXPECT_EQ(about.findChild<QLabel *>("lblTitle")->text(), "Ombracolino Corvalindo");
    EXPECT_EQ(about.findChild<QLabel *>("lblVersion")->text(), QStringLiteral("Versione 2.0.2"));
    EXPECT_EQ(about.findChild<QLabel *>("lblSito")->text(), gSitoWeb);
    EXPECT_FALSE(about.findChild<QLabel *>("lblDisclaimer")->text().isEmpty());
}
