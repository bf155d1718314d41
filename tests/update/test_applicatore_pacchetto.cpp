// Unpacking a package: applied whole, or refused with the destination as it was.
#include "Mutazioni.h"
#include "PacchettoProva.h"
#include "update/ApplicatorePacchetto.h"
#include "update/AvanzamentoPacchetto.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

// Applies test packages to a small destination folder and checks that each is either taken whole
// or refused without a trace. The fixture lays out old files, a test writes a package beside them,
// and applica() runs an ApplicatorePacchetto that reports to this recorder. Results are judged by
// comparing snapshots of the folder tree taken before and after. The recorder keeps the reported
// names and percentages, and its hook runs at the first entry, letting a test change the disk in
// the middle of an unpacking.
class AvanzamentoRegistrato final : public AvanzamentoPacchetto
{
public:
    void voce(const QString &nome) override
    {
        // The name is added before the size is tested, so the hook runs when the list reaches 1.
        // The list is not cleared between calls, so the hook fires at most once in a test.
        voci.append(nome);
        if (voci.size() == 1 && allaPrimaVoce)
            allaPrimaVoce();
    }
    void percentoVoce(int p) override { perVoce.append(p); }
    void percentoTotale(int p) override { totale.append(p); }
    QStringList voci;
    QList<int> perVoce, totale;
    std::function<void()> allaPrimaVoce;
};

class PacchettoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        destinazione = radice.filePath(QStringLiteral("Archivio"));
        QDir().mkpath(destinazione + QStringLiteral("/vecchia"));
        // Longer than the "nuove" that replaces it, so overwriting in place without truncating
        // would leave a visible tail.
        scrivi(QStringLiteral("Estrazioni.dat"), "vecchie estrazioni, più lunghe di quelle nuove");
        // No good entry has this name: it shows that files outside the package survive, and it
        // later serves as a file standing where a folder is needed.
        scrivi(QStringLiteral("Altro.dat"), "resta");
        pacchetto = radice.filePath(QStringLiteral("CVCArch.zip"));
    }
    void scrivi(const QString &nome, const QByteArray &b)
    {
        QFile f(QDir(destinazione).filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    ApplicatorePacchetto::Esito applica()
    {
        // Builds a fresh applicator for each call, while the recorder is shared and keeps adding
        // up.
        return ApplicatorePacchetto(pacchetto, destinazione).applica(avanzamento);
    }
    // Covers a file that replaces an old one, an explicit folder entry (mode 040755), a file
    // inside that folder, and a file whose parent "anni" has no entry and must be created on the
    // way.
    QList<VoceProva> buone() const
    {
        return {{QStringLiteral("Estrazioni.dat"), "nuove"},
                {QStringLiteral("Statistiche/"), {}, 040755},
                {QStringLiteral("Statistiche/Ambi.dat"), QByteArray(5000, 'a')},
                {QStringLiteral("Statistiche/anni/2026.dat"), "ventiventisei"}};
    }

    QTemporaryDir radice;
    QString destinazione;
    QString pacchetto;
    AvanzamentoRegistrato avanzamento;
};

} // namespace

TEST_F(PacchettoTest, APackageReplacesFilesKeepsFoldersAndGoes)
{
    ASSERT_TRUE(creaPacchetto(pacchetto, buone()));
    EXPECT_EQ(applica(), ApplicatorePacchetto::Esito::Applicato);
    // The snapshot maps relative paths to contents, so files can be compared by name.
    const auto dopo = istantanea(destinazione);
    EXPECT_EQ(dopo.value(QStringLiteral("Estrazioni.dat")), QByteArray("nuove")) << "no tail of the old file";
    EXPECT_EQ(dopo.value(QStringLiteral("Altro.dat")), QByteArray("resta"));
    EXPECT_EQ(dopo.value(QStringLiteral("Statistiche/Ambi.dat")), QByteArray(5000, 'a'));
    EXPECT_EQ(dopo.value(QStringLiteral("Statistiche/anni/2026.dat")), QByteArray("ventiventisei"));
    EXPECT_FALSE(QFile::exists(pacchetto));
    EXPECT_EQ(istantanea(radice.path()).keys().filter(QStringLiteral("aggiornamento")), QStringList())
        << "no temporary folder is left";
    // The overall progress must end at 100 and never go back; equal values in a row are accepted.
    EXPECT_EQ(avanzamento.totale.last(), 100);
    EXPECT_TRUE(std::is_sorted(avanzamento.totale.begin(), avanzamento.totale.end()));
    EXPECT_EQ(avanzamento.voci.first(), QStringLiteral("Estrazioni.dat"));
}

