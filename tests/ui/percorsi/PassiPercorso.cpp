/*
 * Drives the main window by menu commands and then waits on the watchdog until the windows they
 * bring are dealt with. A step that answers a dialog itself arms the answer first and chooses the
 * command after; the other steps rely on what the caller has armed. Failures are recorded as test
 * failures, not returned, so a caller goes on to its next step unless it checks for them.
 */
#include "PassiPercorso.h"
#include "AzioniUtente.h"
#include "Guardiano.h"

#include "core/Globali.h"
#include "core/avvio/ServiziAvvio.h"
#include "engine/forms/GrigliaPronostico.h"
#include "print/preview/forms/frmAnteprima.h"
#include "support/SchedinaPdf.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <tuple>

void nuovoSistema(QMainWindow &finestra, Guardiano &guardiano, const QString &nome)
{
    // The answer is armed before the command that brings the dialog, and keeps its own copy of the
    // name.
    guardiano.atteso("QInputDialog", [nome](QWidget &d) {
        expectTestiQt(d, {QStringLiteral("OK"), QStringLiteral("Annulla")});
        scrivi(d.findChild<QLineEdit *>(), nome);
        premi(d, QStringLiteral("OK"));
    });
    menu(finestra, {QStringLiteral("File"), QStringLiteral("Nuovo...")});
    guardiano.attendi();
}

void stampaProspetto(QMainWindow &finestra, Guardiano &guardiano, const std::function<bool()> &durante)
{
    guardiano.atteso("frmAnteprima", [&guardiano, durante](QWidget &anteprima) {
        // static_cast checks nothing at run time: the class name armed above and the type cast to
        // must change together.
        auto &vista = static_cast<frmAnteprima &>(anteprima);
        QTimer controllo;
        // The timer and its lambda live on this answer's stack, so the references hold until the
        // answer returns.
        QObject::connect(&controllo, &QTimer::timeout, [&controllo, durante] {
            if (durante())
                controllo.stop();
        });
        guardiano.passante("QProgressDialog");
        // The timer starts before Enter is pressed, so its ticks, 20 ms apart, can fall while the
        // print handles events.
        guardiano.atteso("QPrintDialog", [&controllo](QWidget &) {
            controllo.start(20);
            tastoNelFuoco(Qt::Key_Return);
        });
        clicAzione(vista, vista.azione(QStringLiteral("Stampa")));
        // Ends the calls even where durante never answered true, so that none comes while the
        // preview closes.
        controllo.stop();
        if (vista.isVisible())
            clicAzione(vista, vista.azione(QStringLiteral("Chiudi")));
    });
    menu(finestra, {QStringLiteral("Stampa"), QStringLiteral("Prospetto sistema")});
    guardiano.attendi();
}

void digitaPronostico(QMainWindow &finestra, Guardiano &guardiano, int quanti)
{
    // With quanti 3 the list is 1, 2, 3; with 0 it is empty and the dialog is confirmed with
    // nothing typed.
    QList<int> numeri;
    for (int n = 1; n <= quanti; ++n)
        numeri.append(n);
    digitaPronostico(finestra, guardiano, numeri);
}

void digitaPronostico(QMainWindow &finestra, Guardiano &guardiano, const QList<int> &numeri)
{
    guardiano.atteso("frmPronostico", [numeri](QWidget &d) {
        auto *griglia = d.findChild<GrigliaPronostico *>(QStringLiteral("Griglia"));
        // A missing grid leaves this answer only, with the dialog not confirmed.
        ASSERT_NE(griglia, nullptr);
        // Padded with a zero to two digits: 7 is typed as 07, 12 as 12.
        for (int n : numeri)
            digita(griglia, QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        clic(d.findChild<QWidget *>(QStringLiteral("cmdOK")));
    });
    menu(finestra, {QStringLiteral("Progetto"), QStringLiteral("Pronostico")});
    guardiano.attendi();
}

void sviluppa(QMainWindow &finestra, Guardiano &guardiano)
{
    menu(finestra, {QStringLiteral("Sviluppo"), QStringLiteral("Sviluppo sistema")});
    guardiano.attendi();
}

void attendiSplash()
{
    // Looks at the visible windows afresh on each poll; where no splash is up the wait ends at
    // once.
    const auto splash = [] {
        const auto finestre = QApplication::topLevelWidgets();
        return std::any_of(finestre.cbegin(), finestre.cend(), [](const QWidget *w) {
            return w->isVisible() && w->windowType() == Qt::SplashScreen;
        });
    };
    EXPECT_TRUE(QTest::qWaitFor([&splash] { return !splash(); }, int(Guardiano::LimitePercorso.count())))
        << "the splash never closed";
}

void esci(QMainWindow &finestra, Guardiano &guardiano)
{
    menu(finestra, {QStringLiteral("File"), QStringLiteral("Esci")});
    guardiano.attendi();
    auto aperte = [] {
        QList<QWidget *> elenco = QApplication::topLevelWidgets();
        // Closed windows that still exist stay among the top-level widgets, so only the visible
        // ones count.
        elenco.removeIf([](const QWidget *w) { return !w->isVisible(); });
        return elenco;
    };
    // The result is dropped because the loop below names each window still open.
    std::ignore =
        QTest::qWaitFor([&aperte] { return aperte().isEmpty(); }, int(Guardiano::LimitePercorso.count()));
    const auto finestre = aperte();
    for (QWidget *w : finestre)
        EXPECT_FALSE(w->isVisible()) << "still open: " << qPrintable(descriviFinestra(*w));
}

void expectMarcheSchedina(const QString &pdf, int pagina, Colonna colonna, const CodaFileColonne &coda)
{
    // Read at the time of the call: the default slip and its settings must still be those of the
    // print.
    const ImpostazioniVPSK &record = gImpostazioniSK[std::size_t(SchedinaPredefinita())];
    EXPECT_EQ(caselleMarcatePdf(pdf, pagina, record),
              caselleGiocata(colonna, coda.numerone, coda.vinciCon, coda.volte))
        << "the marks of page " << pagina << " of " << qPrintable(pdf);
}
