/*
 * Runs StampaColonneSuSchedine from a column file on disk to the recorded pages, with no real
 * dialog, printer or message box. Each test writes a file into a temporary folder, scripts the
 * answers of the dialog, and calls the fixture's stampa(), which hands the job the scripted
 * dialog, the recording output and the recording progress. The checks then read back page texts,
 * drawn ellipses, open and close counts and the messages told. The job also reads global settings
 * such as gCostoColonna and gImpostazioniSK, so a test changes them before it calls stampa().
 */
#include "SchedineProva.h"

#include "core/Avanzamento.h"
#include "core/PrompterScriptato.h"
#include "print/slips/GeometriaSchedina.h"
#include "print/slips/LavoroSchedine.h"
#include "print/slips/StampaColonneSuSchedine.h"
#include "print/slips/mkzFunzioniStampaSchedineCorvalindo.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

// A refused file gives exactly this text; a failure while printing adds a blank line and the cause
// after it.
const QString Errore = QStringLiteral("Impossibile stampare le schedine!");

// Plays both sides of the progress window: it keeps the last progress reported and, through
// annullaDopo, acts as the user who cancels.
class AvanzamentoRegistrato final : public Avanzamento
{
public:
    void progresso(int64_t f, int64_t t) override
    {
        fatto = f;
        totale = t;
    }
    // Turns true once the last reported progress reaches annullaDopo. The default, 1 << 30, is far
    // above the 8 steps of a seven-slip job, so such a job runs to its end.
    bool annullato() const override { return fatto >= annullaDopo; }
    // Takes the message count at this moment, which lets a test tell whether a message came before
    // or after the end of progress. The pointer is not checked, so it must be set before a job
    // runs.
    void fine() override { messaggiAllaFine = int(prompter->testiMessaggi().size()); }
    int64_t fatto = 0, totale = 0, annullaDopo = 1 << 30;
    const PrompterScriptato *prompter = nullptr;
    // The messages told when the job said its progress was over; -1 while it has not.
    int messaggiAllaFine = -1;
};

// GoogleTest builds a new fixture for each test, so the constructor's settings are put back even
// after a test that changed the price or the coupon flag.
class StampaFile : public ::testing::Test
{
protected:
    StampaFile()
    {
        // Comes first so that the values assigned below have the last word.
        schedinaPrimoAvvio();
        gCostoColonna = 1;
        gValutaDecimali = 2;
        gCedolaRiepilogativa = 0;
        // The leading space is deliberate input: the summary expected in the first test shows
        // "Ricevitoria" without it.
        gDatiPersonali = {QString(), QStringLiteral(" Ricevitoria"), QStringLiteral("Via Roma 1"), QString()};
        gDatiPersonaliAbbreviati = QStringLiteral("RicCentr");
        // m_prompter is declared before avanzamento, so it is already built here and outlives the
        // pointer.
        avanzamento.prompter = &m_prompter.prompter;
    }

    QString percorso(const QString &nome) const { return QDir(m_cartella.path()).filePath(nome); }
    // Columns 1 to 7 give seven slips at one column each, the base of most counts below: 7 slips
    // plus 1 summary make 8 pages.
    QString sette(uint8_t vinciCon = 1)
    {
        std::vector<Colonna> colonne;
        for (int k = 1; k <= 7; ++k)
            colonne.push_back(colonnaProva(k));
        const QString p = percorso(QStringLiteral("Sette.Cvc"));
        scriviColonne(p, colonne, vinciCon, 2, 9);
        return p;
    }
    void stampa(const QString &file, const QString &nome = QStringLiteral("Prova"))
    {
        StampaColonneSuSchedine(file, nome, dialogo, uscita, avanzamento);
    }
    QStringList messaggi() const { return m_prompter.prompter.testiMessaggi(); }

    QTemporaryDir m_cartella;
    PrompterScriptatoInstallato m_prompter;
    DialogoScriptato dialogo;
    UscitaRegistrata uscita;
    AvanzamentoRegistrato avanzamento;
};

} // namespace

