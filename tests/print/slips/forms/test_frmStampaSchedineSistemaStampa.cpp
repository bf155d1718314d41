#include "AzioneModale.h"
#include "SchedineProva.h"
#include "support/LimiteSistemaStampa.h"
#include "support/SceltaNellElenco.h"
#include "support/SchedinaPdf.h"
#include "support/SistemaStampaMuto.h"
#include "support/SistemaStampaProva.h"
#include "support/SistemaStampaSpezzato.h"
#include "support/TestoPdf.h"

#include "core/ErroreNumerato.h"
#include "core/Globali.h"
#include "core/Impostazioni.h"
#include "core/PrompterScriptato.h"
#include "core/avvio/ServiziAvvio.h"
#include "core/mkzFunzioniRegistro.h"
#include "print/document/VPDocumento.h"
#include "print/document/VPInterrogazioneStampa.h"
#include "print/document/VPSistemaStampa.h"
#include "print/slips/LavoroSchedine.h"
#include "print/slips/StampaColonneSuSchedine.h"
#include "print/slips/StampanteSchedine.h"
#include "print/slips/forms/AvanzamentoSchedine.h"
#include "print/slips/forms/frmStampaSchedine.h"
#include "print/slips/mkzFunzioniStampaSchedineCorvalindo.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPageSize>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

// The slips print through a real printing system, a cupsd of the test's own with the queue
// "Ufficio": the printer chosen in the slips' window is where they go, and a job the system does
// not take is told with the slips' own message.

namespace {

constexpr int Colonne = 5;
const QString Ufficio = QStringLiteral("Ufficio");

// A file of five columns printed one a slip, as the main window prints it: the slips' window,
// where the user picks the printer and presses Stampa, then the job.
struct StampaSchedine
{
    QTemporaryDir cartella;
    QString file = cartella.filePath(QStringLiteral("Prova.Cvc"));
    QString pdf = cartella.filePath(QStringLiteral("Schedine.pdf"));
    PrompterScriptatoInstallato prompter;
    std::vector<Colonna> colonne;
    QStringList stampanti;    // what the window's printer list offered
    QString mostrata, avviso; // the printer it showed first, and the line under it
    bool restaAperta = false; // whether the window stayed after Stampa, its job failed

    StampaSchedine()
    {
        schedinaPrimoAvvio();
        gCedolaRiepilogativa = 0;
        gPathDefaultColonne = cartella.path();
        for (int k = 1; k <= Colonne; ++k)
            colonne.push_back(colonnaProva(k));
        scriviColonne(file, colonne);
        prompter.prompter.rispondiFile(pdf);
    }

    void esegui(const QString &stampante)
    {
        frmStampaSchedine dialogo;
        StampanteSchedine uscita;
        AvanzamentoSchedine avanzamento(nullptr);
        AzioneModale a(
            [&](QDialog &d) {
                auto *elenco = figlio<QComboBox>(d, "cboSKStampante");
                for (int i = 0; i < elenco->count(); ++i)
                    stampanti.append(elenco->itemText(i));
                mostrata = elenco->currentText();
                auto *riga = figlio<QLabel>(d, "lblSKStampante");
                avviso = riga->isVisible() ? riga->text() : QString();
                scegliNellElenco(*elenco, stampante);
                QTest::mouseClick(figlio<QPushButton>(d, "cmdStampa"), Qt::LeftButton);
                restaAperta = d.isVisible();
                if (restaAperta)
                    QTest::mouseClick(figlio<QPushButton>(d, "cmdCancel"), Qt::LeftButton);
            },
            nullptr, "frmStampaSchedine");
        StampaColonneSuSchedine(file, QStringLiteral("Prova"), dialogo, uscita, avanzamento);
    }

    // The slips' pages and their marks, one column a slip, then the summary coupon.
    void expectSchedine(const QString &documento) const
    {
        ASSERT_EQ(paginePdf(documento), Colonne + 1);
        const ImpostazioniVPSK &record = gImpostazioniSK[std::size_t(SchedinaPredefinita())];
        for (int p = 1; p <= Colonne; ++p)
            EXPECT_EQ(caselleMarcatePdf(documento, p, record),
                      caselleGiocata(colonne[std::size_t(p) - 1], 0, 1, 0))
                << "page " << p;
        EXPECT_TRUE(testoPdf(documento).contains(QStringLiteral("RIEPILOGO SISTEMA: Prova")));
    }
};

} // namespace

