#include "SchedineProva.h"

#include "core/ErroreNumerato.h"
#include "core/PrompterScriptato.h"
#include "print/document/VPStampanti.h"
#include "print/slips/LavoroSchedine.h"
#include "print/slips/StampanteSchedine.h"
#include "print/slips/TestiSchedine.h"
#include "print/slips/mkzFunzioniStampaSchedineCorvalindo.h"
#include "support/ChiamateRegistrate.h"
#include "support/SistemaStampaProva.h"
#include "support/TestoPdf.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

// A job for no printer in particular, where there is none, says why: a printing system with no
// printer, or none there at all.
TEST_F(StampantePdf, WithoutAnyPrinterAJobSaysWhy)
{
    record.Device.clear();
    for (const bool fermato : {false, true}) {
        SCOPED_TRACE(fermato ? "system stopped" : "system without printers");
        AVVIA_SISTEMA_STAMPA(cups);
        if (fermato) {
            ASSERT_TRUE(cups.ferma());
        }
        VPDocumento documento;
        StampanteSchedine uscita;
        LavoroSchedine l(uscita);
        try {
            l.SKIniziaStampa(documento, record);
            ADD_FAILURE() << "no printer was not reported";
        } catch (const ErroreNumerato &e) {
            EXPECT_EQ(e.descrizione(),
                      fermato ? QStringLiteral("Nessun sistema di stampa è in funzione su questo computer.")
                              : QStringLiteral("Nessuna stampante installata."));
        }
    }
}
