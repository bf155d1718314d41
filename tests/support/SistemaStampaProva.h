#pragma once

#include "IndirizzoSistemaStampa.h"
#include "LimiteDomandeStampa.h"
#include "ParteMancante.h"

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <optional>

// A printing system of the test's own: a cupsd whose configuration, spool, logs and socket lie in
// a temporary folder, which this process (and the children it starts) prints to for the object's
// life. Each of its queues writes the document of every job it prints, as the program sent it, into
// a file of the folder. The daemon is ended, killed and waited for, with the object, however the
// test ends. Where cupsd is missing or cannot start, avviato() is false and motivo() says why, for
// the test to skip. A test that fails while the daemon runs shows, as the object ends, the requests
// the daemon answered and what it did meanwhile.
// Once started, it has answered the program's own question, and until it is made to hang the
// program's questions wait for it as long as a test waits for anything (LimiteAttesa): on a loaded
// machine it may answer after the program's few seconds, and a slow system in a test is not one
// that does not answer. A test about the bound itself makes it hang, or listens with
// SistemaStampaMuto: the program's own bound holds then.
class SistemaStampaProva
{
public:
    // A paper a queue's printer lists: its name in the printer's description, the name it shows and
    // its size in points.
    struct Carta
    {
        QByteArray chiave, nome;
        int larghezza, altezza;
    };
    static inline const Carta A4{"A4", "A4", 595, 842};
    static inline const Carta Letter{"Letter", "Letter", 612, 792};

    struct Lavoro
    {
        int id = 0;
        QString titolo;
        int stato = 0; // IPP job state: 3 pending, 4 held, 5 processing, 9 completed...
    };

    static constexpr int InAttesa = 3;
    static constexpr int Annullato = 7;
    static constexpr int Completato = 9;

    // lavoriMassimi > 0 bounds the jobs the system keeps at once, as a full spool does;
    // configurazioneInPiu is added to the daemon's configuration, as an administrator's lines.
    explicit SistemaStampaProva(int lavoriMassimi = 0, const QByteArray &configurazioneInPiu = {});
    ~SistemaStampaProva();
    SistemaStampaProva(const SistemaStampaProva &) = delete;
    SistemaStampaProva &operator=(const SistemaStampaProva &) = delete;

    bool avviato() const { return m_avviato; }
    QString motivo() const { return m_motivo; }
    // The address as the process is told it (CUPS_SERVER).
    QByteArray indirizzo() const;

    // A queue on A4 paper whose jobs go to documento(nome); predefinita makes it the default
    // printer. False (the test has failed) when the system refused it.
    bool aggiungiCoda(const QString &nome, bool predefinita = false);
    // The same queue on a printer that cannot print near the paper's edges: its description gives
    // A4 a printable area of 18 36 577 806 points, as most printers' drivers do.
    bool aggiungiCodaConMargini(const QString &nome, bool predefinita = false);
    // How near the paper's edges a queue's printer cannot print, in points: at the paper's sides, and
    // at its top and bottom.
    struct Margini
    {
        int lati, altoBasso;
    };
    // A queue whose printer lists only the papers given, the first its own, with the margins given.
    bool aggiungiCodaConCarte(const QString &nome, const QList<Carta> &carte, bool predefinita = false,
                              Margini margini = {18, 36});
    // A queue whose printing system lays out the sheets of its jobs, as it does for nearly every
    // printer: the pages a sheet, their order, the sheets' two sides (its printer prints both, on A4).
    // The queue writes what the system's own filter (pdftopdf) made of each job.
    bool aggiungiCodaCheImpagina(const QString &nome, bool predefinita = false);
    // Why no queue can lay out sheets (that filter is missing), for the test to skip; empty where one can.
    static QString impaginazioneMancante();
    // A queue like aggiungiCoda()'s whose printer prints grey only, as its description says.
    bool aggiungiCodaInGrigio(const QString &nome, bool predefinita = false);
    // A raw queue, with no description of its printer (no driver), as an administrator makes one for a
    // printer that takes the documents as they are.
    bool aggiungiCodaSenzaDescrizione(const QString &nome, bool predefinita = false);
    // What an administrator does to a queue, through the system's own commands.
    bool rifiuta(const QString &coda);
    bool sospendi(const QString &coda);
    bool riprendi(const QString &coda);
    bool rimuovi(const QString &coda);
    // The scheduler stops, as an administrator stops it: nobody answers at the system's socket, where
    // the process still looks for it. False (the test has failed) when it did not stop.
    bool ferma();
    // The scheduler hangs, as one that is stuck does: it still takes connections at its socket and
    // answers nothing, until ripartiDaBlocco(), which returns once it answers again. Meanwhile the
    // program asks within its own bound. False (the test has failed) where it was not running.
    bool blocca();
    bool ripartiDaBlocco();
    // The scheduler stops for the time given, then goes on, as one that a loaded machine leaves
    // waiting: what it was asked meanwhile it answers late.
    bool rallenta(std::chrono::milliseconds per);
    // Asks the system as the program does, on a thread of its own, until it answers; false where it
    // did not within LimiteAttesa.
    bool attendiRisposta() const;
    // A job of one page from another program, named titolo.
    bool accoda(const QString &coda, const QString &titolo);
    // A job of the file given from another program, with lp's options given ("-o", "number-up=2"...).
    bool accodaFile(const QString &coda, const QString &file, const QStringList &opzioni);
    // A job made by another program of the same user that has not handed its document yet, named
    // titolo: its number, 0 (the test has failed) where the system made none.
    int accodaSenzaDocumento(const QString &coda, const QString &titolo);
    // What the queue's administrator makes the queue's own default for an option ("number-up", "2").
    bool impostaPredefinito(const QString &coda, const QString &opzione, const QString &valore);