// The window offers the system's printer beside the PDF output. The PDF output asks for the file
// and writes it, sending no job; the printer takes every slip as one job with the slips' name.
TEST(frmStampaSchedineSistemaStampa, TheSlipsGoWhereTheWindowSays)
{
    {
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCoda(Ufficio, true));
        StampaSchedine s;
        s.esegui(QStringLiteral("Stampa su file PDF"));
        EXPECT_EQ(s.stampanti, (QStringList{Ufficio, QStringLiteral("Stampa su file PDF")}));
        EXPECT_TRUE(s.prompter.prompter.testiMessaggi().isEmpty());
        s.expectSchedine(s.pdf);
        EXPECT_TRUE(cups.lavori(Ufficio).isEmpty());
    }
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(Ufficio));
    StampaSchedine s;
    s.esegui(Ufficio);
    EXPECT_TRUE(s.prompter.prompter.testiMessaggi().isEmpty());
    EXPECT_FALSE(QFile::exists(s.pdf));
    ASSERT_TRUE(cups.attendiStampati(Ufficio));
    const auto lavori = cups.lavori(Ufficio);
    ASSERT_EQ(lavori.size(), 1);
    EXPECT_EQ(lavori[0].titolo, QStringLiteral("Schedine Corvalindo"));
    EXPECT_EQ(lavori[0].stato, SistemaStampaProva::Completato);
    s.expectSchedine(cups.documento(Ufficio));
}

// A queue that refuses jobs: the slips' message with the system's reason, no job, and the window
// still open for another printer. A paused queue keeps the job, which is no error, and prints it
// once resumed.
TEST(frmStampaSchedineSistemaStampa, ARefusedJobIsToldAndAPausedQueueKeepsIt)
{
    {
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCoda(Ufficio, true));
        ASSERT_TRUE(cups.rifiuta(Ufficio));
        StampaSchedine s;
        s.esegui(Ufficio);
        EXPECT_EQ(s.prompter.prompter.testiMessaggi(),
                  QStringList{QStringLiteral("Impossibile stampare le schedine!\r\n\r\n"
                                             "La stampante <Ufficio> non accetta stampe.")});
        EXPECT_TRUE(cups.lavori(Ufficio).isEmpty());
        EXPECT_TRUE(s.restaAperta);
    }
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(Ufficio, true));
    ASSERT_TRUE(cups.sospendi(Ufficio));
    StampaSchedine s;
    s.esegui(Ufficio);
    EXPECT_TRUE(s.prompter.prompter.testiMessaggi().isEmpty());
    EXPECT_FALSE(s.restaAperta);
    auto lavori = cups.lavori(Ufficio);
    ASSERT_EQ(lavori.size(), 1);
    EXPECT_EQ(lavori[0].stato, SistemaStampaProva::InAttesa);
    ASSERT_TRUE(cups.riprendi(Ufficio));
    ASSERT_TRUE(cups.attendiStampati(Ufficio));
    s.expectSchedine(cups.documento(Ufficio));
}

// A job whose document the printing system holds past the program's bound, answering every question about
// the job meanwhile, and then never gets, its link broken: the slips' message says what became of the
// job, named by its printer, which the program has cancelled by its number rather than left waiting in the
// queue, and the window stays open for another try.
TEST(frmStampaSchedineSistemaStampa, ADocumentHeldAndThenLostIsToldWithWhatBecameOfItsJob)
{
    using namespace std::chrono_literals;
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(Ufficio, true));
    SistemaStampaSpezzato lento(cups.indirizzo(), 15s, SistemaStampaSpezzato::Pausa::SulDocumento);
    ASSERT_TRUE(lento.inAscolto()) << lento.motivo().toStdString();
    StampaSchedine s;
    {
        // A system that is slow to answer is not one that holds the hand-over: the program's own bound.
        const LimiteDomandeStampa limite(VPInterrogazioneStampa::Limite);
        s.esegui(Ufficio);
    }
    EXPECT_EQ(
        s.prompter.prompter.testiMessaggi(),
        QStringList{QStringLiteral("Impossibile stampare le schedine!\r\n\r\nIl documento non è arrivato "
                                   "al sistema di stampa. La stampa per la stampante <Ufficio> è rimasta "
                                   "senza documento ed è stata annullata.")});
    EXPECT_TRUE(s.restaAperta);
    lento.trattieni(false);
    QList<SistemaStampaProva::Lavoro> lavori;
    EXPECT_TRUE(cups.attendiAnnullati(Ufficio, {}, &lavori)) << "an empty job is left in the queue";
    EXPECT_EQ(lavori.size(), 1);
    EXPECT_FALSE(QFile::exists(cups.documento(Ufficio)));
}

