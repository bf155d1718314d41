#include "SchedineProva.h"

#include "core/ErroreNumerato.h"
#include "core/PrompterScriptato.h"
#include "print/document/VPInterrogazioneStampa.h"
#include "print/document/VPStampanti.h"
#include "print/preview/mkzFunzioniVP.h"
#include "print/slips/LavoroSchedine.h"
#include "print/slips/StampanteSchedine.h"
#include "print/slips/TestiSchedine.h"
#include "print/slips/mkzFunzioniStampaSchedineCorvalindo.h"
#include "support/ChiamateRegistrate.h"
#include "support/CursoreTrattenuto.h"
#include "support/SistemaStampaProva.h"
#include "support/TestoPdf.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

QByteArray contenuto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class StampantePdf : public ::testing::Test
{
protected:
    StampantePdf()
    {
        schedinaPrimoAvvio();
        record = gImpostazioniSK[1];
        record.Device = stampantePdf();
        gPathDefaultColonne = cartella.path() + QLatin1Char('/');
    }
    QString file(const QString &nome) const { return QDir(cartella.path()).filePath(nome); }

    QTemporaryDir cartella;
    PrompterScriptatoInstallato p;
    ImpostazioniVPSK record;
    VPDocumento vp;
    StampanteSchedine stampante;
    LavoroSchedine lavoro{stampante};
};

} // namespace

TEST_F(StampantePdf, AJobForThePdfPrinterWritesTheFileItsUserNames)
{
    p.prompter.rispondiFile(file(QStringLiteral("Schedine")));
    ASSERT_TRUE(lavoro.SKIniziaStampa(vp, record, QStringLiteral("Prova")));
    for (int i = 1; i <= 3; ++i)
        lavoro.SKStampaSchedina(SKMatriceTaratura(1),
                                QStringLiteral("Ombracolino-1,00-Prova-%1di3-Ric").arg(i));
    lavoro.SKFineStampa();
    EXPECT_EQ(stampante.filePdf(), file(QStringLiteral("Schedine.pdf"))) << "the extension is added";
    ASSERT_EQ(p.prompter.domande().size(), 1);
    EXPECT_EQ(p.prompter.domande()[0].testo, file(QStringLiteral("Prova.pdf"))) << "proposed after the job";
    const QString testo = testoPdf(stampante.filePdf());
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(testo.contains(QStringLiteral("Ombracolino-1,00-Prova-%1di3-Ric").arg(i)))
            << testo.toStdString();
    EXPECT_EQ(testo.count(u'\f'), 3) << "one page a slip";
}

// The PDF has replaced nothing but a missing file, yet the system did not confirm its folder on
// disk: the job is done, and the user is warned that the file may not survive a power cut.
TEST_F(StampantePdf, APdfWhoseFolderIsNotConfirmedOnDiskIsWrittenWithAWarning)
{
    p.prompter.rispondiFile(file(QStringLiteral("Schedine.pdf")));
    ChiamateRegistrate registro;
    registro.guasta(QStringLiteral("fsync cartella"), EIO);
    ASSERT_TRUE(lavoro.SKIniziaStampa(vp, record, QStringLiteral("Prova")));
    lavoro.SKStampaSchedina(SKMatriceTaratura(1), testoTaratura());
    lavoro.SKFineStampa();
    EXPECT_EQ(p.prompter.testiMessaggi(),
              QStringList{"Il file <" + file(QStringLiteral("Schedine.pdf")) +
                          "> è stato salvato, ma il sistema non conferma di averlo registrato su disco: dopo "
                          "un'interruzione di corrente potrebbe ricomparire il file precedente."});
    EXPECT_EQ(p.prompter.domande().last().titolo, QStringLiteral("Attenzione!"));
    EXPECT_TRUE(contenuto(file(QStringLiteral("Schedine.pdf"))).startsWith("%PDF"));
}

TEST_F(StampantePdf, NoFileNameOrNoToReplacingMeansNoJob)
{
    EXPECT_FALSE(lavoro.SKIniziaStampa(vp, record));
    EXPECT_FALSE(lavoro.inCorso());

    const QString vecchio = file(QStringLiteral("Vecchio.pdf"));
    QFile f(vecchio);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("vecchio");
    f.close();
    p.prompter.rispondiFile(vecchio);
    p.prompter.rispondiMessaggio(Prompter::No);
    EXPECT_FALSE(lavoro.SKIniziaStampa(vp, record));
    EXPECT_EQ(p.prompter.testiMessaggi(),
              QStringList{QStringLiteral("Sostituire il file <") + vecchio + "> ?"});
    EXPECT_EQ(contenuto(vecchio), QByteArray("vecchio"));
}

