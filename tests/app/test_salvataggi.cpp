// Every save of the program, as the user or the program starts it, against the failures a disk
// can give it: a file-size limit, a full disk, a read-only disk, and a target that is no file (a
// pipe, a folder). Each save fails, says so with its own message and reason, leaves what stood
// at its path byte for byte, and leaves nothing of its own behind.
#include "../print/slips/SchedineProva.h"

#include "archive/ArchivioEstrazioni.h"
#include "archive/CopiaDatiSettimanali.h"
#include "archive/CreaStatistiche.h"
#include "archive/FileDatiSettimanali.h"
#include "archive/FiltroStagioni.h"
#include "core/Avanzamento.h"
#include "core/CartellaDati.h"
#include "core/PrompterScriptato.h"
#include "core/SegnaliProcesso.h"
#include "core/avvio/RecordAggiornamenti.h"
#include "core/mkzFunzioniGeneriche.h"
#include "model/FileSistema.h"
#include "model/ScrittoreFileColonne.h"
#include "model/clsDati.h"
#include "model/clsSistema.h"
#include "print/document/VPDisegno.h"
#include "print/document/VPStampanti.h"
#include "print/slips/EsecuzioneSchedine.h"
#include "print/slips/LavoroSchedine.h"
#include "print/slips/StampanteSchedine.h"
#include "print/slips/TestiSchedine.h"
#include "print/slips/mkzFunzioniStampaSchedineCorvalindo.h"
#include "shop/matrices/FileNegozio.h"
#include "shop/matrices/FileRidotto.h"
#include "shop/matrices/clsSistemaRid.h"
#include "support/FileSystemRistretto.h"
#include "support/StampaQt.h"
#include "update/ServizioDownload.h"
#include "update/mkzFunzioniSoap.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace {

// What a save did: whether it says it saved, and what it told (its message, or the reason it
// hands its caller; nothing for the saves that tell nobody).
struct Esito
{
    bool salvato = false;
    QString detto;
};

// The last critical message shown: a save that shows one did not save.
Esito dalMessaggio(const PrompterScriptato &prompter)
{
    // The walk goes from the newest prompt back to the oldest and passes over those without the
    // critical icon, so a question asked before or after the failure does not hide its message.
    for (auto d = prompter.domande().rbegin(); d != prompter.domande().rend(); ++d) {
        if (d->icona == Prompter::Critico)
            return {false, d->testo};
    }
    // With no critical message the save counts as done. A save that failed in silence would
    // therefore come back as saved, and the failure test would catch it.
    return {true, {}};
}

// What a save handed back: its reason, or after a save its warning.
Esito dallEsito(const EsitoSalvataggio &esito)
{
    // The text is filled on success too, with the warning. This lets the long-name test, which
    // expects an empty text, also notice a save that worked but warned.
    return {esito.riuscito(), esito ? esito.avviso() : esito.motivo()};
}

// A service that hands over a file of 5,000 bytes, written as it arrives.
class ServizioUnFile final : public ServizioDownload
{
public:
    // The queries below that return {} answer with an empty optional. Just the size and the
    // content are real here.
    bool configurato() const override { return true; }
    bool prepara() override { return true; }
    std::optional<QString> TestConnessione() override { return {}; }
    std::optional<int32_t> GetStatus(const QString &, const QString &) override { return {}; }
    std::optional<QString> GetFileVersion(int32_t) override { return {}; }
    std::optional<QDateTime> GetFileDate(int32_t) override { return {}; }
    std::optional<int64_t> GetFileSize(int32_t) override { return Dimensione; }
    std::optional<QString> GetFileDescription(int32_t) override { return {}; }
    std::optional<QString> GetFileLock(int32_t) override { return {}; }
    bool GetFile(int32_t, const QString &, const QString &, QIODevice &destinazione, int64_t) override
    {
        // Five parts of 1,000 bytes make up the 5,000 that GetFileSize declares. Dimensione must
        // stay divisible by 5, or the parts would add up to less than the declared size.
        const QByteArray parte(Dimensione / 5, 'n');
        for (int i = 0; i < 5; ++i) {
            // A short write ends the transfer with false, so a destination that fills up halfway
            // is reported instead of being passed over.
            if (destinazione.write(parte) != parte.size())
                return false;
        }
        return true;
    }
    static constexpr int64_t Dimensione = 5000;
};