// On a printer whose driver cannot print near the paper's edges, as nearly every real one, the
// slips arrive as the PDF output shows them: landscape A4 pages, every mark in its box and every
// word of the summary where the PDF output puts it.
TEST(frmStampaSchedineSistemaStampa, APrinterWithMarginsGetsTheSlipsWholeAndLandscape)
{
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCodaConMargini(Ufficio, true));
    StampaSchedine s;
    s.esegui(QStringLiteral("Stampa su file PDF"));
    s.esegui(Ufficio);
    EXPECT_TRUE(s.prompter.prompter.testiMessaggi().isEmpty());
    ASSERT_TRUE(cups.attendiStampati(Ufficio));
    const QString stampato = cups.documento(Ufficio);
    s.expectSchedine(stampato);
    const QList<PaginaPdf> pagine = disposizionePdf(stampato);
    EXPECT_EQ(pagine.size(), Colonne + 1);
    for (const PaginaPdf &p : pagine) {
        EXPECT_NEAR(p.formato.width(), 842, 0.5);
        EXPECT_NEAR(p.formato.height(), 595, 0.5);
    }
    const QString riepilogo = testoPdf(stampato);
    for (const char *testo : {"RIEPILOGO SISTEMA: Prova", "Numero schedine", "Costo sistema"})
        EXPECT_TRUE(riepilogo.contains(QLatin1String(testo))) << testo;
    expectDispostoComeIlPdf(stampato, s.pdf);
}

// A paper the slips' printer does not have is told before anything is printed: the printer would
// print on the paper it has, cutting every slip.
TEST(frmStampaSchedineSistemaStampa, APaperThePrinterLacksIsToldBeforePrinting)
{
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCodaConMargini(Ufficio, true));
    ASSERT_TRUE(VPSistemaStampa::risponde());
    VPDocumento vp;
    ASSERT_TRUE(vp.setDevice(Ufficio));
    ASSERT_TRUE(vp.setPaperSize(QPageSize::A3));
    vp.setOrientation(VP::Orizzontale);
    StampanteSchedine uscita;
    try {
        uscita.apri(vp, QStringLiteral("Schedine"));
        ADD_FAILURE() << "the job was opened";
    } catch (const ErroreNumerato &e) {
        EXPECT_EQ(e.descrizione(),
                  QStringLiteral(
                      "La stampante <Ufficio> non può stampare su carta A3 in orientamento orizzontale."));
    }
    EXPECT_TRUE(cups.lavori(Ufficio).isEmpty());
}