TEST_F(StampaFile, EverySlipOfAFileThenTheSummaryCoupon)
{
    stampa(sette());
    EXPECT_EQ(dialogo.numeroSchedina, 1);
    EXPECT_EQ(dialogo.tipoShow, 0);
    EXPECT_EQ(dialogo.recordRicevuto, gImpostazioniSK[1]) << "the dialog edits a copy of the slip type";
    QStringList attese;
    for (int i = 1; i <= 7; ++i)
        attese << QStringLiteral("Ombracolino-1,00-Prova-%1di7-RicCentr").arg(i);
    attese << QStringLiteral("RIEPILOGO SISTEMA: Prova");
    EXPECT_EQ(uscita.primeRighe(), attese);
    // Seven columns at 1,00 each make the 7,00.
    EXPECT_EQ(uscita.testi.last().first(),
              QStringLiteral("RIEPILOGO SISTEMA: Prova\n\nNumero schedine: 7\nCosto "
                             "sistema: 7,00\n\nRicevitoria\nVia Roma 1\n"));
    EXPECT_EQ(uscita.nomeLavoro, QStringLiteral("Prova"));
    EXPECT_EQ(uscita.chiusure, 1);
    // The summary coupon counts as a step of its own: 7 slips + 1.
    EXPECT_EQ(avanzamento.fatto, 8);
    EXPECT_EQ(avanzamento.totale, 8);
    EXPECT_TRUE(messaggi().isEmpty());
}

// Operation 0 prints every slip, -1 only the pages listed, and 3 gives three summaries with no
// slips, whatever the page list says. Setting gCedolaRiepilogativa to 1 drops the summary of
// operation 0 but not those of operation 3. Page 9 of 7 selects nothing, and no summary follows.
TEST_F(StampaFile, TheChoiceDecidesTheSlipsAndTheSummaryCoupons)
{
    const struct
    {
        int32_t operazione;
        const char *pagine;
        int32_t cedolaRiepilogativa;
        std::vector<int> schedine;
        int riepiloghi;
    } casi[] = {
        {0, "", 0, {1, 2, 3, 4, 5, 6, 7}, 1},
        {-1, "2,4-5", 0, {2, 4, 5}, 0},
        {0, "", 1, {1, 2, 3, 4, 5, 6, 7}, 0},
        {3, "1-7", 0, {}, 3},
        {3, "", 1, {}, 3},
        {-1, "9", 0, {}, 0},
    };
    const QString file = sette();
    for (const auto &c : casi) {
        uscita = UscitaRegistrata();
        dialogo.operazione = c.operazione;
        dialogo.pagine = QString::fromUtf8(c.pagine);
        gCedolaRiepilogativa = c.cedolaRiepilogativa;
        stampa(file);
        std::vector<int> schedine;
        int riepiloghi = 0;
        // The slip number is read back from the description: in
        // "Ombracolino-1,00-Prova-2di7-RicCentr" the field at index 3 is "2di7", and the part
        // before "di" is 2. This holds only while the system's name has no hyphen.
        for (const QString &d : uscita.primeRighe()) {
            if (d.startsWith(QStringLiteral("RIEPILOGO")))
                ++riepiloghi;
            else if (!d.isEmpty())
                schedine.push_back(d.section(u'-', 3, 3).section(QStringLiteral("di"), 0, 0).toInt());
        }
        EXPECT_EQ(schedine, c.schedine) << c.operazione << " " << c.pagine;
        EXPECT_EQ(riepiloghi, c.riepiloghi) << c.operazione << " " << c.pagine;
    }
}