QString inCartella(const QString &nome)
{
    return QDir(cartellaDati()).filePath(nome);
}

// Replaces whatever the file held. The assertions return from this function alone: the test is
// marked as failed, but its caller goes on.
void scriviFile(const QString &percorso, const QByteArray &contenuto)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(contenuto), contenuto.size());
}

// The path takes the place of %1 and the reason is appended afterwards, so a percent sign in the
// reason is never taken for a placeholder.
const QString Messaggio = QStringLiteral("Impossibile salvare il file <%1>!\r\n\r\n");

// One row of the table both tests walk through. A test calls prepara, then salva, and compares the
// Esito that comes back with what detto builds. The flag comes last and has a default, so a row
// leaves it out unless the program picks the path itself.
struct Salvataggio
{
    const char *nome;
    // The name inside the data folder. Its extension is also kept when nomeDiByte builds a long
    // name from it.
    QString file;
    // What the save needs, made before the disk is restricted.
    std::function<void()> prepara;
    // Receives the prompter so that it can queue answers before the save and read the messages
    // after it. Saves that hand back their result leave it unused.
    std::function<Esito(const QString &percorso, PrompterScriptato &prompter)> salva;
    // What the save tells when it fails for motivo.
    std::function<QString(const QString &percorso, const QString &motivo)> detto;
    // False for the files the program names itself: their path is not the caller's.
    bool percorsoScelto = true;
};

// For saves that hand their caller the bare reason, with neither the path nor a sentence around
// it.
QString soloMotivo(const QString &, const QString &motivo)
{
    return motivo;
}

// For saves that report only true or false: their row returns an empty text, so the expected text
// is empty for every failure as well.
QString nulla(const QString &, const QString &)
{
    return {};
}

// Documents made before the disk is restricted: each takes a temporary file of its own.
std::unique_ptr<clsSistema> &sistemaDaSalvare()
{
    // The static lives as long as the process, so the object that prepara makes is still there
    // when salva, a separate lambda without captures, asks for it. The next prepara replaces it.
    static std::unique_ptr<clsSistema> sistema;
    return sistema;
}

// Shared between the two lambdas of its row in the same way as sistemaDaSalvare.
std::unique_ptr<clsSistemaRid> &ridottoDaSalvare()
{
    static std::unique_ptr<clsSistemaRid> ridotto;
    return ridotto;
}