TEST_F(StampantePdf, ACancelledOrFailedJobLeavesTheOldFileAsItWas)
{
    const QString vecchio = file(QStringLiteral("Vecchio.pdf"));
    QFile f(vecchio);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("vecchio");
    f.close();
    p.prompter.rispondiFile(vecchio);
    p.prompter.rispondiMessaggio(Prompter::Si);
    ASSERT_TRUE(lavoro.SKIniziaStampa(vp, record));
    lavoro.SKStampaSchedina(SKMatriceTaratura(1), testoTaratura());
    lavoro.SKStampaSchedina(SKMatriceTaratura(1), testoTaratura());
    lavoro.annulla();
    EXPECT_EQ(contenuto(vecchio), QByteArray("vecchio"));

    p.prompter.rispondiFile(file(QStringLiteral("manca/dentro.pdf")));
    VPDocumento altro;
    try {
        lavoro.SKIniziaStampa(altro, record);
        ADD_FAILURE() << "an unwritable file was not reported";
    } catch (const ErroreNumerato &e) {
        EXPECT_EQ(e.descrizione(),
                  QStringLiteral("Impossibile scrivere il file <%1>.\r\n\r\nLa cartella non esiste.")
                      .arg(file(QStringLiteral("manca/dentro.pdf"))));
    }
}

// A job for no printer in particular, on a printing system without printers, says why.
TEST_F(StampantePdf, WithoutAnyPrinterAJobSaysWhy)
{
    record.Device.clear();
    AVVIA_SISTEMA_STAMPA(cups);
    VPDocumento documento;
    StampanteSchedine uscita;
    LavoroSchedine l(uscita);
    try {
        l.SKIniziaStampa(documento, record);
        ADD_FAILURE() << "no printer was not reported";
    } catch (const ErroreNumerato &e) {
        EXPECT_EQ(e.descrizione(), QStringLiteral("Nessuna stampante installata."));
    }
}

// With nobody at the printing system, a job for the record's printer, or for the default one where
// it names none, goes to a PDF file: the user is told why, then asked for the file as the PDF
// printer asks, and every slip is written there. The record keeps its printer.
TEST_F(StampantePdf, WithNobodyAtThePrintingSystemTheJobGoesToAPdfFile)
{
    for (const QString &nome : {QStringLiteral("Ufficio"), QString()}) {
        SCOPED_TRACE(nome.isEmpty() ? "no printer named" : "a printer named");
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Ufficio"), true));
        ASSERT_TRUE(cups.ferma());
        p.prompter.azzera();
        record.Device = nome;
        const QString pdf = file(nome.isEmpty() ? QStringLiteral("Predefinita.pdf") : nome + ".pdf");
        p.prompter.rispondiFile(pdf);
        VPDocumento documento;
        StampanteSchedine uscita;
        LavoroSchedine l(uscita);
        ASSERT_TRUE(l.SKIniziaStampa(documento, record, QStringLiteral("Prova")));
        for (int i = 1; i <= 2; ++i)
            l.SKStampaSchedina(SKMatriceTaratura(1),
                               QStringLiteral("Ombracolino-1,00-Prova-%1di2-Ric").arg(i));
        l.SKFineStampa();
        const auto &domande = p.prompter.domande();
        ASSERT_EQ(domande.size(), 2);
        EXPECT_EQ(domande[0].tipo, PrompterScriptato::Domanda::Messaggio);
        EXPECT_EQ(domande[0].testo,
                  QStringLiteral("Nessun sistema di stampa è in funzione su questo computer: "
                                 "le schedine vanno su file PDF."));
        EXPECT_EQ(domande[0].titolo, QStringLiteral("Attenzione!"));
        EXPECT_EQ(domande[1].tipo, PrompterScriptato::Domanda::SalvaFile);
        EXPECT_EQ(domande[1].titolo, QStringLiteral("Salva le schedine in un file PDF"));
        EXPECT_EQ(domande[1].testo, file(QStringLiteral("Prova.pdf")));
        EXPECT_EQ(uscita.filePdf(), pdf);
        const QString testo = testoPdf(pdf);
        for (int i = 1; i <= 2; ++i)
            EXPECT_TRUE(testo.contains(QStringLiteral("Ombracolino-1,00-Prova-%1di2-Ric").arg(i)))
                << testo.toStdString();
        EXPECT_EQ(testo.count(u'\f'), 2) << "one page a slip";
        EXPECT_TRUE(cups.lavori(QStringLiteral("Ufficio")).isEmpty());
    }
}

// The file cancelled, the job goes nowhere and nothing more is said than why it would have gone
// to a file.
TEST_F(StampantePdf, CancellingTheFileInPlaceOfThePrinterPrintsNothingAndSaysNothingMore)
{
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.ferma());
    record.Device = QStringLiteral("Ufficio");
    p.prompter.rispondiFile(QString());
    EXPECT_FALSE(lavoro.SKIniziaStampa(vp, record, QStringLiteral("Prova")));
    EXPECT_FALSE(lavoro.inCorso());
    lavoro.SKStampaSchedina(SKMatriceTaratura(1), testoTaratura());
    lavoro.SKFineStampa();
    EXPECT_EQ(
        p.prompter.testiMessaggi(),
        QStringList{QStringLiteral(
            "Nessun sistema di stampa è in funzione su questo computer: le schedine vanno su file PDF.")});
    EXPECT_EQ(p.prompter.domande().size(), 2);
    EXPECT_TRUE(QDir(cartella.path()).isEmpty());
}

