#include "core/portachiavi/PortachiaviQtKeychain.h"

#include <QElapsedTimer>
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
