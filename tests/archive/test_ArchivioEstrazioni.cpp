#include "ArchivioProva.h"

#include "archive/ArchivioEstrazioni.h"
#include "archive/UnioneEstrazioni.h"
#include "support/FileSystemRistretto.h"
#include "support/ParteMancante.h"

#include <QDataStream>
#include <QFileInfo>

#include <functional>
#include <optional>

struct TreEstrazioni;

namespace {

const QByteArray kEstrazionePrimaria =
    QByteArray::fromHex("010000001501dd070c03040508090d0f1011140a00000000003d8a014314ae5741000000406666666616"
                        "9cd6400000000000000000"
                        "48e1254285eb8141");

const QString kLetturaFallita = QStringLiteral("Attenzione! Impossibile leggere l'archivio estrazioni");

std::vector<int32_t> numeri(const ArchivioEstrazioni &a)
{
    std::vector<int32_t> v;
    for (int32_t k = 1; k <= a.NumeroEstrazioni(); ++k)
        v.push_back(a.Estrazione(k).Numero);
    return v;
}

class Gestione : public CartellaArchivio
{
protected:
    // Two runs read an archive of draw 1; the first has saved draw 2 since.
    void dueCopieDopoLaPrima(ArchivioEstrazioni &prima, ArchivioEstrazioni &seconda, const TreEstrazioni &e);
};

} // namespace

TEST_F(Gestione, AnEmptyFileGetsTheFirstDrawWrittenAtOnce)
{
    for (const QByteArray &contenuto : {QByteArray(), QByteArray(30, 'x')}) {
        scrivi(QStringLiteral("Estrazioni.dat"), contenuto);
        ArchivioEstrazioni a;
        ASSERT_EQ(a.LeggiArchivio(), 2);
        EXPECT_EQ(a.NumeroEstrazioni(), 1);
        EXPECT_EQ(a.Posizione(), 1);
        EXPECT_EQ(a.Corrente().codifica().toHex(), kEstrazionePrimaria.toHex());
        EXPECT_FALSE(a.Modificato());
        // Written even though nothing is ever confirmed.
        EXPECT_EQ(leggi(QStringLiteral("Estrazioni.dat")).toHex(), kEstrazionePrimaria.toHex());
    }
}

TEST_F(Gestione, AMissingArchiveFailsWithItsMessageAndIsNotCreated)
{
    gArchivioCreato = true;
    ArchivioEstrazioni a;
    EXPECT_EQ(a.LeggiArchivio(), 0);
    EXPECT_EQ(prompter.testiMessaggi(), QStringList{kLetturaFallita});
    EXPECT_EQ(prompter.domande().first().titolo, QStringLiteral("Errore!"));
    EXPECT_FALSE(gArchivioPresente);
    EXPECT_FALSE(gArchivioCreato);
    EXPECT_FALSE(QFileInfo::exists(archivio()));
}

TEST_F(Gestione, LoadingShowsTheNewestAndRewritingKeepsTheOrderInMemory)
{
    std::vector<RecordEstrazione> v;
    for (int k = 1; k <= 5; ++k)
        v.push_back(estrazione(k, k, 3, 2024, {k, 20}, k));
    scriviArchivio(v);
    ArchivioEstrazioni a;
    ASSERT_EQ(a.LeggiArchivio(), 2);
    EXPECT_EQ(a.Posizione(), 5);
    ASSERT_TRUE(a.Elimina(2));
    gArchivioCreato = true;
    ASSERT_TRUE(a.ScriviArchivio());
    EXPECT_TRUE(gArchivioPresente);
    EXPECT_FALSE(gArchivioCreato);
    const QByteArray scritto = leggi(QStringLiteral("Estrazioni.dat"));
    EXPECT_EQ(scritto.size(), 4 * RecordEstrazione::Lunghezza);
    EXPECT_EQ(scritto, codifica({v[0], v[2], v[3], v[4]}));
}

