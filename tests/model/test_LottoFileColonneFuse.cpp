// A batch on a real FUSE folder: bindfs shows a folder of the tests' through FUSE, which makes no
// file without a name, as network and phone mounts do.
#include "model/LottoFileColonne.h"
#include "model/ScrittoreFileColonne.h"
#include "support/CartellaSalvataggi.h"
#include "support/ChiamateRegistrate.h"
#include "support/MontaggioFuse.h"
#include "support/ParteMancante.h"
#include "support/ProcessoFiglio.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder of the test's, `origine`, seen through bindfs at `punto`, and what a batch's file holds
// once written whole: one column in a file with its trailer.
class LottoFileColonneFuse : public testing::Test
{
protected:
    LottoFileColonneFuse()
        : origine(radice.filePath(QStringLiteral("origine"))), punto(radice.filePath(QStringLiteral("fuse")))
    {}

    // Mounts the folder with bindfs's `opzioni`; the test is skipped where it cannot be.
    void monta(const QStringList &opzioni = {})
    {
        ASSERT_TRUE(QDir().mkpath(origine));
        ASSERT_TRUE(QDir().mkpath(punto));
        montaggio.emplace(origine, punto, opzioni);
        if (!montaggio->motivo().isEmpty())
            SALTA_SENZA_PARTE("FUSE mount (bindfs)") << montaggio->motivo().toStdString();
        const QString riferimento = radice.filePath(QStringLiteral("Riferimento.Cvc"));
        ScrittoreFileColonne singolo;
        ASSERT_TRUE(singolo.apri(riferimento));
        singolo.aggiungi(0x3FF);
        ASSERT_TRUE(singolo.chiudi(2, 3, 17));
        nuovo = contenutoFile(riferimento);
    }

    QTemporaryDir radice;
    const QString origine;
    const QString punto;
    std::optional<MontaggioFuse> montaggio;
    QByteArray nuovo;
};

} // namespace

// A batch of 300 files, one in four replacing an old one, killed at a step of the file it is
// making, at a rename over an old file or at its end, leaves at most that one copy; every
// target holds its old content or the whole new one. Run to its end, it leaves the targets alone.
TEST_F(LottoFileColonneFuse, ABatchKilledOnAFuseFolderLeavesAtMostOneCopy)
{
    monta();
    if (IsSkipped() || HasFatalFailure())
        return;
    constexpr int quanti = 300;
    const struct
    {
        const char *nome;
        const char *chiamata; // the process is killed before its `volta`-th call of this kind
        int volta;
    } casi[] = {
        {"alla creazione di una copia", "openat .~", 200},
        {"durante la scrittura", "write", 150},
        {"prima di un file su disco", "fsync file", 120},
        {"prima di sostituire un file", "renameat ", 20},
        {"alla fine", "fsync cartella", 1},
        {"mai", "", 0},
    };
    for (const auto &c : casi) {
        const QString sotto = QString::number(&c - casi);
        ASSERT_TRUE(QDir(origine).mkdir(sotto)) << c.nome;
        const QDir vera(QDir(origine).filePath(sotto)), vista(QDir(punto).filePath(sotto));
        QStringList nomi;
        for (int i = 0; i < quanti; ++i) {
            nomi << QStringLiteral("F_%1.Cvc").arg(i, 3, 10, QLatin1Char('0'));
            if (i % 4 == 0)
                scriviFileSalvataggio(vera.filePath(nomi.last()), "vecchio");
        }
        const EsitoFiglio figlio = inProcessoFiglio([&] {
            int volte = 0;
            ChiamateRegistrate registro;
            registro.allaChiamata = [&](const QString &chiamata) {
                if (*c.chiamata && chiamata.startsWith(QString::fromUtf8(c.chiamata)) && ++volte == c.volta)
                    ::kill(::getpid(), SIGKILL);
            };
            LottoFileColonne lotto;
            ScrittoreFileColonne scrittore(lotto);
            for (const QString &nome : nomi) {
                if (!scrittore.apri(vista.filePath(nome)))
                    return scrittore.esito().motivo().toUtf8();
                scrittore.aggiungi(0x3FF);
                if (!scrittore.chiudi(2, 3, 17))
                    return scrittore.esito().motivo().toUtf8();
            }
            return lotto.conferma() ? QByteArray() : lotto.esito().motivo().toUtf8();
        });
        EXPECT_EQ(figlio.stato, *c.chiamata ? EsitoFiglio::Fallito : EsitoFiglio::Riuscito) << c.nome;
        EXPECT_EQ(figlio.dati, QByteArray()) << c.nome;

        QStringList copie;
        for (const QString &voce : vociCartella(vera.path())) {
            if (!nomi.contains(voce))
                copie << voce;
        }
        EXPECT_LE(copie.size(), 1) << c.nome << ": " << copie.join(u' ').toStdString();
        for (const QString &copia : copie)
            EXPECT_TRUE(copia.startsWith(QStringLiteral(".~"))) << c.nome << ": " << copia.toStdString();
        for (int i = 0; i < quanti; ++i) {
            const QByteArray contenuto = contenutoFile(vera.filePath(nomi[i]));
            const bool comeEra =
                contenuto == (i % 4 == 0 ? QByteArray("vecchio") : QByteArray("<nessun file>"));
            EXPECT_TRUE(comeEra || contenuto == nuovo) << c.nome << ": " << nomi[i].toStdString();
            if (!*c.chiamata) {
                EXPECT_EQ(contenuto, nuovo) << nomi[i].toStdString();
            }
        }
    }
}