// The printer the slips' settings remember is out of reach: a printing system that stopped, one
// that hangs and one that takes the connection and answers nothing are told as the system's, within
// the bound. The window opens within it too, still showing the remembered printer and saying that
// the system does not answer; Stampa says the slips go to a PDF file instead, asks for it and writes
// every slip there, the settings keeping their printer. Once the hung system runs again, the slips
// print on it in the same run.
TEST(frmStampaSchedineSistemaStampa, ASystemOutOfReachIsToldWithinTheBound)
{
    using namespace std::chrono_literals;
    const QString nonRisponde = QStringLiteral("Il sistema di stampa non risponde.");
    const QString nessuno = QStringLiteral("Nessun sistema di stampa è in funzione su questo computer.");
    enum class Modo { Fermato, Bloccato, Muto };
    for (const auto &[nome, modo] : {std::pair{"stopped", Modo::Fermato}, std::pair{"hung", Modo::Bloccato},
                                     std::pair{"silent", Modo::Muto}}) {
        SCOPED_TRACE(nome);
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCoda(Ufficio, true));
        StampaSchedine s;
        gImpostazioniSK[std::size_t(SchedinaPredefinita())].Device = Ufficio;
        std::optional<SistemaStampaMuto> muto;
        if (modo == Modo::Fermato) {
            ASSERT_TRUE(cups.ferma());
        } else if (modo == Modo::Bloccato) {
            ASSERT_TRUE(cups.blocca());
        } else {
            muto.emplace();
            ASSERT_TRUE(muto->inAscolto()) << muto->motivo().toStdString();
        }
        // The wait ends as the program tells why the slips go to a file: the file it then writes is
        // the machine's work, not the printing system's.
        QElapsedTimer tempo;
        qint64 detto = -1;
        s.prompter.prompter.allaDomanda([&](const PrompterScriptato::Domanda &) {
            if (detto < 0)
                detto = tempo.elapsed();
        });
        tempo.start();
        s.esegui(Ufficio);
        s.prompter.prompter.allaDomanda({});
        // The window asks as it opens, and the job as it starts: a system that takes the connection
        // waits the bound out twice; one that stopped is told far below the minute and more the
        // printing library waits.
        if (modo == Modo::Fermato) {
            EXPECT_LT(detto, 30000);
        } else {
            EXPECT_TRUE(alLimiteDelSistemaStampa(detto, 2));
        }
        EXPECT_EQ(s.stampanti, (QStringList{Ufficio, QStringLiteral("Stampa su file PDF")}));
        EXPECT_EQ(s.mostrata, Ufficio);
        // A scheduler that stopped leaves nobody there; one that hangs or is silent does not answer.
        const QString perche = modo == Modo::Fermato ? nessuno : nonRisponde;
        EXPECT_EQ(s.avviso, perche);
        const QString suFile =
            modo == Modo::Fermato
                ? QStringLiteral("Nessun sistema di stampa è in funzione su questo computer: le schedine "
                                 "vanno su file PDF.")
                : QStringLiteral("Il sistema di stampa non risponde: le schedine vanno su file PDF.");
        EXPECT_EQ(s.prompter.prompter.testiMessaggi(), QStringList{suFile});
        EXPECT_EQ(s.prompter.prompter.domande().value(1).tipo, PrompterScriptato::Domanda::SalvaFile);
        s.expectSchedine(s.pdf);
        EXPECT_EQ(gImpostazioniSK[std::size_t(SchedinaPredefinita())].Device, Ufficio);
        EXPECT_EQ(gImpostazioneSKAttiva.Device, Ufficio);
        if (modo != Modo::Bloccato)
            continue;
        ASSERT_TRUE(cups.ripartiDaBlocco());
        StampaSchedine dopo;
        dopo.esegui(Ufficio);
        EXPECT_TRUE(dopo.prompter.prompter.testiMessaggi().isEmpty());
        EXPECT_EQ(dopo.avviso, QString());
        ASSERT_TRUE(cups.attendiStampati(Ufficio));
        dopo.expectSchedine(cups.documento(Ufficio));
    }
}

// The window's printer box shows the remembered printer where the system has it, else the
// system's default printer, else the PDF output, and says why where it is not the remembered one.
TEST(frmStampaSchedineSistemaStampa, ThePrinterBoxShowsTheRememberedPrinterOrTheDefaultAndSaysWhy)
{
    const QString pdf = QStringLiteral("Stampa su file PDF");
    const struct
    {
        const char *caso;
        QString ricordata;
        bool predefinita; // "Ufficio" is the system's default printer
        QString mostrata, avviso;
    } casi[] = {
        {"remembered and installed", Ufficio, true, Ufficio, QString()},
        {"remembered, gone", QStringLiteral("Assente"), true, Ufficio,
         QStringLiteral(
             "La stampante <Assente> non è installata: le schedine vanno sulla stampante predefinita.")},
        {"gone, no default", QStringLiteral("Assente"), false, pdf,
         QStringLiteral("La stampante <Assente> non è installata e non c'è una stampante predefinita: le "
                        "schedine vanno su file PDF.")},
        {"none, no default", QString(), false, pdf,
         QStringLiteral("Non c'è una stampante predefinita: le schedine vanno su file PDF.")},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCoda(Ufficio, c.predefinita));
        StampaSchedine s;
        gImpostazioniSK[std::size_t(SchedinaPredefinita())].Device = c.ricordata;
        s.esegui(pdf);
        EXPECT_EQ(s.mostrata, c.mostrata);
        EXPECT_EQ(s.avviso, c.avviso);
        s.expectSchedine(s.pdf);
    }
}