// A rewrite the disk refuses keeps the draws in memory for another try. Here the folder went away
// with the archive in it: the archive is off, and the message says so.
TEST_F(Gestione, ARefusedRewriteKeepsTheDrawsAndTurnsTheArchiveOffOnceTheFileIsGone)
{
    QTemporaryDir altrove;
    const QString cartella = altrove.filePath(QStringLiteral("Archivio"));
    ASSERT_TRUE(QDir().mkpath(cartella));
    const QString file = cartella + QStringLiteral("/Estrazioni.dat");
    const RecordEstrazione prima = estrazione(7, 1, 1, 2024, {1});
    const RecordEstrazione nuova = estrazione(8, 2, 1, 2024, {2});
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(prima.codifica());
    }
    ArchivioEstrazioni a(file);
    ASSERT_EQ(a.LeggiArchivio(), 2);
    a.Aggiungi(nuova);
    ASSERT_TRUE(QDir(cartella).removeRecursively());
    gArchivioCreato = true;
    EXPECT_FALSE(a.ScriviArchivio());
    EXPECT_FALSE(gArchivioPresente);
    EXPECT_FALSE(gArchivioCreato);
    EXPECT_EQ(
        prompter.testiMessaggi(),
        QStringList{"Attenzione! Impossibile creare l'archivio estrazioni <" + file +
                    ">.\r\nLe funzioni di statistica e controllo storico saranno disabilitate!\r\n\r\n"
                    "La cartella non esiste.\r\n\r\nLe modifiche restano nella finestra: premere OK per "
                    "riprovare a salvarle, Annulla per abbandonarle."});
    EXPECT_EQ(a.NumeroEstrazioni(), 2);
    EXPECT_TRUE(a.Modificato());

    // The folder back, the same draws are written.
    ASSERT_TRUE(QDir().mkpath(cartella));
    EXPECT_TRUE(a.ScriviArchivio());
    EXPECT_TRUE(gArchivioPresente);
    EXPECT_FALSE(a.Modificato());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), codifica({prima, nuova}));
}

// On a disk mounted read-only the archive says why it cannot be updated before anything is typed; a
// rewrite refused there leaves the file whole, and with it the archive and its statistics as they
// were. An empty archive there still opens on the first draw of the game, the file left empty.
TEST_F(Gestione, OnAReadOnlyDiskTheArchiveSaysWhyAndARefusedRewriteLeavesItsFlags)
{
    const RecordEstrazione prima = estrazione(7, 1, 1, 2024, {1});
    const struct
    {
        const char *nome;
        QByteArray contenuto;
    } casi[] = {{"one draw", prima.codifica()}, {"empty", QByteArray()}};
    for (const auto &c : casi) {
        const EsitoFiglio esito = inFileSystemRistretto(
            dir.path(), Ristrettezza::SolaLettura, 0,
            [&] { scrivi(QStringLiteral("Estrazioni.dat"), c.contenuto); },
            [&] {
                PrompterScriptatoInstallato proprio;
                gArchivioPresente = true;
                gArchivioCreato = true;
                ArchivioEstrazioni a;
                const int32_t letto = a.LeggiArchivio();
                const int32_t numero = a.NumeroEstrazioni();
                const QString motivo = a.MotivoNonAggiornabile();
                a.Aggiungi(estrazione(8, 2, 1, 2024, {2}));
                const bool scritto = a.ScriviArchivio();
                QByteArray dati;
                QDataStream flusso(&dati, QIODevice::WriteOnly);
                flusso << letto << numero << motivo << scritto << gArchivioPresente << gArchivioCreato
                       << a.NumeroEstrazioni() << proprio.prompter.testiMessaggi()
                       << leggi(QStringLiteral("Estrazioni.dat"));
                return dati;
            });
        if (esito.stato == EsitoFiglio::NonPossibile)
            SALTA_SENZA_PARTE("a file system of a process's own");
        ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito) << c.nome;
        int32_t letto = 0, numero = 0, numeroDopo = 0;
        QString motivo;
        bool scritto = true, presente = false, creato = false;
        QStringList messaggi;
        QByteArray suDisco;
        QDataStream flusso(esito.dati);
        flusso >> letto >> numero >> motivo >> scritto >> presente >> creato >> numeroDopo >> messaggi >>
            suDisco;
        EXPECT_EQ(letto, 2) << c.nome;
        EXPECT_EQ(numero, 1) << c.nome;
        EXPECT_EQ(motivo, QStringLiteral("Il disco è di sola lettura.")) << c.nome;
        EXPECT_FALSE(scritto) << c.nome;
        EXPECT_TRUE(presente) << c.nome;
        EXPECT_TRUE(creato) << c.nome;
        EXPECT_EQ(numeroDopo, 2) << c.nome;
        EXPECT_EQ(messaggi,
                  QStringList{"Attenzione! Impossibile aggiornare l'archivio estrazioni <" + archivio() +
                              ">.\r\n\r\nIl disco è di sola lettura.\r\n\r\nLe modifiche restano "
                              "nella finestra: premere OK per riprovare a salvarle, Annulla per "
                              "abbandonarle."})
            << c.nome;
        EXPECT_EQ(suDisco, c.contenuto) << c.nome;
    }
}