// A folder whose file system says yes to every mode change and makes none: a file the new one
// would leave closed to its group and the others is kept as it was, and the batch says why; one
// that is its owner's alone, as the new file is made, is saved.
TEST_F(LottoFileColonneFuse, OnAFolderThatIgnoresModeChangesNoFileLosesItsReaders)
{
    monta({QStringLiteral("--chmod-ignore")});
    if (IsSkipped() || HasFatalFailure())
        return;
    const struct
    {
        const char *nome;
        mode_t modo;
        QString motivo; // empty: saved
    } casi[] = {
        {"leggibile da tutti", 0644,
         QStringLiteral("Le autorizzazioni del file precedente non possono essere assegnate al nuovo file.")},
        {"riservato", 0600, {}},
    };
    for (const auto &c : casi) {
        const QString nome = QStringLiteral("F_%1.Cvc").arg(&c - casi);
        const QString vero = QDir(origine).filePath(nome);
        scriviFileSalvataggio(vero, "vecchio");
        ASSERT_EQ(::chmod(QFile::encodeName(vero).constData(), c.modo), 0) << c.nome;
        LottoFileColonne lotto;
        ScrittoreFileColonne scrittore(lotto);
        ASSERT_TRUE(scrittore.apri(QDir(punto).filePath(nome))) << c.nome;
        scrittore.aggiungi(0x3FF);
        const bool chiuso = scrittore.chiudi(2, 3, 17) && lotto.conferma();
        EXPECT_EQ(chiuso, c.motivo.isEmpty()) << c.nome;
        EXPECT_EQ(chiuso ? lotto.esito().motivo() : scrittore.esito().motivo(), c.motivo) << c.nome;
        EXPECT_EQ(contenutoFile(vero), c.motivo.isEmpty() ? nuovo : QByteArray("vecchio")) << c.nome;
        struct stat dopo
        {
        };
        ASSERT_EQ(::stat(QFile::encodeName(vero).constData(), &dopo), 0) << c.nome;
        EXPECT_EQ(dopo.st_mode & 07777, c.modo) << c.nome;
        EXPECT_EQ(vociCartella(origine), QStringList{nome}) << c.nome;
        ASSERT_TRUE(QFile::remove(vero)) << c.nome;
    }
}
