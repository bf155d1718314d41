#include "StampaDallAnteprima.h"
#include "support/LimiteAttesa.h"
#include "support/SistemaStampaConPassword.h"
#include "support/SistemaStampaProva.h"
#include "support/TestoPdf.h"

#include "core/forms/PrompterQt.h"

#include <QDeadlineTimer>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <optional>

// A printing system whose queues ask for a password asks the user, in a window of the program's, and
// prints once answered: the tests' own printing system behind a server of the test's own that asks for
// HTTP Basic authentication, as a print server on the network does, and checks it itself.

namespace {

const QString Ufficio = QStringLiteral("Ufficio");
const QByteArray Password = QByteArrayLiteral("Segreta-1");

// The question as the user reads it, asked again after a password the system did not take.
QString domanda(bool ancora, const QByteArray &server)
{
    const QString testo =
        QStringLiteral("Per stampare sulla stampante <Ufficio> il sistema di stampa chiede la "
                       "password dell'utente <%1> su <%2>.")
            .arg(QString::fromUtf8(cupsUser()), QString::fromUtf8(server.split(':').value(0)));
    return ancora ? QStringLiteral("La password data non è stata accettata.\n\n") + testo : testo;
}

} // namespace

// The password given prints the report, one not taken is asked again, saying so; Annulla to the question
// gives the print up, saying so, and leaves no job in the queue, as the system's refusing every password
// given does, within three questions.
TEST(frmAnteprimaPassword, AQueueThatAsksForAPasswordAsksTheUserAndPrintsOnceAnswered)
{
    const QString annullata =
        QStringLiteral("La stampa per la stampante <Ufficio> è stata annullata: il sistema "
                       "di stampa chiede una password, che non è stata data.");
    const QString nonAccettata =
        QStringLiteral("Il sistema di stampa non ha accettato la password per la stampante <Ufficio>.");
    const struct
    {
        const char *nome;
        QList<std::optional<QString>> risposte;
        QList<bool> ancora; // each question asked again after a password not taken
        QString motivo;     // why the print was not made; empty where it was
    } casi[] = {
        {"the password", {QString::fromUtf8(Password)}, {false}, {}},
        {"a wrong one, then the password",
         {QStringLiteral("segreta-1"), QString::fromUtf8(Password)},
         {false, true},
         {}},
        {"Annulla", {std::nullopt}, {false}, annullata},
        {"an empty one, then Annulla", {QString(), std::nullopt}, {false, true}, annullata},
        {"three wrong ones",
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
         {false, true, true},
         nonAccettata},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCoda(Ufficio, true));
        SistemaStampaConPassword server(cups.indirizzo(), cupsUser(), Password);
        ASSERT_TRUE(server.inAscolto()) << server.motivo().toStdString();
        Stampa s(Ufficio);
        for (const auto &r : c.risposte)
            s.prompter.prompter.rispondiPassword(r);
        s.esegui([](QWidget &) {});
        QStringList domande;
        for (const PrompterScriptato::Domanda &d : s.prompter.prompter.domande())
            if (d.tipo == PrompterScriptato::Domanda::Password) {
                domande.append(d.testo);
                EXPECT_EQ(d.titolo, QStringLiteral("Password di stampa"));
            }
        QStringList attese;
        for (const bool ancora : c.ancora)
            attese.append(domanda(ancora, qgetenv("CUPS_SERVER")));
        EXPECT_EQ(domande, attese);
        EXPECT_GE(server.richiesteSenzaPassword(), 1) << "the system never asked";
        if (c.motivo.isEmpty()) {
            EXPECT_EQ(s.prompter.prompter.testiMessaggi(), QStringList());
            ASSERT_TRUE(cups.attendiStampati(Ufficio));
            const auto lavori = cups.lavori(Ufficio);
            ASSERT_EQ(lavori.size(), 1);
            EXPECT_EQ(lavori[0].stato, SistemaStampaProva::Completato);
            EXPECT_EQ(paginePdf(cups.documento(Ufficio)), s.pagineAnteprima);
        } else {
            EXPECT_EQ(s.prompter.prompter.testiMessaggi(),
                      QStringList{QStringLiteral(
                                      "Impossibile stampare il documento sulla stampante scelta.\r\n\r\n") +
                                  c.motivo});
            EXPECT_TRUE(cups.lavori(Ufficio).isEmpty()) << "a job was left";
        }
    }
}

// The program's own question, a window of its own over the preview: it names the printer and the user,
// hides what is typed, and the password typed there prints.
TEST(frmAnteprimaPassword, ThePasswordIsTypedUnseenInAWindowOfTheProgramsOwn)
{
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(Ufficio, true));
    SistemaStampaConPassword server(cups.indirizzo(), cupsUser(), Password);
    ASSERT_TRUE(server.inAscolto()) << server.motivo().toStdString();
    Stampa s(Ufficio);
    PrompterQt finestre;
    Prompter::set(&finestre);
    const auto scriptato = qScopeGuard([&s] { Prompter::set(&s.prompter.prompter); });
    QString testo, titolo;
    QLineEdit::EchoMode eco = QLineEdit::Normal;
    QTimer attesa;
    const QDeadlineTimer limite(LimiteAttesa);
    QObject::connect(&attesa, &QTimer::timeout, [&] {
        // A message in place of the question fails the test, rather than holding it.
        if (auto *messaggio = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "told: " << messaggio->text().toStdString();
            messaggio->reject();
            return;
        }
        auto *dialogo = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        auto *casella = dialogo ? dialogo->findChild<QLineEdit *>() : nullptr;
        if (!casella || !dialogo->isVisible()) {
            // A question that never shows as the program's own fails the test once the bound has passed,
            // whatever window holds the print meanwhile.
            if (limite.hasExpired()) {
                ADD_FAILURE() << "no password question came";
                attesa.stop();
                if (auto *aperta = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    aperta->reject();
            }
            return;
        }
        attesa.stop();
        testo = dialogo->labelText();
        titolo = dialogo->windowTitle();
        eco = casella->echoMode();
        QTest::keyClicks(casella, QString::fromUtf8(Password));
        QTest::keyClick(casella, Qt::Key_Return);
    });
    attesa.start(10);
    s.esegui([](QWidget &) {});
    EXPECT_EQ(testo, domanda(false, qgetenv("CUPS_SERVER")));
    EXPECT_EQ(titolo, QStringLiteral("Password di stampa"));
    EXPECT_EQ(eco, QLineEdit::Password);
    ASSERT_TRUE(cups.attendiStampati(Ufficio));
    const auto lavori = cups.lavori(Ufficio);
    ASSERT_EQ(lavori.size(), 1);
    EXPECT_EQ(lavori[0].stato, SistemaStampaProva::Completato);
    EXPECT_EQ(paginePdf(cups.documento(Ufficio)), s.pagineAnteprima);
}