TEST_F(Gestione, TheDateSortMovesEarlierDrawsForwardAndKeepsOneDaysOrder)
{
    struct Caso
    {
        const char *nome;
        std::vector<RecordEstrazione> archivio;
        std::vector<int32_t> atteso;
    };
    const Caso casi[] = {
        {"already in order",
         {estrazione(1, 1, 1, 2024, {}), estrazione(2, 1, 1, 2024, {}), estrazione(3, 2, 1, 2024, {})},
         {1, 2, 3}},
        // Two draws of one day, then a draw of an earlier day: the day's draws keep their order.
        {"same day kept",
         {estrazione(1, 5, 2, 2024, {}), estrazione(2, 5, 2, 2024, {}), estrazione(3, 4, 2, 2024, {})},
         {3, 1, 2}},
        {"year before month before day",
         {estrazione(1, 1, 1, 2025, {}), estrazione(2, 31, 12, 2024, {}), estrazione(3, 1, 12, 2024, {}),
          estrazione(4, 2, 12, 2024, {})},
         {3, 4, 2, 1}},
    };
    for (const Caso &c : casi) {
        scriviArchivio(c.archivio);
        ArchivioEstrazioni a;
        ASSERT_EQ(a.LeggiArchivio(), 2);
        a.sposta(-1);
        a.OrdinaArchivio();
        EXPECT_EQ(numeri(a), c.atteso) << c.nome;
        EXPECT_EQ(a.Posizione(), int32_t(c.archivio.size()) - 1) << c.nome;
    }
}

TEST_F(Gestione, NavigationStopsAtBothEnds)
{
    std::vector<RecordEstrazione> v;
    for (int k = 1; k <= 50; ++k)
        v.push_back(estrazione(k, 1, 1, 2024, {}));
    scriviArchivio(v);
    ArchivioEstrazioni a;
    ASSERT_EQ(a.LeggiArchivio(), 2);
    const struct
    {
        int32_t da, delta, a;
    } casi[] = {{10, 91, 50}, {50, -91, 1}, {50, 1, 50}, {1, -1, 1}, {10, 1, 11}, {10, -1, 9}};
    for (const auto &c : casi) {
        a.sposta(-100);
        a.sposta(c.da - 1);
        ASSERT_EQ(a.Posizione(), c.da);
        a.sposta(c.delta);
        EXPECT_EQ(a.Posizione(), c.a) << c.da << " " << c.delta;
    }
    EXPECT_FALSE(a.Modificato());
}

