#include "core/BusSessione.h"
#include "core/portachiavi/PortachiaviQtKeychain.h"
#include "support/BusMuto.h"
#include "support/BusVero.h"
#include "support/LimiteAttesa.h"
#include "support/ParteMancante.h"
#include "support/ServizioBus.h"
#include "support/ServizioSegretiProva.h"

#include <QCoreApplication>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The keyring's answer to the question chiedi asks, as the event loop brings it; none where it did not
// come within the tests' bound.
std::optional<Portachiavi::Risposta> risposta(const std::function<void(Portachiavi::Esito)> &chiedi)
{
    std::optional<Portachiavi::Risposta> data;
    chiedi([&data](const Portachiavi::Risposta &r) { data = r; });
    EXPECT_FALSE(data) << "answered before the question returned";
    const QDeadlineTimer limite(LimiteAttesa);
    while (!data && !limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return data;
}

} // namespace

// A keyring that answers (the tests' own Secret Service, on their own bus): a secret written is read
// back, and an empty one removes it, a read then finding none.
TEST(PortachiaviQtKeychain, KeepsReadsAndRemovesASecretWhereAKeyringAnswers)
{
    const ServizioSegretiProva desktop;
    if (desktop.indirizzo().isEmpty())
        SALTA_SENZA_PARTE("dbus-daemon") << desktop.motivo().toStdString();
    const QByteArray busDelTest = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", desktop.indirizzo());
    // The keyring library picks KDE's wallet on a KDE desktop.
    const QByteArray scrivania = qgetenv("XDG_CURRENT_DESKTOP");
    qunsetenv("XDG_CURRENT_DESKTOP");
    const auto ripristina = qScopeGuard([&] {
        qputenv("DBUS_SESSION_BUS_ADDRESS", busDelTest);
        qputenv("XDG_CURRENT_DESKTOP", scrivania);
    });
    PortachiaviQtKeychain portachiavi;
    const QString servizio = QStringLiteral("Corvalindo prova");
    const QString voce = QStringLiteral("Password");
    const auto leggi = [&] {
        return risposta([&](Portachiavi::Esito e) { portachiavi.leggi(servizio, voce, std::move(e)); });
    };
    const auto scrivi = [&](const QString &segreto) {
        return risposta(
            [&](Portachiavi::Esito e) { portachiavi.scrivi(servizio, voce, segreto, std::move(e)); });
    };
    const auto scritto = scrivi(QStringLiteral("segreta"));
    ASSERT_TRUE(scritto);
    EXPECT_TRUE(scritto->riuscita) << scritto->motivo.toStdString();
    EXPECT_EQ(desktop.segreto(servizio, voce), QStringLiteral("segreta"));
    const auto letto = leggi();
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->segreto, QStringLiteral("segreta"));
    const auto tolto = scrivi(QString());
    ASSERT_TRUE(tolto);
    EXPECT_TRUE(tolto->riuscita) << tolto->motivo.toStdString();
    EXPECT_FALSE(desktop.segreto(servizio, voce).has_value());
    const auto dopo = leggi();
    ASSERT_TRUE(dopo);
    EXPECT_TRUE(dopo->riuscita);
    EXPECT_FALSE(dopo->segreto.has_value());
}

// The session bus as the program finds it before anything asks it: none, one that answers, one that
// takes the connection and then says nothing (at once, or after the first line, where a bus library
// waits for ever), and one whose accessibility service says nothing, told within the bound.
TEST(BusSessione, TellsABusThatAnswersFromOneThatHoldsWithinTheBound)
{
    const BusVero vero;
    if (vero.indirizzo().isEmpty())
        SALTA_SENZA_PARTE("dbus-daemon") << "dbus-daemon is part of tools/setup-debian.sh";
    const BusMuto muto;
    const BusMuto soloAutenticazione(true);
    ASSERT_FALSE(muto.indirizzo().isEmpty());
    QTemporaryDir vuota;
    const struct
    {
        const char *nome;
        QByteArray indirizzo;
        BusSessione::Stato stato;
    } casi[] = {
        {"no address", "", BusSessione::Stato::Assente},
        {"no bus, said", "disabled:", BusSessione::Stato::Assente},
        {"a socket nobody listens on", "unix:path=" + QFile::encodeName(vuota.filePath("bus")),
         BusSessione::Stato::Assente},
        {"an address of another kind", "tcp:host=localhost,port=1", BusSessione::Stato::NonVerificabile},
        {"a bus that answers", vero.indirizzo(), BusSessione::Stato::Risponde},
        {"the same, escaped, after another kind",
         "tcp:host=localhost,port=1;" + QByteArray(vero.indirizzo()).replace("/", "%2f"),
         BusSessione::Stato::Risponde},
        {"a bus that never answers", muto.indirizzo(), BusSessione::Stato::NonRisponde},
        {"a bus that answers the first line only", soloAutenticazione.indirizzo(),
         BusSessione::Stato::NonRisponde},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        QElapsedTimer tempo;
        tempo.start();
        // A bus that answers is given what only a hung one reaches, a silent one the program's bound.
        const bool silenzio = c.stato == BusSessione::Stato::NonRisponde;
        EXPECT_EQ(BusSessione::verifica(c.indirizzo, silenzio ? BusSessione::LimiteRisposta : LimiteAttesa),
                  c.stato);
        EXPECT_LT(tempo.elapsed(), 20000);
    }

    // An accessibility service that takes its name and then says nothing: the bus answers, the
    // service is told apart.
    const AccessibilitaMuta accessibilita(vero.percorso());
    ASSERT_TRUE(accessibilita.pronto());
    EXPECT_EQ(BusSessione::verifica(vero.indirizzo()), BusSessione::Stato::AccessibilitaMuta);
}