// Built on the first call and then shared by the tests. The lambdas capture nothing, so whatever
// passes from prepara to salva goes through the data folder, a global or the two holders above.
const std::vector<Salvataggio> &salvataggi()
{
    static const std::vector<Salvataggio> tutti{
        {"sistema", QStringLiteral("Sistema.Cvs"),
         [] {
             sistemaDaSalvare() = std::make_unique<clsSistema>();
             sistemaDaSalvare()->setCommento(QStringLiteral("nuovo"));
         },
         [](const QString &p, PrompterScriptato &prompter) {
             salvaFileSistema(*sistemaDaSalvare(), p, true);
             return dalMessaggio(prompter);
         },
         [](const QString &p, const QString &motivo) { return Messaggio.arg(p) + motivo; }},
        {"colonne", QStringLiteral("Colonne.Cvc"), [] {},
         [](const QString &p, PrompterScriptato &) {
             ScrittoreFileColonne scrittore(p);
             // If the file does not open, the columns are skipped, yet the outcome is still read
             // below. Failures on opening, on writing and on closing thus reach the test by the
             // same route.
             if (scrittore.apri()) {
                 for (int i = 0; i < 1000; ++i)
                     scrittore.aggiungi(colonnaDi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
                 scrittore.chiudi(1, 0, 0);
             }
             return dallEsito(scrittore.esito());
         },
         soloMotivo},
        {"colonne su disco", QStringLiteral("Copia.Cvc"),
         [] { scriviFile(inCartella(QStringLiteral("Sistema.tmp")), QByteArray(4000, 'c')); },
         [](const QString &p, PrompterScriptato &) {
             // The source is the 4,000-byte file from prepara. It is already in the folder when
             // the first listing is taken, so it does not count as something the save left behind.
             return dallEsito(mkzCopiaFile(inCartella(QStringLiteral("Sistema.tmp")), p));
         },
         soloMotivo},
        {"file del negozio", QStringLiteral("Banco.Cvb"), [] {},
         [](const QString &p, PrompterScriptato &prompter) {
             salvaFileNegozio(p, true, QByteArray(2000, 'b'));
             return dalMessaggio(prompter);
         },
         [](const QString &p, const QString &motivo) { return Messaggio.arg(p) + motivo; }},
        {"ridotto", QStringLiteral("Ridotto.Cvr"),
         [] { ridottoDaSalvare() = std::make_unique<clsSistemaRid>(); },
         [](const QString &p, PrompterScriptato &) {
             return dallEsito(scriviFileRidotto(*ridottoDaSalvare(), p));
         },
         soloMotivo},
        {"registro degli aggiornamenti", QStringLiteral("Update.dat"), [] {},
         [](const QString &p, PrompterScriptato &) {
             RecordAggiornamenti registro;
             registro.impostaData(552, 46000.5);
             // scrivi gives no reason, so the text stays empty, which is what nulla expects.
             return Esito{registro.scrivi(p), {}};
         },
         nulla},
        {"scaricamento", QStringLiteral("CVCDati.zip"), [] {},
         [](const QString &p, PrompterScriptato &) {
             ServizioUnFile servizio;
             return Esito{mkzSoapScaricaFile(servizio, 551, p, QStringLiteral("a@b.it"), QStringLiteral("pw"),
                                             ServizioUnFile::Dimensione),
                          {}};
         },
         nulla},
        {"schedine in PDF", QStringLiteral("Schedine.pdf"), [] {},
         [](const QString &p, PrompterScriptato &prompter) {
             schedinaPrimoAvvio();
             // A copy, so choosing the PDF printer does not change the global settings that later
             // cases start from.
             ImpostazioniVPSK record = gImpostazioniSK[1];
             record.Device = stampantePdf();
             // The answers are queued before the job starts, because the job asks for the file
             // name and for the replacement while it runs.
             prompter.rispondiFile(p);
             prompter.rispondiMessaggio(Prompter::Si); // to replacing what is there
             StampanteSchedine stampante;
             AvanzamentoMuto avanzamento;
             eseguiLavoroSchedine(stampante, record, QStringLiteral("Prova"), avanzamento,
                                  [](LavoroSchedine &lavoro) {
                                      for (int i = 0; i < 3; ++i)
                                          lavoro.SKStampaSchedina(SKMatriceTaratura(1), testoTaratura());
                                      return true;
                                  });
             // The outcome of the job is judged from the messages shown, as the user would see it,
             // and not from a return value.
             return dalMessaggio(prompter);
         },
         [](const QString &p, const QString &motivo) {
             return QStringLiteral(
                        "Impossibile stampare le schedine!\r\n\r\nImpossibile scrivere il file <") +
                    p + QStringLiteral(">.\r\n\r\n") + motivo;
         }},
        {"stampa in PDF dall'anteprima", QStringLiteral("Prospetto.pdf"), [] {},
         [](const QString &p, PrompterScriptato &) {
             VPDocumento vp;
             vp.StartDoc();
             for (int pagina = 1; pagina <= 3; ++pagina) {
                 // The document already has its first page after StartDoc, so three pages need
                 // just two calls of NewPage. EndDoc comes before the PDF is made from the
                 // document.
                 if (pagina > 1)
                     vp.NewPage();
                 vp.TextBox(QStringLiteral("Pagina di prova %1").arg(pagina), 1440, 1440, 6000, 600);
             }
             vp.EndDoc();
             return dallEsito(VPDisegno(vp).salvaPdf(p));
         },
         soloMotivo},
        {"dati settimanali", QStringLiteral("Corvalindo.dat"), [] {},
         [](const QString &, PrompterScriptato &prompter) {
             // The path parameter is left unnamed because this save chooses its own. The file name
             // in this row must match that choice, or the test would examine a path the save never
             // touches.
             SalvaDatiSettimanali();
             return dalMessaggio(prompter);
         },
         [](const QString &p, const QString &motivo) {
             return QStringLiteral("Impossibile salvare i dati settimanali nel file <") + p +
                    QStringLiteral(">.\r\n\r\n") + motivo;
         },
         false},
        {"esportazione dei dati settimanali", QStringLiteral("C0001.Cvd"), [] {},
         [](const QString &p, PrompterScriptato &) {
             return dallEsito(ScriviFileDatiSettimanali(p, CopiaDatiSettimanali::da(gDati)));
         },
         soloMotivo},
        {"statistiche", QStringLiteral("Ambate.dat"),
         [] {
             // The statistics need an archive to read, so one is made of three copies of the same
             // encoded draw.
             scriviFile(inCartella(QStringLiteral("Estrazioni.dat")),
                        ArchivioEstrazioni::EstrazionePrimaria().codifica().repeated(3));
         },
         [](const QString &, PrompterScriptato &) {
             // The global is pointed at the data folder, with the closing slash, so that the
             // archive just prepared is the one read. Only Ambate.dat is compared byte for byte,
             // but any other new file would show up in the folder listing.
             gArchivioPath = cartellaDati() + QLatin1Char('/');
             AvanzamentoMuto muto;
             return Esito{CreaStatistiche(FiltroStagioni(0, 0), muto), {}};
         },
         nulla, false},
    };
    return tutti;
}

// What stands in the way of a save.
enum class Guasto {
    LimiteDimensione,
    DiscoPieno,
    SolaLettura,
    // As SolaLettura, but with nothing at the path beforehand, so the save has to create the file
    // rather than replace it.
    SolaLetturaFileNuovo,
    Pipe,
    Cartella,
    PercorsoTroppoLungo,
    NomeTroppoLungo,
    CollegamentoACartellaMancante,
    CollegamentoACartellaDiSolaLettura,
    CartellaSoloAggiunta,
};

// The name of a test case.
std::string nomeGuasto(Guasto g)
{
    // These names become the ending of the test names, so they must be unique and made of letters,
    // digits or underscores. A new failure needs its own line here.
    switch (g) {
    case Guasto::LimiteDimensione: return "LimiteDimensione";
    case Guasto::DiscoPieno: return "DiscoPieno";
    case Guasto::SolaLettura: return "SolaLettura";
    case Guasto::SolaLetturaFileNuovo: return "SolaLetturaFileNuovo";
    case Guasto::Pipe: return "Pipe";
    case Guasto::Cartella: return "Cartella";
    case Guasto::PercorsoTroppoLungo: return "PercorsoTroppoLungo";
    case Guasto::NomeTroppoLungo: return "NomeTroppoLungo";
    case Guasto::CollegamentoACartellaMancante: return "CollegamentoACartellaMancante";
    case Guasto::CollegamentoACartellaDiSolaLettura: return "CollegamentoACartellaDiSolaLettura";
    case Guasto::CartellaSoloAggiunta: return "CartellaSoloAggiunta";
    }
    return {};
}

// The restriction of the child process a failure needs, if any.
std::optional<Ristrettezza> ristrettezza(Guasto g)
{
    switch (g) {
    case Guasto::LimiteDimensione: return Ristrettezza::LimiteDimensione;
    case Guasto::DiscoPieno: return Ristrettezza::DiscoPieno;
    case Guasto::SolaLettura:
    case Guasto::SolaLetturaFileNuovo:
    case Guasto::CollegamentoACartellaDiSolaLettura: return Ristrettezza::SolaLettura;
    case Guasto::CartellaSoloAggiunta: return Ristrettezza::SoloAggiunta;
    // The remaining failures come from the path or from what stands at it. They need no restricted
    // file system and run in the test's own process.
    default: return std::nullopt;
    }
}

// Failures of the path the caller hands: the saves of the files the program names itself
// cannot meet them.
bool delPercorsoScelto(Guasto g)
{
    return g == Guasto::PercorsoTroppoLungo || g == Guasto::NomeTroppoLungo;
}

// The folder the links of the cases lead into: missing, or read-only.
QString altrove()
{
    return inCartella(QStringLiteral("altrove"));
}

// Serves both to make the link and to build the expected message, so the two cannot drift apart.
QString destinazioneCollegamento(const Salvataggio &s)
{
    return QDir(altrove()).filePath(s.file);
}

// A name of exactly `byte` bytes in UTF-8 with the extension of `modello`.
QString nomeDiByte(qsizetype byte, const QString &modello, QChar lettera = u'n')
{
    // The last dot and what follows it count towards the length, so `byte` must leave room for
    // them.
    const QString estensione = u'.' + QFileInfo(modello).suffix();
    QString nome;
    // Adds a letter only while a whole one still fits. For 255 bytes, the letter è and the
    // extension .Cvs, it stops at 125 letters: 250 + 4 = 254, and one more would make 256.
    while ((nome + lettera + estensione).toUtf8().size() <= byte)
        nome += lettera;
    // Fills the byte that a two-byte letter can leave over. In the same example a single 'a'
    // brings 254 to 255. With one-byte letters nothing is missing and the loop does not run.
    while ((nome + estensione).toUtf8().size() < byte)
        nome += u'a';
    return nome + estensione;
}

// The path the save is handed.
QString percorsoDi(Guasto g, const Salvataggio &s)
{
    switch (g) {
    // Each "/." adds two bytes, so 2,100 of them add 4,200, already more than the 4,095 a path may
    // have, while the folder and the file name stay ordinary.
    case Guasto::PercorsoTroppoLungo:
        // The data folder itself, named by a path longer than the system takes.
        return cartellaDati() + QStringLiteral("/.").repeated(2100) + u'/' + s.file;
    // 256 bytes is one more than a name may have, so the case sits exactly past the limit.
    case Guasto::NomeTroppoLungo: return inCartella(nomeDiByte(256, s.file));
    default: return inCartella(s.file);
    }
}

// Returns the exact sentence, since the test compares whole texts. The beginning common to the two
// link failures is built first, and only their cases use it; both paths go into one arg call, so
// neither is searched for placeholders.
QString motivoAtteso(Guasto g, const Salvataggio &s)
{
    const QString collegamento = QStringLiteral("Il file è un collegamento a <%1>, ma la cartella <%2> ")
                                     .arg(destinazioneCollegamento(s), altrove());
    switch (g) {
    case Guasto::LimiteDimensione:
    case Guasto::DiscoPieno:
        return QStringLiteral("Il disco è pieno o il file supera la dimensione massima consentita.");
    case Guasto::SolaLettura:
    case Guasto::SolaLetturaFileNuovo: return QStringLiteral("Il disco è di sola lettura.");
    case Guasto::Pipe:
    case Guasto::Cartella:
        return QStringLiteral("La destinazione non è un file: è una cartella, una periferica o una pipe.");
    case Guasto::PercorsoTroppoLungo:
        return QStringLiteral(
            "Il percorso del file è troppo lungo: il sistema accetta percorsi di al massimo 4095 byte.");
    case Guasto::NomeTroppoLungo:
        return QStringLiteral("Il nome del file è troppo lungo: il file system accetta nomi di al massimo "
                              "255 byte (una lettera accentata ne occupa due).");
    case Guasto::CollegamentoACartellaMancante: return collegamento + QStringLiteral("non esiste.");
    case Guasto::CollegamentoACartellaDiSolaLettura:
        return collegamento + QStringLiteral("è su un disco di sola lettura.");
    case Guasto::CartellaSoloAggiunta:
        return QStringLiteral("La cartella consente solo di aggiungere file, non di rinominarli o "
                              "eliminarli: nessun file vi può essere salvato.");
    }
    return {};
}

// What stands at the path, told without opening a pipe or following a link.
QByteArray stato(const QString &percorso)
{
    using Stat = struct stat;
    Stat s{};
    // Any failure of lstat gives "niente", not just a missing file. A name of 256 bytes therefore
    // reads as "niente" before and after the save, instead of being an error of the test.
    if (::lstat(QFile::encodeName(percorso).constData(), &s) != 0)
        return "niente";
    if (S_ISLNK(s.st_mode))
        return "collegamento a " + QFile::encodeName(QFileInfo(percorso).symLinkTarget());
    // This has to come before the open below: opening a pipe for reading would wait for a writer
    // and hang the test.
    if (S_ISFIFO(s.st_mode))
        return "pipe";
    // The names inside are part of the answer, so a folder that was emptied or replaced by the
    // save differs from the one that stood there.
    if (S_ISDIR(s.st_mode))
        return "cartella: " +
               QDir(percorso).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ').toUtf8();
    QFile f(percorso);
    // The prefix keeps an empty file, "file: ", apart from a missing or an unreadable one.
    return f.open(QIODevice::ReadOnly) ? "file: " + f.readAll() : QByteArray("illeggibile");
}

// Hidden entries are included because a temporary file may have a dotted name, and system entries
// because pipes and broken links are listed only with that flag.
QStringList elenco()
{
    return QDir(cartellaDati())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Fills what is left of the folder's file system.
void riempi()
{
    // Unbuffered, so a full disk shows in the write itself and not at a later flush. The loop ends
    // at the first write that stores nothing. The file stays in place to keep the space taken, so
    // this must run only on a small file system.
    QFile f(inCartella(QStringLiteral("riempitivo")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray blocco(4096, 'r');
    while (f.write(blocco) > 0) {
    }
}

void svuota()
{
    // Takes away links, pipes and the link folder too, since altrove lies inside the data folder.
    QDir(cartellaDati()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(cartellaDati()));
}

} // namespace

class Salvataggi : public ::testing::TestWithParam<Guasto>
{
protected:
    void TearDown() override { svuota(); }
};

// Takes each save through two rounds on an emptied folder: one with nothing in its way, to prove
// that it works and to measure its file, and one with the failure in place. Without the first
// round, a save that never works would pass.
TEST_P(Salvataggi, EverySaveFailsWholeTellsWhyAndKeepsWhatStoodAtItsPath)
{
    // Past a file-size limit the system sends SIGXFSZ, which by default ends the process, so this
    // call comes before any save that meets the limit.
    scrittureOltreIlLimiteFalliscono();
    const Guasto guasto = GetParam();
    for (const Salvataggio &s : salvataggi()) {
        if (!s.percorsoScelto && delPercorsoScelto(guasto))
            continue;
        // Saved where nothing stops it, the save works, and the new file's size is known: a limit
        // one byte short of it cuts the save's very last write.
        svuota();
        // After svuota, which would otherwise delete what is prepared. The 300 old bytes make this
        // round a replacement, like most of the failing ones.
        s.prepara();
        scriviFile(inCartella(s.file), QByteArray(300, 'v'));
        qint64 dimensione = 0;
        {
            PrompterScriptatoInstallato prompter;
            ASSERT_TRUE(s.salva(inCartella(s.file), prompter.prompter).salvato) << s.nome;
            dimensione = QFileInfo(inCartella(s.file)).size();
            // The limit below is one byte less than this size, so it stays above zero.
            ASSERT_GT(dimensione, 1) << s.nome;
        }

        // Removes the file just saved, so that it cannot be mistaken for what stood at the path
        // before the failure.
        svuota();
        const QString percorso = percorsoDi(guasto, s);
        // The path's own form, which the system takes however long the path handed over is.
        const QString qui = QDir::cleanPath(percorso);
        // The obstacle is set after the save's own preparation, and the disk is filled last of
        // all. In another order there would be no room for the files that must already exist.
        const auto prepara = [&] {
            s.prepara();
            switch (guasto) {
            case Guasto::Pipe: ::mkfifo(QFile::encodeName(percorso).constData(), 0600); break;
            case Guasto::Cartella:
                QDir().mkpath(percorso);
                // Gives the folder some content, so that stato can tell whether the save touched
                // it.
                scriviFile(QDir(percorso).filePath(QStringLiteral("dentro")), "dentro");
                break;
            // Nothing is put at the path: a name this long cannot be created, and the other case
            // is about a file that does not exist yet.
            case Guasto::NomeTroppoLungo:
            case Guasto::SolaLetturaFileNuovo: break;
            // A link can be made without its target. For the missing folder altrove is never
            // created; for the read-only one it is created further down, before the restriction.
            case Guasto::CollegamentoACartellaMancante:
            case Guasto::CollegamentoACartellaDiSolaLettura:
                ::symlink(QFile::encodeName(destinazioneCollegamento(s)).constData(),
                          QFile::encodeName(percorso).constData());
                break;
            // Written through the short form, because the long path could not be opened to put the
            // old content there.
            default: scriviFile(qui, QByteArray(300, 'v'));
            }
            if (guasto == Guasto::DiscoPieno)
                riempi();
        };
        // Everything the checks need is packed into bytes, since under a restriction this runs in
        // a child process whose variables the test cannot see. The first state and listing are
        // taken before the save, the second ones after it.
        const auto prova = [&] {
            const QByteArray prima = stato(qui);
            const QStringList elencoPrima = elenco();
            PrompterScriptatoInstallato prompter;
            const Esito esito = s.salva(percorso, prompter.prompter);
            QByteArray dati;
            QDataStream flusso(&dati, QIODevice::WriteOnly);
            flusso << esito.salvato << esito.detto << prima << stato(qui) << elencoPrima << elenco();
            return dati;
        };
        QByteArray dati;
        if (const std::optional<Ristrettezza> tipo = ristrettezza(guasto)) {
            // A full disk gets 256 KiB in total, which riempi then uses up. For the size limit, a
            // save whose file measures 5,000 bytes is allowed 4,999. The other restrictions are
            // handed the same number.
            const qint64 byte = guasto == Guasto::DiscoPieno ? 256 * 1024 : dimensione - 1;
            // A link leads into the restricted folder; every other case restricts the data folder.
            QString ristretta = cartellaDati();
            if (guasto == Guasto::CollegamentoACartellaDiSolaLettura) {
                ristretta = altrove();
                ASSERT_TRUE(QDir().mkpath(ristretta));
            }
            const EsitoFiglio figlio = inFileSystemRistretto(ristretta, *tipo, byte, prepara, prova);
            // Skipping returns from the whole test, so the saves still to come are not tried under
            // this failure either.
            if (figlio.stato == EsitoFiglio::NonPossibile)
                GTEST_SKIP() << "this machine gives a process no file system of its own, or no such file "
                                "system as this case needs";
            ASSERT_EQ(figlio.stato, EsitoFiglio::Riuscito) << s.nome;
            dati = figlio.dati;
        } else {
            prepara();
            dati = prova();
        }
        bool salvato = true;
        QString detto;
        QByteArray prima, dopo;
        QStringList elencoPrima, elencoDopo;
        QDataStream flusso(dati);
        // Must read the values in the order and with the types in which prova wrote them.
        flusso >> salvato >> detto >> prima >> dopo >> elencoPrima >> elencoDopo;
        EXPECT_FALSE(salvato) << s.nome;
        // The message is expected to name the path as it was handed over, not the shortened form
        // used to look at the disk.
        EXPECT_EQ(detto, s.detto(percorso, motivoAtteso(guasto, s))) << s.nome;
        // Where something should stand at the path, this makes sure it did. Otherwise the next
        // comparison could pass with "niente" on both sides and prove nothing.
        if (guasto != Guasto::NomeTroppoLungo && guasto != Guasto::SolaLetturaFileNuovo) {
            EXPECT_NE(prima, "niente") << s.nome;
        }
        EXPECT_EQ(dopo, prima) << s.nome;
        // Catches temporary files left beside the target, which a look at the path alone would
        // miss.
        EXPECT_EQ(elencoDopo, elencoPrima) << s.nome;
    }
}

// A new failure must be listed here to be run, and needs its name, its expected reason and, where
// it applies, its restriction in the functions above.
INSTANTIATE_TEST_SUITE_P(Guasti, Salvataggi,
                         ::testing::Values(Guasto::LimiteDimensione, Guasto::DiscoPieno, Guasto::SolaLettura,
                                           Guasto::SolaLetturaFileNuovo, Guasto::Pipe, Guasto::Cartella,
                                           Guasto::PercorsoTroppoLungo, Guasto::NomeTroppoLungo,
                                           Guasto::CollegamentoACartellaMancante,
                                           Guasto::CollegamentoACartellaDiSolaLettura,
                                           Guasto::CartellaSoloAggiunta),
                         [](const ::testing::TestParamInfo<Guasto> &caso) { return nomeGuasto(caso.param); });

class NomiLunghi : public ::testing::Test
{
protected:
    void TearDown() override { svuota(); }
};

// A file whose name is as long as the file system takes, once made by a save, is saved again
// by it, whatever the letters of its name.
TEST_F(NomiLunghi, EverySaveSavesAgainTheFileItMadeUnderTheLongestName)
{
    for (const Salvataggio &s : salvataggi()) {
        // A save whose path the program picks cannot be given a long name.
        if (!s.percorsoScelto)
            continue;
        // The names end six bytes below the limit of 255 and exactly at it. The third has the same
        // 255 bytes in far fewer letters: with .Cvs, 125 è, one 'a' and the extension make 130.
        for (const QString &nome :
             {nomeDiByte(249, s.file), nomeDiByte(255, s.file), nomeDiByte(255, s.file, u'è')}) {
            svuota();
            s.prepara();
            // Taken after prepara, so the files the save reads from are part of the expected
            // listing.
            const QStringList prima = elenco();
            const QString percorso = inCartella(nome);
            // The first time the file is created, the second time it is replaced. The folder is
            // not emptied in between, and a new prompter keeps the messages of the two apart.
            for (int volta = 1; volta <= 2; ++volta) {
                PrompterScriptatoInstallato prompter;
                const Esito esito = s.salva(percorso, prompter.prompter);
                EXPECT_TRUE(esito.salvato) << s.nome << ", " << nome.size() << " lettere, volta " << volta;
                EXPECT_EQ(esito.detto, QString()) << s.nome << ", volta " << volta;
            }
            EXPECT_GT(QFileInfo(percorso).size(), 1) << s.nome;
            QStringList atteso = prima;
            atteso << nome;
            // The new name was simply appended, and the folder's listing may follow another order,
            // so both lists are sorted the same way before they are compared.
            atteso.sort();
            QStringList dopo = elenco();
            dopo.sort();
            EXPECT_EQ(dopo, atteso) << s.nome;
        }
    }
}