TEST_F(StampaFile, PricesFollowThePlayTypeAndTheSingleColumnsOfASlip)
{
    // Play type 2 doubles the price of a column: 2,00 a slip, and 7 x 2,00 = 14,00 in the summary.
    stampa(sette(2));
    EXPECT_TRUE(uscita.primeRighe().first().startsWith(QStringLiteral("Ombracolino-2,00-")));
    EXPECT_TRUE(uscita.testi.last().first().contains(QStringLiteral("Costo sistema: 14,00")));

    uscita = UscitaRegistrata();
    const QString dodici = percorso(QStringLiteral("Dodici.Cvc"));
    // A column of twelve numbers is charged as 66 single columns, as many as the ways to pick 10
    // numbers out of 12. At 0,50 each that is 33,00 a slip, and 66,00 for the two.
    scriviColonne(dodici, {colonnaDi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
                           colonnaDi({9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20})});
    gCostoColonna = 0.5f;
    // With this style the slip carries a second text, the price alone.
    dialogo.stileBanco = 1;
    stampa(dodici);
    ASSERT_EQ(uscita.testi.size(), 3);
    EXPECT_EQ(uscita.testi[0], (QStringList{QStringLiteral("Ombracolino-33,00-Prova-1di2-RicCentr"),
                                            QStringLiteral("33,00")}));
    EXPECT_TRUE(uscita.testi[2].first().contains(QStringLiteral("Costo sistema: 66,00")));
}

TEST_F(StampaFile, TheSlipsNameIsTheSystemsFirstTenCharactersOrTheFilesName)
{
    const QString file = sette();
    const QString senzaEstensione = percorso(QStringLiteral("Colonne senza estensione"));
    QFile::copy(file, senzaEstensione);
    const struct
    {
        // nome is what the caller passes, parte what the slip shows, riepilogo what the summary
        // shows. The slip cuts at ten characters and drops trailing blanks: "Nome con   blanchi"
        // is cut after two of its three spaces and becomes "Nome con". An empty name falls back on
        // the file's name without its extension.
        QString file, nome, parte, riepilogo;
    } casi[] = {
        {file, QStringLiteral("Sistema Lungo14"), QStringLiteral("Sistema Lu"),
         QStringLiteral("Sistema Lungo14")},
        {file, QStringLiteral("Corto"), QStringLiteral("Corto"), QStringLiteral("Corto")},
        {file, QStringLiteral("Nome con   blanchi"), QStringLiteral("Nome con"),
         QStringLiteral("Nome con   blanchi")},
        {file, QString(), QStringLiteral("Sette"), QStringLiteral("Sette")},
        {senzaEstensione, QString(), QStringLiteral("Colonne se"),
         QStringLiteral("Colonne senza estensione")},
    };
    for (const auto &c : casi) {
        uscita = UscitaRegistrata();
        stampa(c.file, c.nome);
        ASSERT_EQ(uscita.primeRighe().size(), 8) << c.nome.toStdString();
        EXPECT_EQ(uscita.primeRighe().first(),
                  QStringLiteral("Ombracolino-1,00-%1-1di7-RicCentr").arg(c.parte));
        // The summary's box breaks a long line; the words stay.
        EXPECT_TRUE(uscita.testi.last().first().simplified().startsWith(
            (QStringLiteral("RIEPILOGO SISTEMA: ") + c.riepilogo).simplified() + QStringLiteral(" Numero")))
            << uscita.testi.last().first().toStdString();
    }
}

