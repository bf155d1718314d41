#include "core/BusSessione.h"
#include "core/portachiavi/PortachiaviQtKeychain.h"
#include "support/BusMuto.h"
#include "support/BusVero.h"
#include "support/LimiteAttesa.h"
#include "support/ParteMancante.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QScopeGuard>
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

// Whatever the desktop offers, the keyring answers for itself: a secret written is read back, and
// without a keyring nothing is kept and the refusal has its reason.
TEST(PortachiaviQtKeychain, KeepsASecretOnlyWhereAKeyringAnswers)
{
    PortachiaviQtKeychain portachiavi;
    const QString servizio = QStringLiteral("Corvalindo prova");
    const QString voce = QStringLiteral("Password");
    const auto scritto = risposta([&](Portachiavi::Esito e) {
        portachiavi.scrivi(servizio, voce, QStringLiteral("segreta"), std::move(e));
    });
    ASSERT_TRUE(scritto);
    const auto letto =
        risposta([&](Portachiavi::Esito e) { portachiavi.leggi(servizio, voce, std::move(e)); });
    ASSERT_TRUE(letto);
    if (scritto->riuscita) {
        EXPECT_EQ(letto->segreto, QStringLiteral("segreta"));
        const auto tolto = risposta(
            [&](Portachiavi::Esito e) { portachiavi.scrivi(servizio, voce, QString(), std::move(e)); });
        ASSERT_TRUE(tolto);
        EXPECT_TRUE(tolto->riuscita);
    } else {
        EXPECT_FALSE(letto->segreto.has_value());
        EXPECT_FALSE(scritto->motivo.isEmpty()) << "a refusal with no reason for the user";
    }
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