// The accessibility service on the session bus names the accessibility bus Qt's bridge then connects
// to: the start takes it from there, to check it too.
TEST(BusSessione, TakesTheAccessibilityBusItsServiceNames)
{
    const BusVero vero;
    if (vero.indirizzo().isEmpty())
        SALTA_SENZA_PARTE("dbus-daemon") << "dbus-daemon is part of tools/setup-debian.sh";
    const QByteArray accessibilita = "unix:path=/run/user/1000/at-spi/bus_0";
    const ServizioBus servizio(vero.indirizzo(), QStringLiteral("org.a11y.Bus"),
                               [&](const QString &, const QString &membro) -> std::optional<QVariant> {
                                   if (membro == QLatin1String("GetAddress"))
                                       return QString::fromLatin1(accessibilita);
                                   return QVariant::fromValue(QDBusVariant(false));
                               });
    ASSERT_TRUE(servizio.pronto());
    const BusSessione::Esame esame = BusSessione::esamina(vero.indirizzo(), LimiteAttesa);
    EXPECT_EQ(esame.stato, BusSessione::Stato::Risponde);
    EXPECT_EQ(esame.busAccessibilita, accessibilita);
    EXPECT_EQ(servizio.chiamate(), QStringList({QStringLiteral("org.freedesktop.DBus.Properties.Get"),
                                                QStringLiteral("org.a11y.Bus.GetAddress")}));
}

// Where DBUS_SESSION_BUS_ADDRESS is unset, the bus libraries take the socket "bus" of the user's
// run-time folder: the program finds its session bus there too, and nowhere else.
TEST(BusSessione, FindsTheSessionBusWhereItsLibrariesFindIt)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString esecuzione = cartella.filePath(QStringLiteral("run time~1"));
    const QString altrove = cartella.filePath(QStringLiteral("altrove"));
    ASSERT_TRUE(QDir().mkpath(esecuzione) && QDir().mkpath(altrove));
    const BusVero vero(esecuzione + QStringLiteral("/bus"));
    if (vero.indirizzo().isEmpty())
        SALTA_SENZA_PARTE("dbus-daemon") << "dbus-daemon is part of tools/setup-debian.sh";
    QFile file(altrove + QStringLiteral("/bus"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));

    const QByteArray busDelTest = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray cartellaDelTest = qgetenv("XDG_RUNTIME_DIR");
    const auto ripristina = qScopeGuard([&] {
        qputenv("DBUS_SESSION_BUS_ADDRESS", busDelTest);
        qputenv("XDG_RUNTIME_DIR", cartellaDelTest);
    });
    const struct
    {
        const char *nome;
        std::optional<QByteArray> variabile;
        std::optional<QString> cartella;
        QByteArray indirizzo;
    } casi[] = {
        {"the variable, whatever the folder", "unix:path=/altro/bus", esecuzione, "unix:path=/altro/bus"},
        {"the variable saying there is none", "disabled:", esecuzione, "disabled:"},
        {"no variable, a bus in the run-time folder", std::nullopt, esecuzione,
         "unix:path=" + QFile::encodeName(esecuzione).replace(" ", "%20").replace("~", "%7E") + "/bus"},
        {"an empty variable, a bus in the run-time folder", "", esecuzione,
         "unix:path=" + QFile::encodeName(esecuzione).replace(" ", "%20").replace("~", "%7E") + "/bus"},
        {"no variable, a file that is no socket", std::nullopt, altrove, ""},
        {"no variable, no run-time folder", std::nullopt, std::nullopt, ""},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.variabile)
            qputenv("DBUS_SESSION_BUS_ADDRESS", *c.variabile);
        else
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        if (c.cartella)
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(*c.cartella));
        else
            qunsetenv("XDG_RUNTIME_DIR");
        EXPECT_EQ(BusSessione::indirizzo(), c.indirizzo);
    }
    // The bus found there, by its escaped address, answers.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(esecuzione));
    EXPECT_EQ(BusSessione::verifica(), BusSessione::Stato::Risponde);
}

// A desktop whose session bus answers and offers no keyring: the keyring's job, on its own thread,
// comes back with its reason, for a write and for a read.
TEST(PortachiaviQtKeychain, ABusWithNoKeyringIsToldAtOnce)
{
    const BusVero vero;
    if (vero.indirizzo().isEmpty())
        SALTA_SENZA_PARTE("dbus-daemon") << "dbus-daemon is part of tools/setup-debian.sh";
    const QByteArray busDelTest = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", vero.indirizzo());
    const auto ripristina = qScopeGuard([&] { qputenv("DBUS_SESSION_BUS_ADDRESS", busDelTest); });
    PortachiaviQtKeychain portachiavi;
    const QString servizio = QStringLiteral("Corvalindo prova");
    const QString voce = QStringLiteral("Password");
    const auto scritto = risposta([&](Portachiavi::Esito e) {
        portachiavi.scrivi(servizio, voce, QStringLiteral("segreta"), std::move(e));
    });
    ASSERT_TRUE(scritto);
    EXPECT_FALSE(scritto->riuscita);
    EXPECT_EQ(scritto->motivo, QStringLiteral("il desktop non offre un portachiavi."));
    const auto letto =
        risposta([&](Portachiavi::Esito e) { portachiavi.leggi(servizio, voce, std::move(e)); });
    ASSERT_TRUE(letto);
    EXPECT_FALSE(letto->segreto.has_value());
    EXPECT_EQ(letto->motivo, QStringLiteral("il desktop non offre un portachiavi."));
}