TEST_F(StampaFile, SeveralColumnsPerSlipLetTheLastSlipTakeAColumnFromTheOneBefore)
{
    std::vector<Colonna> colonne;
    for (int k = 1; k <= 11; ++k)
        colonne.push_back(colonnaProva(k));
    const QString file = percorso(QStringLiteral("Undici.Cvc"));
    scriviColonne(file, colonne);
    // Eleven columns by five would leave column 11 alone on the third slip; that slip starts from
    // column 10 instead.
    gImpostazioniSK[1].ColonnePerSchedina = 5;
    stampa(file);
    ASSERT_EQ(uscita.elementi.size(), 4u);
    EXPECT_EQ(uscita.primeRighe().mid(0, 3),
              (QStringList{QStringLiteral("Ombracolino-1,00-Prova-1di3-RicCentr"),
                           QStringLiteral("Ombracolino-1,00-Prova-2di3-RicCentr"),
                           QStringLiteral("Ombracolino-1,00-Prova-3di3-RicCentr")}));
    // A slip of this type shows the first column of its group: columns 1, 6 and 10.
    const int prime[] = {1, 6, 10};
    const ImpostazioniVPSK &r = gImpostazioniSK[1];
    for (int s = 0; s < 3; ++s) {
        const MatriceSchedina attesa =
            SKMatriceColonna(std::vector<Colonna>{colonne[size_t(prime[s] - 1)]}, 0, 1, 0, 1, 0);
        // Sets make the comparison independent of drawing order, and both sides are cut to whole
        // units in the same way.
        std::set<std::pair<int, int>> angoli, disegnati;
        for (int riga = 1; riga <= 11; ++riga)
            for (int c = 1; c <= 18; ++c)
                if (attesa.marcata(riga, c)) {
                    const QPointF a = angoloCasella(QPointF(4000, 0), riga, c, float(r.SpaziaturaOrizzontale),
                                                    float(r.SpaziaturaVerticale));
                    angoli.insert({int(a.x()), int(a.y())});
                }
        for (const VPElemento &e : uscita.elementi[size_t(s)])
            if (e.tipo == VPElemento::Ellisse)
                disegnati.insert({int(e.x), int(e.y)});
        EXPECT_EQ(disegnati, angoli) << "slip " << s + 1;
    }
}

TEST_F(StampaFile, TheSlipTypeKeepsWhatTheDialogConfirmedOnly)
{
    const QString file = sette();
    const ImpostazioniVPSK prima = gImpostazioniSK[1];
    // The scripted dialog makes this change in both runs; only its confirmation differs.
    dialogo.modifica = [](ImpostazioniVPSK &r) { r.MargineAlto = 1234; };
    dialogo.conferma = false;
    stampa(file);
    EXPECT_EQ(gImpostazioniSK[1], prima);
    EXPECT_EQ(uscita.aperture, 0);
    EXPECT_TRUE(messaggi().isEmpty());

    dialogo.conferma = true;
    uscita.paginaGuasta = 2;
    stampa(file);
    EXPECT_EQ(gImpostazioniSK[1].MargineAlto, 1234) << "kept although the print failed";
    EXPECT_EQ(messaggi(), QStringList{Errore + QStringLiteral("\r\n\r\nCarta inceppata.")});
    // Zero means fine() ran while no message had been told; -1 would mean it never ran.
    EXPECT_EQ(avanzamento.messaggiAllaFine, 0) << "the progress window goes before the failure is told";
    EXPECT_EQ(m_prompter.prompter.domande().last().titolo, QStringLiteral("Errore!"));
    EXPECT_EQ(m_prompter.prompter.domande().last().icona, int(Prompter::Critico));
    EXPECT_TRUE(uscita.annullata);
}

TEST_F(StampaFile, ACancelledJobPrintsNothingAndSaysNothing)
{
    // The job is stopped partway, once progress reaches 3 of its 8 steps.
    avanzamento.annullaDopo = 3;
    stampa(sette());
    EXPECT_TRUE(uscita.annullata);
    EXPECT_EQ(uscita.chiusure, 0);
    EXPECT_TRUE(messaggi().isEmpty());
}