TEST_F(Gestione, AddChangeAndDeleteShowTheLastPositionAfterwards)
{
    scriviArchivio(
        {estrazione(1, 1, 3, 2024, {}), estrazione(2, 2, 3, 2024, {}), estrazione(3, 3, 3, 2024, {})});
    ArchivioEstrazioni a;
    ASSERT_EQ(a.LeggiArchivio(), 2);

    // A draw dated before the newest moves in front of it; the last position holds another draw.
    a.Aggiungi(estrazione(9, 2, 3, 2024, {}));
    EXPECT_TRUE(a.Modificato());
    EXPECT_EQ(numeri(a), (std::vector<int32_t>{1, 2, 9, 3}));
    EXPECT_EQ(a.Posizione(), 4);

    a.Modifica(1, estrazione(1, 9, 3, 2024, {}));
    EXPECT_EQ(numeri(a), (std::vector<int32_t>{2, 9, 3, 1}));
    EXPECT_EQ(a.Posizione(), 4);

    a.sposta(-2);
    ASSERT_TRUE(a.Elimina(a.Posizione()));
    EXPECT_EQ(numeri(a), (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(a.Posizione(), 3);

    ASSERT_TRUE(a.Elimina(1));
    ASSERT_TRUE(a.Elimina(1));
    EXPECT_FALSE(a.Elimina(1)) << "the last draw stays";
    EXPECT_EQ(numeri(a), (std::vector<int32_t>{1}));
}

TEST_F(Gestione, ADrawWithEmptyNumbersIsKeptAsItIs)
{
    RecordEstrazione r = estrazione(4, 1, 2, 2024, {0, 7, 0, 25});
    r.NumeroniRealizzati = 3;
    r.Montepremi = 1234.5;
    scriviArchivio({r});
    ArchivioEstrazioni a;
    ASSERT_EQ(a.LeggiArchivio(), 2);
    EXPECT_EQ(a.Corrente(), r);
    a.Modifica(1, r);
    ASSERT_TRUE(a.ScriviArchivio());
    EXPECT_EQ(leggi(QStringLiteral("Estrazioni.dat")), r.codifica());
}

// Draws 1, 2 and 3 of one day at 12:00, 13:00 and 14:00; 1 and 2 also with other numbers.
struct TreEstrazioni
{
    RecordEstrazione d1 = estrazione(1, 1, 3, 2024, {1});
    RecordEstrazione d1b = estrazione(1, 1, 3, 2024, {11});
    RecordEstrazione d2 = alle(estrazione(2, 1, 3, 2024, {2}), 13);
    RecordEstrazione d2b = alle(estrazione(2, 1, 3, 2024, {12}), 13);
    RecordEstrazione d3 = alle(estrazione(3, 1, 3, 2024, {3}), 14);

    static RecordEstrazione alle(RecordEstrazione r, int ora)
    {
        r.Ora = uint8_t(ora);
        return r;
    }
};

void Gestione::dueCopieDopoLaPrima(ArchivioEstrazioni &prima, ArchivioEstrazioni &seconda,
                                   const TreEstrazioni &e)
{
    scriviArchivio({e.d1});
    ASSERT_EQ(prima.LeggiArchivio(), 2);
    ASSERT_EQ(seconda.LeggiArchivio(), 2);
    prima.Aggiungi(e.d2);
    ASSERT_TRUE(prima.ScriviArchivio());
}

namespace {

// What the manager tells of an archive another run saved since it was read here: that the draws saved
// there joined the window's, or the question about draw 2, changed in different ways on both sides.
struct AvvisiAltraCopia
{
    explicit AvvisiAltraCopia(const QString &archivio)
        : altraCopia("L'archivio estrazioni <" + archivio +
                     "> è stato salvato da un'altra copia del programma dopo essere stato aperto qui."),
          unite(altraCopia + "\r\n\r\nLe estrazioni salvate là sono state unite a quelle di questa "
                             "finestra: l'archivio le contiene tutte."),
          domanda(contesa("l'estrazione N. 2 è stata cambiata in modo diverso nelle due copie", siNo)),
          domandaDiNuovo(contesa("l'estrazione N. 2 è stata cambiata di nuovo nell'altra copia, in modo "
                                 "diverso da questa finestra",
                                 siNo,
                                 "L'archivio estrazioni <" + archivio +
                                     "> è stato salvato di nuovo dall'altra copia del programma mentre la "
                                     "domanda precedente attendeva la risposta."))
    {}
    // The question about contested draws as `come`, with the answers `risposte`, after the heading of a
    // first save of the other run, or the one given.
    QString contesa(const QString &come, const QString &risposte, const QString &intestazione = {}) const
    {
        return (intestazione.isEmpty() ? altraCopia : intestazione) +
               "\r\n\r\nLe estrazioni aggiunte, modificate o eliminate là si uniscono a quelle di "
               "questa finestra, ma " +
               come + ".\r\n\r\n" + risposte +
               "\r\nAnnulla: non salvare ora; le modifiche restano nella finestra.";
    }

    // What Sì and No keep of draw 2.
    const QString siNo = QStringLiteral(
        "Sì: salvare quella di questa finestra.\r\nNo: tenere quella salvata dall'altra copia.");
    QString altraCopia, unite, domanda;
    // The question asked again about draw 2, which the other run changed once more while the first waited.
    QString domandaDiNuovo;
};

// A scripted prompter whose questions with Sì, No and Annulla first let another run act, the next of
// altraCopia each time, as it would while the question waits for the user.
class PrompterConAltraCopia final : public Prompter
{
public:
    explicit PrompterConAltraCopia(PrompterScriptato &risposte) : m_risposte(risposte)
    {
        Prompter::set(this);
    }
    ~PrompterConAltraCopia() override { Prompter::set(&m_risposte); }
    PrompterConAltraCopia(const PrompterConAltraCopia &) = delete;
    PrompterConAltraCopia &operator=(const PrompterConAltraCopia &) = delete;

    std::vector<std::function<void()>> altraCopia;

    Risposta messaggio(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &titolo,
                       int predefinito) override
    {
        if (pulsanti == SiNoAnnulla && !altraCopia.empty()) {
            const std::function<void()> agisci = altraCopia.front();
            altraCopia.erase(altraCopia.begin());
            agisci();
        }
        return m_risposte.messaggio(testo, pulsanti, icona, titolo, predefinito);
    }
    QString inputBox(const QString &d, const QString &t, const QString &p) override
    {
        return m_risposte.inputBox(d, t, p);
    }
    QString apriFile(const QString &t, const QString &p, const QString &f) override
    {
        return m_risposte.apriFile(t, p, f);
    }
    QString salvaFile(const QString &t, const QString &p, const QString &f) override
    {
        return m_risposte.salvaFile(t, p, f);
    }
    QStringList apriFileMultipli(const QString &t, const QString &p, const QString &f) override
    {
        return m_risposte.apriFileMultipli(t, p, f);
    }

private:
    PrompterScriptato &m_risposte;
};

} // namespace

// What the manager read, what the user left there and what another run saved meanwhile: a number
// only one side changed (added, changed, deleted) comes from that side, one both changed alike stays,
// one both changed in different ways is contested and comes from the side chosen. The other side's
// draws come in by date and hour.
TEST(UnioneEstrazioni, EachSideKeepsWhatOnlyItChangedAndWhatBothChangedDifferentlyIsContested)
{
    const TreEstrazioni e;
    using Estrazioni = std::vector<RecordEstrazione>;
    const struct
    {
        const char *nome;
        Estrazioni lette, nostre, suDisco;
        std::vector<int32_t> contese;
        Estrazioni conLeNostre, conLeAltre;
    } casi[] = {
        {"each adds a draw", {e.d1}, {e.d1, e.d3}, {e.d1, e.d2}, {}, {e.d1, e.d2, e.d3}, {e.d1, e.d2, e.d3}},
        {"both add the same draw", {e.d1}, {e.d1, e.d2}, {e.d1, e.d2}, {}, {e.d1, e.d2}, {e.d1, e.d2}},
        {"both add a draw 2 of their own",
         {e.d1},
         {e.d1, e.d2},
         {e.d1, e.d2b},
         {2},
         {e.d1, e.d2},
         {e.d1, e.d2b}},
        {"the other deletes, this adds",
         {e.d1, e.d2},
         {e.d1, e.d2, e.d3},
         {e.d1},
         {},
         {e.d1, e.d3},
         {e.d1, e.d3}},
        {"the other changes what this deleted",
         {e.d1, e.d2},
         {e.d1},
         {e.d1, e.d2b},
         {2},
         {e.d1},
         {e.d1, e.d2b}},
        {"each changes a draw",
         {e.d1, e.d2},
         {e.d1, e.d2b},
         {e.d1b, e.d2},
         {},
         {e.d1b, e.d2b},
         {e.d1b, e.d2b}},
        {"both change draw 1, differently", {e.d1, e.d2}, {e.d1b, e.d2}, {e.d2}, {1}, {e.d1b, e.d2}, {e.d2}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        const UnioneEstrazioni unione(c.lette, c.nostre, c.suDisco);
        EXPECT_EQ(unione.contese(), c.contese);
        EXPECT_EQ(codifica(unione.risultato(true)).toHex(), codifica(c.conLeNostre).toHex());
        EXPECT_EQ(codifica(unione.risultato(false)).toHex(), codifica(c.conLeAltre).toHex());
    }
}

// Two runs' managers on one archive, each opened before the other saved. The second to save keeps the
// first one's draw with its own, and says so; a draw 2 each typed in its own way is asked about: Sì
// keeps the second's, No the first's, and Annulla writes nothing, the second's draw staying in its
// manager for another try.
TEST_F(Gestione, TwoRunsSavingADrawEachKeepBothOrTheSecondIsAsked)
{
    const TreEstrazioni e;
    const AvvisiAltraCopia avvisi(archivio());
    const QString &unite = avvisi.unite;
    const QString &domanda = avvisi.domanda;
    const struct
    {
        const char *nome;
        RecordEstrazione seconda;
        std::optional<Prompter::Risposta> risposta;
        QString messaggio;
        std::vector<RecordEstrazione> suDisco;
    } casi[] = {
        {"a draw each", e.d3, std::nullopt, unite, {e.d1, e.d2, e.d3}},
        {"draw 2 each, Sì", e.d2b, Prompter::Si, domanda, {e.d1, e.d2b}},
        {"draw 2 each, No", e.d2b, Prompter::No, domanda, {e.d1, e.d2}},
        {"draw 2 each, Annulla", e.d2b, Prompter::Annulla, domanda, {e.d1, e.d2}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        ArchivioEstrazioni prima;
        ArchivioEstrazioni seconda;
        ASSERT_NO_FATAL_FAILURE(dueCopieDopoLaPrima(prima, seconda, e));
        seconda.Aggiungi(c.seconda);
        prompter.azzera();
        if (c.risposta)
            prompter.rispondiMessaggio(*c.risposta);
        const bool annullato = c.risposta == Prompter::Annulla;
        EXPECT_EQ(seconda.ScriviArchivio(), !annullato);
        EXPECT_EQ(prompter.testiMessaggi(), QStringList{c.messaggio});
        EXPECT_EQ(leggi(QStringLiteral("Estrazioni.dat")).toHex(), codifica(c.suDisco).toHex());
        EXPECT_EQ(seconda.Modificato(), annullato);
        std::vector<RecordEstrazione> nellaSeconda;
        for (int32_t k = 1; k <= seconda.NumeroEstrazioni(); ++k)
            nellaSeconda.push_back(seconda.Estrazione(k));
        EXPECT_EQ(codifica(nellaSeconda).toHex(),
                  codifica(annullato ? std::vector{e.d1, e.d2b} : c.suDisco).toHex());
    }
}

// Another run saves while the question about a draw both runs changed waits for the user: the file is read
// again after the answer, so a draw that run added meanwhile is kept whatever the answer, and said so;
// where that run changed the contested draw once more, the user is asked again, by a question that says
// the archive was saved again and the draw changed again meanwhile.
TEST_F(Gestione, WhatAnotherRunSavesWhileTheQuestionWaitsIsKeptOrAskedAgain)
{
    const TreEstrazioni e;
    const AvvisiAltraCopia avvisi(archivio());
    const RecordEstrazione d2c = TreEstrazioni::alle(estrazione(2, 1, 3, 2024, {22}), 13);
    const struct
    {
        const char *nome;
        // What the other run saves while the question waits: draw 3 added, or draw 2 changed again.
        bool aggiunge;
        std::vector<Prompter::Risposta> risposte;
        QStringList messaggi;
        std::vector<RecordEstrazione> suDisco;
    } casi[] = {
        {"draw 3 added, Sì", true, {Prompter::Si}, {avvisi.domanda, avvisi.unite}, {e.d1, e.d2b, e.d3}},
        {"draw 3 added, No", true, {Prompter::No}, {avvisi.domanda, avvisi.unite}, {e.d1, e.d2, e.d3}},
        {"draw 2 changed again, Sì and Sì",
         false,
         {Prompter::Si, Prompter::Si},
         {avvisi.domanda, avvisi.domandaDiNuovo},
         {e.d1, e.d2b}},
        {"draw 2 changed again, Sì and No",
         false,
         {Prompter::Si, Prompter::No},
         {avvisi.domanda, avvisi.domandaDiNuovo},
         {e.d1, d2c}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        ArchivioEstrazioni prima;
        ArchivioEstrazioni seconda;
        ASSERT_NO_FATAL_FAILURE(dueCopieDopoLaPrima(prima, seconda, e));
        seconda.Aggiungi(e.d2b);
        prompter.azzera();
        for (const Prompter::Risposta r : c.risposte)
            prompter.rispondiMessaggio(r);
        PrompterConAltraCopia conAltraCopia(prompter);
        conAltraCopia.altraCopia.push_back([&] {
            if (c.aggiunge)
                prima.Aggiungi(e.d3);
            else
                prima.Modifica(2, d2c);
            EXPECT_TRUE(prima.ScriviArchivio());
        });
        EXPECT_TRUE(seconda.ScriviArchivio());
        EXPECT_EQ(prompter.testiMessaggi(), c.messaggi);
        EXPECT_EQ(leggi(QStringLiteral("Estrazioni.dat")).toHex(), codifica(c.suDisco).toHex());
        EXPECT_FALSE(seconda.Modificato());
    }
}

// A draw the other run deleted and this window changed is asked about as deleted there: Sì saves the
// window's, No leaves it deleted; both say so.
TEST_F(Gestione, ADrawTheOtherRunDeletedIsAskedAboutAsDeleted)
{
    const TreEstrazioni e;
    const AvvisiAltraCopia avvisi(archivio());
    const QString domanda = avvisi.contesa(
        "l'estrazione N. 2, cambiata in questa finestra, è stata eliminata dall'altra copia",
        "Sì: salvare quella di questa finestra.\r\nNo: lasciarla eliminata, come nell'altra copia.");
    const struct
    {
        Prompter::Risposta risposta;
        std::vector<RecordEstrazione> suDisco;
    } casi[] = {{Prompter::Si, {e.d1, e.d2b}}, {Prompter::No, {e.d1}}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.risposta);
        scriviArchivio({e.d1, e.d2});
        ArchivioEstrazioni prima;
        ArchivioEstrazioni seconda;
        ASSERT_EQ(prima.LeggiArchivio(), 2);
        ASSERT_EQ(seconda.LeggiArchivio(), 2);
        ASSERT_TRUE(prima.Elimina(2));
        ASSERT_TRUE(prima.ScriviArchivio());
        seconda.Modifica(2, e.d2b);
        prompter.azzera();
        prompter.rispondiMessaggio(c.risposta);
        EXPECT_TRUE(seconda.ScriviArchivio());
        EXPECT_EQ(prompter.testiMessaggi(), QStringList{domanda});
        EXPECT_EQ(leggi(QStringLiteral("Estrazioni.dat")).toHex(), codifica(c.suDisco).toHex());
    }
}