// A file another program puts at the package's name while the package is unpacked is not the package
// read: the package is applied, and that file stays as it is.
TEST_F(PacchettoTest, AFilePutAtThePackagesNameWhileItIsUnpackedStays)
{
    ASSERT_TRUE(creaPacchetto(pacchetto, buone()));
    avanzamento.allaPrimaVoce = [this] {
        // Written under another name first: opening the package's own name for writing would
        // truncate the very file being unpacked.
        QFile altro(pacchetto + QStringLiteral(".altro"));
        ASSERT_TRUE(altro.open(QIODevice::WriteOnly));
        altro.write("un altro pacchetto");
        altro.close();
        // Renaming over an existing name replaces the directory entry and leaves the old file's
        // data readable through a handle already open, so the unpacking can finish while the name
        // belongs to another file.
        ASSERT_EQ(std::rename(QFile::encodeName(altro.fileName()).constData(),
                              QFile::encodeName(pacchetto).constData()),
                  0);
    };
    EXPECT_EQ(applica(), ApplicatorePacchetto::Esito::Applicato);
    EXPECT_EQ(istantanea(destinazione).value(QStringLiteral("Estrazioni.dat")), QByteArray("nuove"));
    QFile rimasto(pacchetto);
    ASSERT_TRUE(rimasto.open(QIODevice::ReadOnly));
    EXPECT_EQ(rimasto.readAll(), "un altro pacchetto");
}

TEST_F(PacchettoTest, NoPackageNoWork)
{
    // Taken over the whole root and not just the destination, so a temporary folder left beside it
    // would show up too.
    const auto prima = istantanea(radice.path());
    EXPECT_EQ(applica(), ApplicatorePacchetto::Esito::Assente);
    EXPECT_EQ(istantanea(radice.path()), prima);
    EXPECT_TRUE(avanzamento.voci.isEmpty());
}

TEST_F(PacchettoTest, ABadPackageIsRefusedWholeAndTheDestinationIsUntouched)
{
    // Puts the bad entry second, after a valid Estrazioni.dat. Code that wrote entries as it met
    // them would already have replaced that file when it reached the bad one.
    const auto conBuone = [this](const VoceProva &v) {
        QList<VoceProva> voci = buone();
        voci.insert(1, v);
        return voci;
    };
    const struct
    {
        const char *caso;
        std::function<void()> crea;
    } casi[] = {
        {"climbing name",
         [&] {
             // From Archivio this name leads to the root folder, which the snapshot covers, so an
             // escaped file would be seen.
             creaPacchetto(pacchetto, conBuone({QStringLiteral("../fuori.txt"), "x"}));
         }},
        {"inner climb",
         [&] {
             // Goes into "a", back to Archivio and then one level above it, so checking just the
             // start of the name would miss it.
             creaPacchetto(pacchetto, conBuone({QStringLiteral("a/../../fuori.txt"), "x"}));
         }},
        {"absolute path",
         [&] {
             creaPacchetto(pacchetto, conBuone({QStringLiteral("/tmp/fuori.txt"), "x"}));
         }},
        {"drive letter",
         [&] {
             creaPacchetto(pacchetto, conBuone({QStringLiteral("C:fuori.txt"), "x"}));
         }},
        {"backslash climb",
         [&] {
             // Backslashes count as separators here, so this must be refused as a climb and not
             // kept as one odd file name.
             creaPacchetto(pacchetto, conBuone({QStringLiteral("..\\..\\fuori.txt"), "x"}));
         }},
        {"link",
         [&] {
             // The 0120000 bits of the Unix mode mark a symbolic link, with the entry's content as
             // its target; 0010000 in the next case marks a fifo.
             creaPacchetto(pacchetto, conBuone({QStringLiteral("collegamento"), "/etc/passwd", 0120777}));
         }},
        {"fifo",
         [&] {
             creaPacchetto(pacchetto, conBuone({QStringLiteral("tubo"), "", 0010644}));
         }},
        {"bad checksum",
         [&] {
             creaPacchetto(pacchetto, buone(), false);
             QFile f(pacchetto);
             f.open(QIODevice::ReadWrite);
             QByteArray b = f.readAll();
             // Changes the second letter without changing the length, so sizes and offsets still
             // agree and the checksum is what gives the damage away. The search needs the text to
             // appear literally in the archive.
             b[b.indexOf("ventiventisei") + 1] = 'X';
             f.seek(0);
             f.write(b);
         }},
        {"cut archive",
         [&] {
             creaPacchetto(pacchetto, buone());
             QFile f(pacchetto);
             // A zip without a comment ends in a 22-byte record that locates its directory;
             // cutting 30 bytes removes it and a piece of the directory.
             f.resize(f.size() - 30);
         }},
        {"not a zip",
         [&] {
             QFile f(pacchetto);
             f.open(QIODevice::WriteOnly);
             f.write("questo non è un pacchetto");
         }},
        {"a file where a folder is",
         [&] {
             // SetUp made "vecchia" a folder, so this entry would need a file to take a folder's
             // place.
             creaPacchetto(pacchetto, conBuone({QStringLiteral("vecchia"), "file al posto della cartella"}));
         }},
        {"a file on the way to an entry, after a file already replaceable",
         [&] {
             // Altro.dat is an existing file, so it cannot also be the parent folder of this
             // entry.
             creaPacchetto(pacchetto, conBuone({QStringLiteral("Altro.dat/dentro.dat"), "x"}));
         }},
    };
    // Taken before any package exists, so matching it later also means that the package, temporary
    // folders and escaped files are gone from the root.
    const auto prima = istantanea(radice.path());
    for (const auto &c : casi) {
        c.crea();
        // Without a package the result would be Assente, so this separates a failed setup from a
        // wrong refusal.
        ASSERT_TRUE(QFile::exists(pacchetto)) << c.caso;
        EXPECT_EQ(applica(), ApplicatorePacchetto::Esito::Rifiutato) << c.caso;
        EXPECT_FALSE(QFile::exists(pacchetto)) << c.caso;
        EXPECT_EQ(istantanea(radice.path()), prima) << c.caso;
    }
}