// A printing system that answered the program's question and hangs before Qt's printer asks it in
// turn, as the slips' printer takes its printer: Qt's printer waits on it as long as the printing
// library does, and the wait cursor shows meanwhile; none is left after. Hung as a job's last slip
// hands the job over, it holds nothing: the hand-over is the program's own, told once its bound has
// passed.
TEST_F(StampantePdf, TheWaitCursorShowsWhileQtsPrinterWaitsOnTheSystem)
{
    const QString ufficio = QStringLiteral("Ufficio");
    for (const bool consegna : {false, true}) {
        SCOPED_TRACE(consegna ? "the job's hand-over" : "the printer taken");
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCoda(ufficio, true));
        record.Device = ufficio;
        std::optional<CursoreTrattenuto> trattenuto;
        const auto trattieni = [&] {
            trattenuto.emplace([&cups] { return cups.blocca(); }, [&cups] { return cups.ripartiDaBlocco(); });
        };
        VPDocumento documento;
        StampanteSchedine uscita;
        QString motivo;
        if (consegna) {
            LavoroSchedine l(uscita);
            ASSERT_TRUE(l.SKIniziaStampa(documento, record, QStringLiteral("Prova")));
            l.SKStampaSchedina(SKMatriceTaratura(1), testoTaratura());
            trattieni();
            try {
                l.SKFineStampa();
            } catch (const ErroreNumerato &e) {
                motivo = e.descrizione();
            }
        } else {
            // Qt's printer takes the printer right after the program's question is answered.
            VPApplicaImpostazioniSK(documento, record);
            VPInterrogazioneStampa::dimenticaRisposte();
            VPInterrogazioneStampa::allaPrimaRisposta(trattieni);
            ASSERT_TRUE(uscita.apri(documento, QStringLiteral("Prova")));
            uscita.annulla();
        }
        ASSERT_TRUE(trattenuto.has_value()) << "the system was never held";
        trattenuto->fine();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty());
        if (consegna) {
            EXPECT_FALSE(trattenuto->trattenuto()) << "the hand-over held the window thread";
            EXPECT_TRUE(
                motivo.startsWith(QStringLiteral("Il sistema di stampa non risponde: la stampa per la "
                                                 "stampante <Ufficio> non è stata consegnata.")))
                << motivo.toStdString();
        } else {
            ASSERT_TRUE(trattenuto->trattenuto()) << "Qt's printer never waited on the system";
            EXPECT_EQ(trattenuto->cursore(), Qt::WaitCursor);
            EXPECT_TRUE(trattenuto->rilasciato());
        }
    }
}

// The slips on a printer that prints grey only are drawn grey, as Qt's printer drew them for it, and
// their job says so: the record's red marks and texts print grey. On a colour printer they keep their
// colours.
TEST_F(StampantePdf, SlipsOnAPrinterThatPrintsGreyAreDrawnGreyAndTheirJobSaysSo)
{
    const QString coda = QStringLiteral("Schedine");
    for (const bool grigia : {true, false}) {
        SCOPED_TRACE(grigia ? "a printer that prints grey" : "a colour printer");
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(grigia ? cups.aggiungiCodaInGrigio(coda, true) : cups.aggiungiCoda(coda, true));
        record.Device = coda;
        // Red in the record's red-low order.
        record.BrushColor = 0x0000FF;
        record.PenColor = 0x0000C0;
        record.SDescrizione.FontColor = 0x0000C0;
        VPDocumento documento;
        StampanteSchedine uscita;
        LavoroSchedine l(uscita);
        ASSERT_TRUE(l.SKIniziaStampa(documento, record, QStringLiteral("Prova")));
        l.SKStampaSchedina(SKMatriceTaratura(1), testoTaratura());
        l.SKFineStampa();
        EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty())
            << p.prompter.testiMessaggi().join('\n').toStdString();
        ASSERT_TRUE(cups.attendiStampati(coda));
        const auto lavori = cups.lavori(coda);
        ASSERT_EQ(lavori.size(), 1);
        EXPECT_EQ(cups.attributo(lavori[0].id, "print-color-mode"),
                  grigia ? QStringLiteral("monochrome") : QStringLiteral("color"));
        const QList<QImage> pagine = paginePdfDisegnate(cups.documento(coda));
        ASSERT_EQ(pagine.size(), 1);
        if (grigia)
            EXPECT_EQ(pixelColorati(pagine), 0);
        else
            EXPECT_GT(pixelColorati(pagine), 100);
    }
}