    // Every job the queue was given, completed ones too, oldest first.
    QList<Lavoro> lavori(const QString &coda) const;
    // The paper a job asks the printer for (its media, "A4"); empty where it names none.
    QString carta(int lavoro) const;
    // A job's attribute as the system writes it ("odd", "1-3,5"); empty where the job has none.
    QString attributo(int lavoro, const char *nome) const;
    // Waits until the queue has no job left to print; false when one is still there after a bound.
    bool attendiStampati(const QString &coda) const;
    // Waits until the queue has jobs named titolo (any, where empty) and every one is cancelled, as a
    // program that gave them up cancels them by itself; false, the jobs noted in lavori, where that
    // has not come within LimiteAttesa.
    bool attendiAnnullati(const QString &coda, const QString &titolo = {},
                          QList<Lavoro> *lavori = nullptr) const;
    // The file where the queue writes what it prints.
    QString documento(const QString &coda) const;
    // The operations of the requests the daemon has answered so far, oldest first, as its log names
    // them ("CUPS-Get-Default", "Get-Printer-Attributes"...; "-" for one that is no IPP request).
    QStringList richieste() const;

private:
    bool avvia(int lavoriMassimi, const QByteArray &configurazioneInPiu);
    bool scriviConfigurazione(int lavoriMassimi, const QByteArray &configurazioneInPiu);
    // descrizione: the printer's description (PPD file); empty for none.
    bool installaCoda(const QString &nome, const QString &descrizione, bool predefinita);
    bool segnale(int numero);
    // What the daemon said and the last lines of its log, for a test that fails on it.
    QString ultimeRighe();
    bool comando(const QString &programma, const QStringList &argomenti) const;
    // The environment of the daemon and of the commands: this system and its folder.
    QProcessEnvironment ambienteProprio() const;
    // The lines of one of the daemon's logs.
    QStringList registro(const QString &nome) const;
    QStringList registroErrori() const;

    QTemporaryDir m_cartella;
    QString m_presa;
    QProcess m_cupsd;
    // Makes a slowed scheduler go on; ended with the object.
    QObject m_ripresa;
    bool m_avviato = false;
    QString m_motivo;
    std::optional<IndirizzoSistemaStampa> m_indirizzo;
    std::optional<LimiteDomandeStampa> m_limiteDiProva;
    // The failures the test had when the daemon first answered.
    int m_fallimentiAllAvvio = 0;
};

// Starts a printing system of the test's own named cups, with the constructor's arguments given;
// the test skips, saying why, where none can start (fails, in CI).
#define AVVIA_SISTEMA_STAMPA(cups, ...)                                                                      \
    SistemaStampaProva cups{__VA_ARGS__};                                                                    \
    if (!cups.avviato())                                                                                     \
        SALTA_SENZA_PARTE("printing system of the test's own (cupsd)") << cups.motivo().toStdString();

// The same, with the queue coda, the default one where predefinita, laying the pages out on its
// sheets as the system's own filters do; the test skips, saying why, where they are missing.
#define AVVIA_SISTEMA_CHE_IMPAGINA(cups, coda, predefinita)                                                  \
    AVVIA_SISTEMA_STAMPA(cups);                                                                              \
    if (const QString manca = SistemaStampaProva::impaginazioneMancante(); !manca.isEmpty())                 \
        SALTA_SENZA_PARTE("printing system's own filters") << manca.toStdString();                           \
    ASSERT_TRUE(cups.aggiungiCodaCheImpagina(coda, predefinita))