TEST_F(PacchettoTest, NamesThatStayInsideAreKeptAndOthersRefused)
{
    // An empty result means refused. Backslashes become slashes and a final slash is kept; ".",
    // ".." and empty components are refused even where the path would stay inside, as in "a/../b".
    // Three dots form an ordinary name.
    const struct
    {
        const char *nome;
        const char *percorso;
    } casi[] = {
        {"a.dat", "a.dat"}, {"a/b/c.dat", "a/b/c.dat"},
        {"a/", "a/"},       {"a\\b.dat", "a/b.dat"},
        {"..", ""},         {"a/../b", ""},
        {"./a", ""},        {"/a", ""},
        {"\\a", ""},        {"C:\\a", ""},
        {"c:a", ""},        {"a//b", ""},
        {"", ""},           {"..\\a", ""},
        {"a/..", ""},       {"...", "..."},
    };
    for (const auto &c : casi)
        EXPECT_EQ(ApplicatorePacchetto::percorsoSicuro(QLatin1String(c.nome)), QLatin1String(c.percorso))
            << c.nome;
}

TEST_F(PacchettoTest, DamagedPackagesAreAppliedWholeOrNotAtAll)
{
    const auto prima = istantanea(radice.path());
    ASSERT_TRUE(creaPacchetto(pacchetto, buone()));
    QFile f(pacchetto);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The good bytes are kept in memory because applying or refusing a package removes its file,
    // so each round writes a new one.
    const QByteArray vero = f.readAll();
    f.close();

    QList<QByteArray> copie;
    // Cuts the archive at every length from 0 to one byte short of whole, so the end falls in each
    // header, content and directory record in turn.
    for (qsizetype n = 0; n < vero.size(); ++n)
        copie.append(vero.left(n));
    copie += mutazioni(vero, 200, 23);
    int rifiutati = 0;
    for (const QByteArray &b : copie) {
        // A mutated copy may be accepted and change the destination, so the folder is rebuilt as
        // SetUp left it before each round; otherwise the comparison with prima would fail for the
        // next refusal.
        QDir(destinazione).removeRecursively();
        QDir().mkpath(destinazione + QStringLiteral("/vecchia"));
        scrivi(QStringLiteral("Estrazioni.dat"), "vecchie estrazioni, più lunghe di quelle nuove");
        scrivi(QStringLiteral("Altro.dat"), "resta");
        QFile p(pacchetto);
        ASSERT_TRUE(p.open(QIODevice::WriteOnly));
        p.write(b);
        p.close();
        const auto esito = applica();
        const auto dopo = istantanea(radice.path());
        if (esito == ApplicatorePacchetto::Esito::Rifiutato) {
            ++rifiutati;
            ASSERT_EQ(dopo, prima);
        } else {
            // A mutation the checksums cannot see (a name's byte, a date) still lands only
            // inside the destination.
            for (const QString &k : dopo.keys())
                ASSERT_TRUE(k.startsWith(QStringLiteral("Archivio/"))) << k.toStdString();
        }
    }
    // Keeps the loop from passing emptily: if most damaged copies were accepted, the check on
    // refused ones would hardly ever run.
    EXPECT_GT(rifiutati, copie.size() / 2);
}
