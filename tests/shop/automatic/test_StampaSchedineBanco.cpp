/*
 * Runs the print jobs for automatic and bank systems against a scripted dialog and a recording
 * printer, then checks the pages, the messages and the global settings left behind. The fixture
 * builds both jobs anew for each test: catalogue, shares, generated systems and the temporary
 * files of columns that the jobs read back. A test changes the dialog's answers, a setting or the
 * file, calls stampaRAuto or stampaBanco, and then reads uscita, dialogo and the prompter. Loops
 * assign a fresh UscitaRegistrata before each run so that its pages are counted alone. The last
 * test prints through the real printer class to a PDF instead.
 */
#include "LibreriaProva.h"
#include "SchedineProva.h"

#include "core/Avanzamento.h"
#include "core/PrompterScriptato.h"
#include "print/document/VPStampanti.h"
#include "print/slips/StampanteSchedine.h"
#include "shop/automatic/StampaSchedineBanco.h"
#include "shop/automatic/clsBancoBase.h"
#include "shop/automatic/clsBancoGenerati.h"
#include "shop/automatic/clsBancoSistemi.h"
#include "shop/automatic/clsBancoTipo1.h"
#include "shop/automatic/clsBancoTipo2.h"
#include "support/TestoPdf.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace {

const QString Errore = QStringLiteral("Impossibile stampare le schedine!");

// Sets quanti consecutive numbers starting at primo and wraps from 20 back to 1: colonnaDa(12, 10)
// holds 12 to 20 and then 1. Up to a quanti of 20 no number is met twice.
Colonna colonnaDa(int primo, int quanti)
{
    Colonna c = 0;
    for (int i = 0; i < quanti; ++i)
        c |= bitNumero((primo + i - 1) % 20 + 1);
    return c;
}

QByteArray recordDi(const std::vector<Colonna> &colonne)
{
    std::vector<int32_t> valori(colonne.begin(), colonne.end());
    return daRecord(valori);
}

// Cancels once that many pieces are drawn.
class AnnullaDopo final : public Avanzamento
{
public:
    explicit AnnullaDopo(int64_t pezzi) : m_pezzi(pezzi) {}
    // Only the latest count is kept and the total is ignored, so annullato turns true at the first
    // question asked once the count has reached m_pezzi.
    void progresso(int64_t fatto, int64_t) override { m_fatto = fatto; }
    bool annullato() const override { return m_fatto >= m_pezzi; }

private:
    int64_t m_pezzi;
    int64_t m_fatto = 0;
};

// Two automatic systems of a catalogue row of 4 columns of 10 numbers with 2 fixed numbers, one
// share each; and two bank systems of one play of 10 numbers, the second in three shares.
class LavoroBanco : public testing::Test
{
protected:
    LavoroBanco()
    {
        schedinaPrimoAvvio();
        gImpostazioniSK[1].Predefinito = true;
        // The bank job works with 0 here, so the slip type starts at 1 to make a value that was
        // not put back visible.
        gImpostazioniSK[1].CTipoPronostico = 1;
        gMatriciMinimoNonFissi = 3;
        gMatriciPath = matrici.path() + QLatin1Char('/');
        gCostoColonna = 1;
        gValuta = QStringLiteral("Euro");
        gValutaDecimali = 2;
        gDatiPersonali = {QString(), QStringLiteral("Ricevitoria Bianchi"), QStringLiteral("Via Roma 1"),
                          QStringLiteral("Tel. 0123")};
        gDatiPersonaliAbbreviati = QStringLiteral("Bianchi");
        gCedolaEsposizione = 0;
        // The matrix has 4 columns of 8 out of 10 numbers. The 2 fixed numbers are added to both
        // figures, which makes the catalogue row 4 columns of 10 out of 12.
        scriviIndiceProva(matrici.path(), MatriceDistribuita, {recordProva(7, 8, 8, 7, 1, 10, 0, {}, 4)});
        // The catalogue reads the library while it is being constructed, so the path and the index
        // must be in place first. That is why it is held by pointer: a plain member would be built
        // before this body runs.
        catalogo = std::make_unique<clsBancoTipo2>();
        banco.setNomeSistema(QStringLiteral("Bar"));

        EXPECT_TRUE(sistemi.Init(2));
        for (int32_t r = 1; r <= 2; ++r) {
            sistemi.setQuote(r, r == 2 ? 3 : 1);
            sistemi.setCostoQuota(r, 2.5f);
            sistemi.setCostoSistema(r, 10);
        }
        // Init must come before TempFile, whose name is empty until then.
        automatici.Init(2);
        for (int32_t k = 1; k <= 2; ++k) {
            // The row set here picks the shares and costs in sistemi, which both jobs use. Both
            // automatic systems point at row 1 with its single share, while the second bank system
            // points at row 2 with three.
            automatici.setRigaSistema(k, 1);
            const Colonna numeri = colonnaDa(k, 12);
            automatici.setPronostico(k, 1, int16_t(primaParola(numeri)));
            automatici.setPronostico(k, 2, int16_t(secondaParola(numeri)));
            // The fixed numbers are the first and the last of the system's twelve, one in each
            // word: 1 and 12 for system 1, 2 and 13 for system 2. The second pair is the "(numeri:
            // 2 13)" expected on a page below.
            automatici.setFisse(k, 1, int16_t(bitNumero(k)));
            automatici.setFisse(k, 2, int16_t(secondaParola(bitNumero(k + 11))));
        }
        std::vector<Colonna> colonne;
        // Two systems of 4 columns each need 8 columns in the file. The count has to match,
        // because the job refuses a file of another length.
        for (int i = 1; i <= 8; ++i)
            colonne.push_back(colonnaDa(i, 10));
        scriviFileProva(automatici.TempFile(), recordDi(colonne));

        tipoBanco.Init(1);
        bancari.Init(2);
        bancari.setRigaSistema(1, 1);
        bancari.setRigaSistema(2, 2);
        scriviFileProva(bancari.TempFile(), recordDi({colonnaDa(1, 10), colonnaDa(2, 10)}));
    }
    // The setting is a global that outlives the fixture, so the 0 given in the constructor must
    // not reach the tests that run later.
    ~LavoroBanco() override { gCedolaEsposizione = 1; }

