// The service client's own computations: size texts, download rights and the account report.
#include "core/PrompterScriptato.h"
#include "update/ServizioDownload.h"
#include "update/mkzFunzioniSoap.h"

#include <gtest/gtest.h>

namespace {

// A service that answers only the status query, recording the account it was asked about.
class ServizioStato final : public ServizioDownload
{
public:
    // This and prepara() follow the one flag, so clearing indirizzo plays a service that has no
    // address.
    bool configurato() const override { return indirizzo; }
    bool prepara() override { return indirizzo; }
    std::optional<QString> TestConnessione() override { return std::nullopt; }
    // Keeps the account before answering, so an e-mail still empty afterwards proves that no query
    // was made.
    std::optional<int32_t> GetStatus(const QString &e, const QString &p) override
    {
        email = e;
        password = p;
        return stato;
    }
    std::optional<QString> GetFileVersion(int32_t) override { return std::nullopt; }
    std::optional<QDateTime> GetFileDate(int32_t) override { return std::nullopt; }
    std::optional<int64_t> GetFileSize(int32_t) override { return std::nullopt; }
    std::optional<QString> GetFileDescription(int32_t) override { return std::nullopt; }
    std::optional<QString> GetFileLock(int32_t) override { return std::nullopt; }
    bool GetFile(int32_t, const QString &, const QString &, QIODevice &, int64_t) override { return false; }

    bool indirizzo = true;
    // Empty until a test sets it, which stands for a query that failed.
    std::optional<int32_t> stato;
    QString email, password;
};

} // namespace

TEST(FormattaDimensione, KilobytesUpToOneGibibyteThenMegabytes)
{
    // Halves go to the even number: 1536 bytes are 1.5 KB and give 2, while 2560 are 2.5 and also
    // give 2. 35000000 / 1024 is 34179.69, shown as 34.180 with a dot between thousands. Exactly
    // 2^30 bytes still count as kilobytes; one byte more switches to megabytes. A negative size
    // gives an empty text.
    const struct
    {
        int64_t byte;
        const char *testo;
    } casi[] = {
        {0, "0 KB"},
        {1024, "1 KB"},
        {1536, "2 KB"},
        {2560, "2 KB"},
        {524288, "512 KB"},
        {35000000, "34.180 KB"},
        {1073741824, "1.048.576 KB"},
        {1073741825, "1.024 MB"},
        {1073742848, "1.024 MB"},
        {int64_t(10) << 30, "10.240 MB"},
        {-1, ""},
    };
    for (const auto &c : casi)
        EXPECT_EQ(mkzFormattaDimensione(c.byte), QString::fromUtf8(c.testo)) << c.byte;
}

TEST(StatoAbbonamento, RightsByStatusAndLock)
{
    // The result is the right to download: 0 for none, 1 for free items alone, 2 for all, 3 for
    // the daily limit reached. The lock matters for statuses 3 and 5, and locks 1 and 2 weigh the
    // same. Statuses outside the known ones, such as 6 and -1, give no right.
    const struct
    {
        int32_t stato, lockZero, lockAltro;
    } casi[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 2, 1}, {4, 2, 2}, {5, 2, 3}, {6, 0, 0}, {-1, 0, 0}};
    for (const auto &c : casi) {
        EXPECT_EQ(mkzStatoAbbonamento(c.stato, 0), c.lockZero) << c.stato;
        EXPECT_EQ(mkzStatoAbbonamento(c.stato, 1), c.lockAltro) << c.stato;
        EXPECT_EQ(mkzStatoAbbonamento(c.stato, 2), c.lockAltro) << c.stato;
    }
}

TEST(TestLogin, TheReportByStatusAndLock)
{
    const QString errore = QStringLiteral("Errore nel test. Verificare la connessione ad Internet.\r\n\r\n");
    const QString tutti = QStringLiteral("Sarà possibile scaricare tutti gli aggiornamenti.");
    const QString nessuno = QStringLiteral("Non sarà possibile scaricare gli aggiornamenti.");
    const QString gratuiti = QStringLiteral("L'utente non ha abbonamenti attivi.\r\n"
                                            "Sarà possibile scaricare soltanto gli aggiornamenti gratuiti.");
    const QString corretti = QStringLiteral("Email e Password sono corretti.\r\n\r\n");
    // The text has two halves: the first follows the status, the second the right that status and
    // lock give. So status 5 reports an error in both rows, yet with lock 0 its right is 2 and all
    // updates can be downloaded, while with lock 1 none can. An unknown status such as 9 reads
    // like 0.
    const struct
    {
        int32_t stato, lock;
        QString testo;
    } casi[] = {
        {0, 0, errore + nessuno},
        {1, 0, QStringLiteral("Email non valida.\r\n\r\n") + nessuno},
        {2, 1, QStringLiteral("Password errata.\r\n\r\n") + nessuno},
        {3, 0, corretti + tutti},
        {3, 1, corretti + gratuiti},
        {4, 1, corretti + tutti},
        {5, 0, errore + tutti},
        {5, 1, errore + nessuno},
        {9, 0, errore + nessuno},
    };
    for (const auto &c : casi)
        EXPECT_EQ(mkzTestoTestLogin(c.stato, c.lock), c.testo) << c.stato << "/" << c.lock;
}

TEST(TestLogin, AsksAboutTheAccountGivenAndShowsTheReport)
{
    PrompterScriptatoInstallato p;
    ServizioStato servizio;
    // Status 3 is one where the lock changes the report, so the comparison with
    // mkzTestoTestLogin(3, 1) also shows that the lock was passed on.
    servizio.stato = 3;
    mkzTestLogin(servizio, QStringLiteral("io@posta.it"), QStringLiteral("pw"), 1);
    EXPECT_EQ(servizio.email, QStringLiteral("io@posta.it"));
    EXPECT_EQ(servizio.password, QStringLiteral("pw"));
    ASSERT_EQ(p.prompter.domande().size(), 1);
    const auto &d = p.prompter.domande().first();
    EXPECT_EQ(d.titolo, QStringLiteral("Test Login"));
    EXPECT_EQ(d.icona, Prompter::Informazione);
    EXPECT_EQ(d.pulsanti, Prompter::SoloOk);
    EXPECT_EQ(d.testo, mkzTestoTestLogin(3, 1));

    // An empty answer must still end in a report, not in silence.
    servizio.stato.reset();
    mkzTestLogin(servizio, QStringLiteral("io@posta.it"), QStringLiteral("pw"), 0);
    EXPECT_EQ(p.prompter.domande().last().testo, mkzTestoTestLogin(0, 0)) << "a failed query is status 0";

    // A second service, because the first has already stored an e-mail and could not show that
    // this call asks nothing.
    ServizioStato spento;
    spento.indirizzo = false;
    mkzTestLogin(spento, QStringLiteral("io@posta.it"), QStringLiteral("pw"), 0);
    EXPECT_EQ(p.prompter.domande().last().testo, mkzTestoServizioNonConfigurato());
    EXPECT_TRUE(spento.email.isEmpty()) << "nothing is asked of a service with no address";
}