TEST_F(StampaFile, AFileThatCannotBeReadOrDoesNotHoldTogetherPrintsNothing)
{
    const QString buono = sette();
    QFile f(buono);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray dati = f.readAll();
    f.close();
    // Output and prompter are reset on each call, so the single message expected belongs to this
    // content. An ASSERT in here leaves the lambda only, not the test.
    auto prova = [&](const QByteArray &contenuto, const std::string &caso) {
        const QString p2 = percorso(QStringLiteral("Guasto.Cvc"));
        QFile g(p2);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(contenuto);
        g.close();
        uscita = UscitaRegistrata();
        m_prompter.prompter.azzera();
        stampa(p2);
        EXPECT_EQ(messaggi(), QStringList{Errore}) << caso;
        // Zero openings show that the content was refused before any print job began.
        EXPECT_EQ(uscita.aperture, 0) << caso;
    };
    // Tries every shorter length, the empty file included.
    for (qsizetype n = 0; n < dati.size(); ++n)
        prova(dati.left(n), "truncated to " + std::to_string(n));
    // Changes one of the last four bytes, which hold in order the play type, subscription, merged
    // flag and Numerone.
    auto coda = [&](int byte, char valore) {
        QByteArray d = dati;
        d[d.size() - 4 + byte] = valore;
        return d;
    };
    prova(coda(0, 3), "play type 3");
    prova(coda(1, 8), "subscription 8");
    prova(coda(2, 2), "merged flag 2");
    prova(coda(3, 21), "Numerone 21");
    QByteArray conteggio = dati;
    // The stored count now says 6 while seven columns are present.
    conteggio[conteggio.size() - 8] = 6;
    prova(conteggio, "a count that is not the columns'");
    prova(dati + QByteArray(4, '\0'), "a record more");
    // A fixed seed yields the same bytes on every run, so a failure can be repeated.
    std::mt19937 casuale(7);
    QByteArray rumore(40, '\0');
    for (char &b : rumore)
        b = char(casuale());
    prova(rumore, "random bytes");

    uscita = UscitaRegistrata();
    m_prompter.prompter.azzera();
    stampa(percorso(QStringLiteral("Manca.Cvc")));
    EXPECT_EQ(messaggi(), QStringList{Errore});
}

TEST_F(StampaFile, RandomMutationsEitherPrintWholeOrAreRefused)
{
    const QString buono = sette();
    QFile f(buono);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray dati = f.readAll();
    f.close();
    std::mt19937 casuale(2024);
    int rifiutati = 0;
    for (int prova = 0; prova < 200; ++prova) {
        QByteArray d = dati;
        // One to three writes; two may hit the same byte, or put back the value it had.
        const int quanti = 1 + int(casuale() % 3);
        for (int k = 0; k < quanti; ++k)
            d[qsizetype(casuale() % uint32_t(d.size()))] = char(casuale());
        const QString p2 = percorso(QStringLiteral("Mutato.Cvc"));
        QFile g(p2);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(d);
        g.close();
        uscita = UscitaRegistrata();
        m_prompter.prompter.azzera();
        stampa(p2);
        // A mutation may still leave a valid file, so silence is accepted, but only with a closed
        // job and all 8 pages.
        if (messaggi().isEmpty()) {
            EXPECT_EQ(uscita.chiusure, 1) << prova;
            EXPECT_EQ(uscita.testi.size(), 8) << prova;
        } else {
            ++rifiutati;
            EXPECT_EQ(messaggi(), QStringList{Errore}) << prova;
            EXPECT_EQ(uscita.aperture, 0) << prova;
        }
    }
    // Without this the loop would also pass if every mutated file were printed.
    EXPECT_GT(rifiutati, 100);
}

TEST_F(StampaFile, StoredColumnsPerSlipOutOfRangeGroupAsTheyCan)
{
    const QString file = sette();
    const struct
    {
        // Zero or a negative value gives no slips, just the summary; 1000 puts all seven columns
        // on one slip; 3 needs three slips, since two hold only six columns.
        int32_t perSchedina;
        int schedine;
    } casi[] = {{0, 0}, {-3, 0}, {1000, 1}, {3, 3}};
    for (const auto &c : casi) {
        uscita = UscitaRegistrata();
        gImpostazioniSK[1].ColonnePerSchedina = c.perSchedina;
        stampa(file);
        EXPECT_EQ(uscita.testi.size(), c.schedine + 1) << c.perSchedina;
        EXPECT_TRUE(messaggi().isEmpty()) << c.perSchedina;
    }
}