    // The rvalue reference lets a caller pass a temporary such as AnnullaDopo(3), which lives
    // until the print call has returned.
    void stampaRAuto(Avanzamento &&avanzamento = AvanzamentoMuto())
    {
        StampaSchedineRAuto(banco, sistemi, automatici, *catalogo, dialogo, uscita, avanzamento);
    }
    void stampaBanco()
    {
        AvanzamentoMuto muto;
        StampaSchedineBanco(banco, sistemi, bancari, tipoBanco, dialogo, uscita, muto);
    }

    QTemporaryDir matrici;
    PrompterScriptatoInstallato p;
    std::unique_ptr<clsBancoTipo2> catalogo;
    clsBancoBase banco;
    clsBancoSistemi sistemi;
    clsBancoGenerati automatici;
    clsBancoTipo1 tipoBanco;
    clsBancoGenerati bancari;
    DialogoScriptato dialogo;
    UscitaRegistrata uscita;
};

} // namespace

TEST_F(LavoroBanco, AutomaticJobPrintsEachSystemsSlipsThenItsCouponsAndKeepsTheDialogsSettings)
{
    ASSERT_EQ(catalogo->Righe(), 1);
    dialogo.modifica = [](ImpostazioniVPSK &r) { r.ColonnePerSchedina = 2; };
    stampaRAuto();

    EXPECT_EQ(dialogo.numeroSchedina, 1);
    EXPECT_EQ(dialogo.tipoShow, 1) << "the list numbers systems";
    EXPECT_EQ(dialogo.stileRicevuto, 0);
    EXPECT_EQ(gImpostazioniSK[1].ColonnePerSchedina, 2) << "confirmed settings stay with the slip type";
    EXPECT_EQ(uscita.nomeLavoro, "Bar");
    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty()) << p.prompter.testiMessaggi().join('|').toStdString();
    // Each system has 4 columns, so at 2 a slip the two systems take 4 slips. One coupon and one
    // display copy for each system bring the pages to 8.
    ASSERT_EQ(uscita.testi.size(), 8);
    QStringList testi;
    for (const QStringList &t : uscita.testi)
        testi += t;
    const QString pagineTutte = testi.join(u'|');
    // The 1di2 and 2di2 parts count slips within one system, not within the whole job of four.
    for (const char *atteso : {"Ombracolino-1,00-SIS1-1di2-Bianchi", "Ombracolino-1,00-SIS2-2di2-Bianchi",
                               "SISTEMA N. 2", "(numeri: 2 13)", "C O P I A  D A  E S P O R R E"})
        EXPECT_TRUE(pagineTutte.contains(QLatin1String(atteso))) << atteso << "\n"
                                                                 << pagineTutte.toStdString();
}