// The printing system's printers change after the start: the printer the record names, or the
// default one it printed on naming none, is removed and another made the default one. The window
// shows that one, and Stampa sends the slips there; printed or cancelled without a pick, the record
// still names what it named, or none, at the exit.
TEST(frmStampaSchedineSistemaStampa, APrinterListChangedSinceTheStartLeavesTheStoredPrinterAsItWas)
{
    const QString secondo = QStringLiteral("Secondo");
    const QString nonInstallata = QStringLiteral(
        "La stampante <Ufficio> non è installata: le schedine vanno sulla stampante predefinita.");
    const struct
    {
        const char *nome;
        QString memorizzata;
        bool stampa;
        QString avviso;
    } casi[] = {
        {"named, printed", Ufficio, true, nonInstallata},
        {"named, cancelled", Ufficio, false, nonInstallata},
        {"none named, printed", QString(), true, QString()},
        {"none named, cancelled", QString(), false, QString()},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCoda(Ufficio, true));
        StampaSchedine s;
        ASSERT_EQ(SchedinaPredefinita(), 1);
        // The start: the system answered, its default printer taking the place of none named for the
        // session.
        ASSERT_TRUE(VPInterrogazioneStampa::interroga());
        gImpostazioniSK[0].Device = Ufficio;
        gImpostazioniSK[1].Device = c.memorizzata;
        ConvalidaStampantiImpostazioni();
        ASSERT_EQ(gImpostazioniSK[1].Device, Ufficio);
        ASSERT_TRUE(cups.rimuovi(Ufficio));
        ASSERT_TRUE(cups.aggiungiCoda(secondo, true));

        frmStampaSchedine dialogo;
        StampanteSchedine uscita;
        AvanzamentoSchedine avanzamento(nullptr);
        {
            AzioneModale a([&](QDialog &d) {
                s.mostrata = figlio<QComboBox>(d, "cboSKStampante")->currentText();
                auto *riga = figlio<QLabel>(d, "lblSKStampante");
                s.avviso = riga->isVisible() ? riga->text() : QString();
                QTest::mouseClick(figlio<QPushButton>(d, c.stampa ? "cmdStampa" : "cmdCancel"),
                                  Qt::LeftButton);
            });
            StampaColonneSuSchedine(s.file, QStringLiteral("Prova"), dialogo, uscita, avanzamento);
        }
        EXPECT_EQ(s.mostrata, secondo);
        EXPECT_EQ(s.avviso, c.avviso);
        EXPECT_TRUE(s.prompter.prompter.testiMessaggi().isEmpty())
            << s.prompter.prompter.testiMessaggi().join('|').toStdString();
        if (c.stampa) {
            ASSERT_TRUE(cups.attendiStampati(secondo));
            EXPECT_EQ(cups.lavori(secondo).size(), 1);
        }
        SalvaImpostazioni();
        QString scritta;
        mkzRegistroLeggiStringa(gChiaveRegistro, QStringLiteral("VPSK.Device1"), scritta,
                                QStringLiteral("(nothing written)"));
        EXPECT_EQ(scritta, c.memorizzata);
    }
}

// A job for a printer the system says it has not names it, and prints nothing.
TEST(frmStampaSchedineSistemaStampa, AJobForAPrinterTheSystemLacksNamesIt)
{
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(Ufficio, true));
    ImpostazioniVPSK record = gImpostazioniSK[std::size_t(SchedinaPredefinita())];
    record.Device = QStringLiteral("Assente");
    VPDocumento vp;
    StampanteSchedine uscita;
    LavoroSchedine lavoro(uscita);
    try {
        lavoro.SKIniziaStampa(vp, record);
        ADD_FAILURE() << "the job was opened";
    } catch (const ErroreNumerato &e) {
        EXPECT_EQ(e.descrizione(), QStringLiteral("La stampante <Assente> non è installata."));
    }
    EXPECT_TRUE(cups.lavori(Ufficio).isEmpty());
}
