#include "core/BusSessione.h"
#include "core/portachiavi/PortachiaviQtKeychain.h"
#include "support/BusMuto.h"
#include "support/BusVero.h"
#include "support/LimiteAttesa.h"
#include "support/ParteMancante.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <gtest/gtest.h>

// Whatever the desktop offers, the keyring answers for itself: a secret written is read back,
// and without a keyring nothing is kept, the call does not hang, and the refusal has its reason.
TEST(PortachiaviQtKeychain, KeepsASecretOnlyWhereAKeyringAnswers)
{
    PortachiaviQtKeychain portachiavi;
    const QString servizio = QStringLiteral("Corvalindo prova");
    const QString voce = QStringLiteral("Password");
    QElapsedTimer tempo;
    tempo.start();
    const bool scritto = portachiavi.scrivi(servizio, voce, QStringLiteral("segreta"));
    const std::optional<QString> letto = portachiavi.leggi(servizio, voce);
    if (scritto) {
        EXPECT_EQ(letto, QStringLiteral("segreta"));
        EXPECT_TRUE(portachiavi.scrivi(servizio, voce, QString()));
        EXPECT_FALSE(portachiavi.leggi(servizio, voce).has_value());
    } else {
        EXPECT_FALSE(letto.has_value());
        EXPECT_FALSE(portachiavi.motivoRifiuto().isEmpty()) << "a refusal with no reason for the user";
    }
    EXPECT_LT(tempo.elapsed(), 60000);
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
// comes back well within the bound with its reason, for a write and for a read.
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
    QElapsedTimer tempo;
    tempo.start();
    EXPECT_FALSE(portachiavi.scrivi(servizio, voce, QStringLiteral("segreta")));
    EXPECT_EQ(portachiavi.motivoRifiuto(), QStringLiteral("il desktop non offre un portachiavi."));
    EXPECT_FALSE(portachiavi.leggi(servizio, voce).has_value());
    EXPECT_EQ(portachiavi.motivoRifiuto(), QStringLiteral("il desktop non offre un portachiavi."));
    EXPECT_LT(tempo.elapsed(), 20000);
}