// The list typed in the dialog chooses the systems; copies print only their coupons.
TEST_F(LavoroBanco, TheDialogsListChoosesTheSystemsAndCopiesPrintOnlyCoupons)
{
    gImpostazioniSK[1].ColonnePerSchedina = 4;
    // Only systems 1 and 2 exist, so the 3-9 of the second list selects nothing and system 1
    // prints alone. With operazione at -1 the slip comes before the coupons; with 2 there is no
    // slip. An empty list must not even open the printer.
    const struct
    {
        int32_t operazione;
        const char *pagine;
        QStringList attese;
    } casi[] = {
        {-1, "2", {"Ombracolino-1,00-SIS2-1di1-Bianchi", "2", "2"}},
        {2, "1,3-9", {"1", "1", "1"}},
        {-1, "", {}},
    };
    for (const auto &caso : casi) {
        uscita = UscitaRegistrata();
        dialogo.operazione = caso.operazione;
        dialogo.pagine = QString::fromLatin1(caso.pagine);
        stampaRAuto();
        QStringList pezzi; // a slip's description, or the system of a coupon
        for (const QStringList &t : uscita.testi) {
            // The title "SISTEMA N. " is 11 characters long, so mid(11) leaves just the system
            // number. A page without the title is a slip and is known by its first text; value(0)
            // gives an empty string if a page has no text at all.
            const qsizetype titolo = t.indexOf(QRegularExpression(QStringLiteral("^SISTEMA N\\. ")));
            pezzi << (titolo >= 0 ? t[titolo].mid(11) : t.value(0));
        }
        EXPECT_EQ(pezzi, caso.attese) << caso.pagine;
        EXPECT_EQ(uscita.aperture, caso.attese.isEmpty() ? 0 : 1) << "no blank sheet for a list of nothing";
    }
}

// The slip table carries 1 to 5 columns a slip, whatever a stored record says.
TEST_F(LavoroBanco, ColumnsPerSlipAreKeptWithinTheSlipTable)
{
    // Both systems use row 1, and with no shares there it yields no coupons or display copies, so
    // the pages counted below are slips only.
    sistemi.setQuote(1, 0);
    // The 8 columns are 4 for each system, and a slip does not mix systems. 0 and -3 are raised to
    // 1, giving 8 slips; 9 is lowered to 5, which still holds a whole system, giving 2.
    const struct
    {
        int32_t chieste;
        qsizetype pagine;
    } casi[] = {{0, 8}, {-3, 8}, {1, 8}, {4, 2}, {9, 2}};
    for (const auto &caso : casi) {
        uscita = UscitaRegistrata();
        dialogo.modifica = [&caso](ImpostazioniVPSK &r) { r.ColonnePerSchedina = caso.chieste; };
        stampaRAuto();
        EXPECT_EQ(uscita.testi.size(), caso.pagine) << caso.chieste;
        EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty());
    }
}

// The bank job shows numbers as marks whatever the slip type says, and leaves the slip type's
// choice as it found it however the job ends, and while the dialog is open too: the settings are
// written as the program waits for the user there, and must hold the user's choice.
TEST_F(LavoroBanco, BankJobRestoresTheFiguresChoiceAfterOkCancelAndFailure)
{
    struct Caso
    {
        const char *nome;
        bool conferma;
        bool senzaFile;
        int paginaGuasta;
        qsizetype pagine;
        int messaggi;
    };
    // Cancelling the dialog is silent, with no page and no message, while a missing temporary file
    // gives no page but one message.
    const Caso casi[] = {
        {"ok", true, false, 0, 6, 0},
        {"Annulla", false, false, 0, 0, 0},
        {"temporary file missing", true, true, 0, 0, 1},
        {"printer failure", true, false, 2, 0, 1},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        uscita = UscitaRegistrata();
        uscita.paginaGuasta = caso.paginaGuasta;
        p.prompter.azzera();
        // A confirmed pass leaves 3 in the slip type, so this is set again each time; otherwise
        // the cancelled pass would find the 3 of the pass before it.
        gImpostazioniSK[1].ColonnePerSchedina = 1;
        dialogo.conferma = caso.conferma;
        dialogo.stileBanco = 1;
        // Starts at a value the slip type does not take here, so a dialog that never opens fails
        // the check for 1.
        int32_t memorizzatoNelDialogo = -1;
        dialogo.modifica = [&memorizzatoNelDialogo](ImpostazioniVPSK &r) {
            r.ColonnePerSchedina = 3;
            // Reads the global while the dialog is still open. The dialog's own record carries 0
            // at that moment, so the two must be separate copies.
            memorizzatoNelDialogo = gImpostazioniSK[1].CTipoPronostico;
        };
        if (caso.senzaFile)
            QFile::remove(bancari.TempFile());

        stampaBanco();
        EXPECT_EQ(dialogo.stileRicevuto, 1);
        EXPECT_EQ(dialogo.recordRicevuto.CTipoPronostico, 0);
        EXPECT_EQ(memorizzatoNelDialogo, 1);
        EXPECT_EQ(gImpostazioniSK[1].CTipoPronostico, 1);
        // What the user confirmed is kept even if the job then fails for want of its file; only a
        // cancelled dialog leaves the 1 set above.
        EXPECT_EQ(gImpostazioniSK[1].ColonnePerSchedina, caso.conferma ? 3 : 1);
        EXPECT_EQ(uscita.testi.size(), caso.pagine);
        const QStringList messaggi = p.prompter.testiMessaggi();
        ASSERT_EQ(messaggi.size(), caso.messaggi);
        if (caso.messaggi > 0) {
            EXPECT_TRUE(messaggi.first().startsWith(Errore)) << messaggi.first().toStdString();
        }
    }
    EXPECT_EQ(uscita.primeRighe(), QStringList()) << "the failing printer printed nothing";
}

// A temporary file of any other length than the documents say prints nothing and says so;
// changed bytes of the right length are numbers like any other and print.
TEST_F(LavoroBanco, EveryTruncationAndRandomMutationOfTheTemporaryFilePrintsNothingOrAWholeJob)
{
    sistemi.setQuote(1, 0);
    dialogo.modifica = [](ImpostazioniVPSK &r) { r.ColonnePerSchedina = 4; };
    const QByteArray dati = contenutoFile(automatici.TempFile());
    std::vector<QByteArray> varianti;
    // Covers each shorter length, from an empty file to one that lacks only its last byte.
    for (qsizetype n = 0; n < dati.size(); ++n)
        varianti.push_back(dati.left(n));
    // The fixed seed repeats the same 40 mutations on each run, so a failure can be reproduced
    // from the bytes it prints.
    QRandomGenerator caso(27);
    for (int i = 0; i < 40; ++i) {
        QByteArray v = dati;
        const auto dove = qsizetype(caso.bounded(int(v.size())));
        // Only the first case keeps the length. An insertion adds a byte, and a removal takes away
        // at least one since dove lies inside the data, though fewer than asked near its end.
        switch (caso.bounded(3)) {
        case 0: v[dove] = char(caso.bounded(256)); break;
        case 1: v.insert(dove, char(caso.bounded(256))); break;
        default: v.remove(dove, 1 + caso.bounded(5));
        }
        varianti.push_back(v);
    }
    for (const QByteArray &v : varianti) {
        scriviFileProva(automatici.TempFile(), v);
        uscita = UscitaRegistrata();
        p.prompter.azzera();
        stampaRAuto();
        // Length alone decides the outcome: a file of the right size gives 2 slips, one for each
        // system, whatever its bytes hold.
        const bool intero = v.size() == dati.size();
        EXPECT_EQ(uscita.testi.size(), intero ? 2 : 0) << v.toHex().toStdString();
        EXPECT_EQ(p.prompter.testiMessaggi(), intero ? QStringList() : QStringList{Errore});
    }
}

TEST_F(LavoroBanco, ACancelledJobPrintsNothing)
{
    // The cancellation comes after work has begun, with 3 pieces drawn, and still no part of the
    // job may reach the printer. The user asked for it, so no message is due either.
    stampaRAuto(AnnullaDopo(3));
    EXPECT_TRUE(uscita.testi.isEmpty());
    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty());
}

// The program's own output: the slip type's PDF printer, read back as text.
TEST_F(LavoroBanco, AnAutomaticJobPrintedToPdfCarriesItsSlipsAndCoupons)
{
    QTemporaryDir uscite;
    const QString pdf = QDir(uscite.path()).filePath(QStringLiteral("Bar.pdf"));
    gImpostazioniSK[1].Device = stampantePdf();
    // The answer to the file name question has to be ready before the job starts, as the print
    // call does not return until it is done.
    p.prompter.rispondiFile(pdf);
    gImpostazioniSK[1].ColonnePerSchedina = 4;
    StampanteSchedine stampante;
    AvanzamentoMuto muto;
    StampaSchedineRAuto(banco, sistemi, automatici, *catalogo, dialogo, stampante, muto);

    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty()) << p.prompter.testiMessaggi().join('|').toStdString();
    const QString testo = testoPdf(pdf);
    EXPECT_EQ(testo.count(u'\f'), 6) << "two slips, two coupons, two display copies";
    // The matrix guarantees 7 with 8 exact numbers; the 2 fixed numbers raise that to 9 with 10,
    // hence NOVE and 10 in the text. The 2,50 is the share cost set in the fixture.
    for (const char *atteso : {"Ombracolino-1,00-SIS1-1di1-Bianchi", "SISTEMA N. 1",
                               "GARANZIA 1 NOVE con 10 numeri esatti", "1 QUOTA da 2,50 Euro"})
        EXPECT_TRUE(testo.contains(QLatin1String(atteso))) << atteso << "\n" << testo.toStdString();
}
