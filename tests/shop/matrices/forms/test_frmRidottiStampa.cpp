#include "AzioneModale.h"
#include "LibreriaProva.h"
#include "SchedineProva.h"

#include "core/PrompterScriptato.h"
#include "print/document/VPStampanti.h"
#include "shop/matrices/FileRidotto.h"
#include "shop/matrices/SviluppoRidotto.h"
#include "shop/matrices/clsMatrici.h"
#include "shop/matrices/clsSistemaRid.h"
#include "shop/matrices/forms/frmRidottiStampa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace {

const QString Errore = QStringLiteral("Impossibile stampare le schedine!");

// A single-play system of 13 numbers, one of them fixed, developed on a matrix of three rows:
// three slips of one column each, with the subscription and the Numerone marked.
class MenuStampa : public testing::Test
{
protected:
    MenuStampa()
    {
        schedinaPrimoAvvio();
        gImpostazioniSK[1].Predefinito = true;
        gCostoColonna = 1;
        gValuta = QStringLiteral("Euro");
        gValutaAbbreviata = QStringLiteral("€");
        gValutaDecimali = 2;
        gDatiPersonali = {QString(), QStringLiteral("Ricevitoria Bianchi"), QStringLiteral("Via Roma 1"),
                          QStringLiteral("Tel. 0123")};
        gDatiPersonaliAbbreviati = QStringLiteral("Bianchi");
        gRecenti = {};
        scriviIndiceProva(matrici.path(), MatriceDistribuita, {recordProva(1, 9, 9, 8, 1, 12, 0, {}, 3)});
        scriviMatriceProva(
            matrici.path(), MatriceDistribuita, 1,
            {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {2, 3, 4, 5, 6, 7, 8, 9, 10}, {3, 4, 5, 6, 7, 8, 9, 10, 11}});
        vista.Init(matrici.path(), 10, 14, 20, 10, 3, 3);
        vista.SettaNumeri(13, 1);
        for (int n = 1; n <= 12; ++n)
            sistema.setPronostico(n, 1);
        sistema.setPronostico(15, 2);
        sistema.setTempRiga(1);
        sistema.setNomeSistema(QStringLiteral("Ricevitoria12"));
        sistema.setPercorsoSistema(sistemi.path());
        sistema.setQuote(2);
        sistema.setCostoQuota(1.5f);
        sistema.setCostoSistema(3);
        EXPECT_EQ(SviluppaRidotto(sistema, vista, {1, 2, 4}), "");
    }

    // Opens the menu with the slip jobs recorded (unless stampante) and acts on it.
    void apri(const std::function<void(QDialog &)> &azione, bool stampante = false)
    {
        AzioneModale a(azione);
        frmRidottiStampa menu;
        if (!stampante)
            menu.impostaUscitaSchedine(&uscita);
        menu.RunMe(sistema, vista);
    }
    static void premi(QDialog &d, const char *pulsante)
    {
        QTest::mouseClick(figlio<QPushButton>(d, pulsante), Qt::LeftButton);
    }
    QString nelSistema(const QString &nome) const { return QDir(sistemi.path()).filePath(nome); }

    QTemporaryDir matrici;
    QTemporaryDir sistemi;
    PrompterScriptatoInstallato p;
    clsMatrici vista;
    clsSistemaRid sistema;
    UscitaRegistrata uscita;
};

QString slip(int i)
{
    return QStringLiteral("Ombracolino-1,00-Ricevitori-%1di3-Bianchi").arg(i);
}

} // namespace

TEST_F(MenuStampa, EnterSavesColumnsAndSystemNextToEachOtherAndPrintsEverySlipAndOneCoupon)
{
    apri([&](QDialog &d) {
        QTest::keyClick(figlio<QLineEdit>(d, "txtQuote"), Qt::Key_Return);
        premi(d, "cmdEsci");
    });

    EXPECT_TRUE(p.prompter.domande().isEmpty()) << "nothing asked";
    EXPECT_EQ(contenutoFile(nelSistema("Ricevitoria12.CVC")), contenutoFile(sistema.TempFile()));
    clsSistemaRid letto;
    ASSERT_EQ(leggiFileRidotto(letto, nelSistema("Ricevitoria12.CVR")), EsitoFileRidotto::Letto);
    EXPECT_EQ(letto.Pronostico(15), 2);
    EXPECT_EQ(letto.CostoQuota(), 1.5f);
    EXPECT_EQ(gRecenti[0], nelSistema("Ricevitoria12.CVR"));

    EXPECT_EQ(uscita.aperture, 1);
    EXPECT_EQ(uscita.chiusure, 1);
    EXPECT_EQ(uscita.nomeLavoro, "Ricevitoria12");
    ASSERT_EQ(uscita.testi.size(), 4);
    EXPECT_EQ(uscita.primeRighe().mid(0, 3), (QStringList{slip(1), slip(2), slip(3)}));
    const QString cedola = uscita.testi[3].join(u' ').simplified();
    EXPECT_TRUE(cedola.contains("SISTEMA: Ricevitoria12")) << cedola.toStdString();
    EXPECT_TRUE(cedola.contains("Ridotto di 13 numeri in DECINE con 1 FISSA (numero: 15)"))
        << cedola.toStdString();
    EXPECT_TRUE(cedola.contains("2 QUOTE da 1,50 Euro")) << cedola.toStdString();
}

// The slip print dialog decides what is printed; what it changes in the slip record stays.
TEST_F(MenuStampa, SchedineFollowsTheChoiceOfTheSlipDialog)
{
    struct Caso
    {
        const char *nome;
        std::function<void(QDialog &)> scelta;
        QStringList pagine;
        int cedole;
    };
    const auto parziale = [](const QString &elenco) {
        return [elenco](QDialog &s) {
            QTest::keyClicks(figlio<QLineEdit>(s, "txtSchedine"), elenco);
            premi(s, "cmdStampa");
        };
    };
    const std::vector<Caso> casi{
        {"every slip and one coupon",
         [](QDialog &s) { premi(s, "cmdStampa"); },
         {slip(1), slip(2), slip(3)},
         1},
        {"a list, no coupon", parziale(QStringLiteral("1,3")), {slip(1), slip(3)}, 0},
        {"a range", parziale(QStringLiteral("2-3")), {slip(2), slip(3)}, 0},
        {"coupons only",
         [this](QDialog &s) {
             p.prompter.rispondiTesto(QStringLiteral("2"));
             premi(s, "cmdCedole");
         },
         {},
         2},
        {"cancelled", [](QDialog &s) { premi(s, "cmdCancel"); }, {}, 0},
    };
    for (const Caso &c : casi) {
        uscita = {};
        std::unique_ptr<AzioneModale> dialogo;
        apri([&](QDialog &d) {
            dialogo = std::make_unique<AzioneModale>(c.scelta, &d);
            premi(d, "cmdSchedine");
            premi(d, "cmdEsci");
        });
        dialogo.reset();
        const QStringList stampate = uscita.primeRighe();
        EXPECT_EQ(stampate.mid(0, c.pagine.size()), c.pagine) << c.nome;
        EXPECT_EQ(stampate.size(), c.pagine.size() + c.cedole) << c.nome;
        for (int k = int(c.pagine.size()); k < stampate.size(); ++k)
            EXPECT_TRUE(uscita.testi[k].join(u'\n').contains("SISTEMA: Ricevitoria12")) << c.nome;
    }
    EXPECT_FALSE(QFileInfo::exists(nelSistema("Ricevitoria12.CVC"))) << "only Salva && Stampa saves";

    // The bank style prints the price in its own block; the margin typed stays in the slip type.
    uscita = {};
    std::unique_ptr<AzioneModale> dialogo;
    apri([&](QDialog &d) {
        dialogo = std::make_unique<AzioneModale>(
            [](QDialog &s) {
                QTest::mouseClick(figlio<QCheckBox>(s, "chkBanco"), Qt::LeftButton);
                auto *margine = figlio<QLineEdit>(s, "txtSKMargineAlto");
                margine->selectAll();
                QTest::keyClicks(margine, "1500");
                QTest::keyClicks(figlio<QLineEdit>(s, "txtSchedine"), "2");
                premi(s, "cmdStampa");
            },
            &d);
        premi(d, "cmdSchedine");
        premi(d, "cmdEsci");
    });
    dialogo.reset();
    ASSERT_EQ(uscita.testi.size(), 1);
    EXPECT_TRUE(uscita.testi[0].contains(slip(2))) << uscita.testi[0].join('|').toStdString();
    EXPECT_TRUE(uscita.testi[0].contains("1,00")) << uscita.testi[0].join('|').toStdString();
    EXPECT_EQ(gImpostazioniSK[1].MargineAlto, 1500);
    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty());
}

// Salva sistema onto a file the user then declines to replace leaves the system its name and folder:
// Enter in the shares' box saves beside the system as before, and the file kept is not touched.
TEST_F(MenuStampa, ADeclinedSaveAsKeepsTheNameAndEnterLeavesTheKeptFileAlone)
{
    QTemporaryDir altrove;
    const QString tenuto = QDir(altrove.path()).filePath(QStringLiteral("Tenuto.CVR"));
    scriviFileProva(tenuto, QByteArray("da tenere"));
    p.prompter.rispondiFile(tenuto);
    p.prompter.rispondiMessaggio(Prompter::No);
    apri([&](QDialog &d) {
        premi(d, "cmdSalvaSistema");
        QTest::keyClick(figlio<QLineEdit>(d, "txtQuote"), Qt::Key_Return);
        premi(d, "cmdEsci");
    });
    EXPECT_EQ(p.prompter.testiMessaggi(), QStringList{"Sostituire il file <" + tenuto + "> ?"});
    EXPECT_EQ(sistema.NomeSistema(), QStringLiteral("Ricevitoria12"));
    EXPECT_EQ(sistema.PercorsoSistema(), sistemi.path());
    EXPECT_EQ(contenutoFile(tenuto), QByteArray("da tenere"));
    EXPECT_EQ(QDir(altrove.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Tenuto.CVR"});
    EXPECT_EQ(QDir(sistemi.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"Ricevitoria12.CVC", "Ricevitoria12.CVR"}));
}

// Salva sistema under a new name: the summary shows that name, and Enter (Salva && Stampa) then writes
// the system's file again, never a second copy beside it whose extension differs only in letter case;
// the same for its columns. A file the system already has, from an earlier Salva colonne or Salva &&
// Stampa, is the one the save dialog proposes, and Enter writes the files the system was saved to with
// no question.
TEST_F(MenuStampa, TheNameSavedUnderShowsAndEachSystemKeepsOneFile)
{
    const struct
    {
        const char *caso;
        const char *prima;   // the save made first: Salva colonne, or Enter
        QStringList scelti;  // what the save dialogs hand over
        QString proposta;    // what the dialog of Salva sistema proposes
        QStringList domande; // the questions to replace a file
        QString titolo;
        QStringList dopo; // in the systems' folder after Enter
    } casi[] = {
        {"a new name, its columns saved before by Salva colonne",
         "cmdSalvaColonne",
         {"mioRid.Cvc", "mioRid.Cvr"},
         "Ricevitoria12",
         {},
         "Sistema: mioRid",
         {"mioRid.Cvc", "mioRid.Cvr"}},
        {"the files of an earlier Salva && Stampa",
         nullptr,
         {"Ricevitoria12.CVR"},
         "Ricevitoria12.CVR",
         {"Ricevitoria12.CVR"},
         "Sistema: Ricevitoria12",
         {"Ricevitoria12.CVC", "Ricevitoria12.CVR"}},
    };
    for (const auto &c : casi) {
        for (const QString &f : QDir(sistemi.path()).entryList(QDir::Files))
            QFile::remove(nelSistema(f));
        sistema.setNomeSistema(QStringLiteral("Ricevitoria12"));
        p.prompter.azzera();
        for (const QString &f : c.scelti)
            p.prompter.rispondiFile(nelSistema(f));
        p.prompter.rispondiMessaggio(Prompter::Si); // to replace a file there
        QString titolo;
        apri([&](QDialog &d) {
            if (c.prima)
                premi(d, c.prima);
            else
                QTest::keyClick(figlio<QLineEdit>(d, "txtQuote"), Qt::Key_Return);
            premi(d, "cmdSalvaSistema");
            titolo = figlio<QGroupBox>(d, "fraRiepilogo")->title();
            QTest::keyClick(figlio<QLineEdit>(d, "txtQuote"), Qt::Key_Return);
            premi(d, "cmdEsci");
        });
        QStringList proposte, domande;
        for (const auto &d : p.prompter.domande())
            if (d.titolo == "Salva sistema")
                proposte << d.testo;
        for (const QString &f : c.domande)
            domande << "Sostituire il file <" + nelSistema(f) + "> ?";
        EXPECT_EQ(proposte, QStringList{nelSistema(c.proposta)}) << c.caso;
        EXPECT_EQ(p.prompter.testiMessaggi(), domande) << c.caso;
        EXPECT_EQ(titolo, c.titolo) << c.caso;
        EXPECT_EQ(QDir(sistemi.path()).entryList(QDir::Files, QDir::Name), c.dopo) << c.caso;
        clsSistemaRid letto;
        EXPECT_EQ(leggiFileRidotto(letto, nelSistema(c.scelti.last())), EsitoFileRidotto::Letto) << c.caso;
        EXPECT_EQ(contenutoFile(nelSistema(c.dopo.first())), contenutoFile(sistema.TempFile())) << c.caso;
    }
}

namespace {

// What Enter (Salva && Stampa) asks before it writes over the file at percorso, another system's.
QString domandaFileAltrui(const QString &percorso)
{
    return "Il file <" + percorso +
           "> appartiene a un altro sistema, non a questo.\r\n\r\nSì: sostituirlo con quello di questo "
           "sistema.\r\nNo: lasciarlo com'è; non viene salvato né stampato nulla.";
}

} // namespace

// Ridotti Immediati beside a system of the same name in its folder (both save to it): Enter (Salva &&
// Stampa) asks before it writes over a file of the name, in any letter case, that the ridotto was never
// saved to, saying it is another system's. A No keeps every file byte for byte and prints nothing.
TEST_F(MenuStampa, BesideASystemOfTheSameNameEnterAsksBeforeWritingOverItsFiles)
{
    const QByteArray altrui("le colonne di un altro sistema");
    const auto si = Prompter::Si;
    const auto no = Prompter::No;
    const struct
    {
        const char *caso;
        QStringList presenti;
        QList<Prompter::Risposta> risposte;
        bool salvato;
    } casi[] = {
        {"the columns of a system", {"Ricevitoria12.Cvc"}, {no}, false},
        {"a ridotto's file in other letters", {"Ricevitoria12.cvr"}, {no}, false},
        {"both, the second kept", {"Ricevitoria12.Cvc", "Ricevitoria12.Cvr"}, {si, no}, false},
        {"both, replaced", {"Ricevitoria12.Cvc", "Ricevitoria12.Cvr"}, {si, si}, true},
    };
    for (const auto &c : casi) {
        for (const QString &f : QDir(sistemi.path()).entryList(QDir::Files))
            QFile::remove(nelSistema(f));
        QStringList domande;
        for (const QString &f : c.presenti) {
            scriviFileProva(nelSistema(f), altrui);
            domande << domandaFileAltrui(nelSistema(f));
        }
        p.prompter.azzera();
        for (const Prompter::Risposta r : c.risposte)
            p.prompter.rispondiMessaggio(r);
        uscita = {};
        apri([&](QDialog &d) {
            QTest::keyClick(figlio<QLineEdit>(d, "txtQuote"), Qt::Key_Return);
            premi(d, "cmdEsci");
        });
        EXPECT_EQ(p.prompter.testiMessaggi(), domande) << c.caso;
        EXPECT_EQ(QDir(sistemi.path()).entryList(QDir::Files, QDir::Name), c.presenti) << c.caso;
        EXPECT_EQ(uscita.aperture, c.salvato ? 1 : 0) << c.caso;
        if (!c.salvato) {
            for (const QString &f : c.presenti)
                EXPECT_EQ(contenutoFile(nelSistema(f)), altrui) << c.caso << ' ' << f.toStdString();
            continue;
        }
        EXPECT_EQ(contenutoFile(nelSistema(c.presenti[0])), contenutoFile(sistema.TempFile())) << c.caso;
        clsSistemaRid letto;
        EXPECT_EQ(leggiFileRidotto(letto, nelSistema(c.presenti[1])), EsitoFileRidotto::Letto) << c.caso;
    }
}

// The files Enter saved, in this menu or an earlier one on the same system, and the file the system was
// read from, are its own: Enter writes them again with no question, until another program writes over
// one of them, which is then asked about.
TEST_F(MenuStampa, TheFilesTheSystemWasSavedToOrReadFromAreWrittenAgainWithoutAQuestion)
{
    const auto invio = [&] {
        apri([&](QDialog &d) {
            QTest::keyClick(figlio<QLineEdit>(d, "txtQuote"), Qt::Key_Return);
            premi(d, "cmdEsci");
        });
    };
    const QString colonne = nelSistema("Ricevitoria12.CVC");
    const QString domanda = domandaFileAltrui(colonne);
    invio();
    invio();
    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty()) << p.prompter.testiMessaggi().join('|').toStdString();
    EXPECT_EQ(uscita.aperture, 2);

    scriviFileProva(colonne, QByteArray("scritto da un altro programma"));
    p.prompter.rispondiMessaggio(Prompter::No);
    invio();
    EXPECT_EQ(p.prompter.testiMessaggi(), QStringList{domanda});
    EXPECT_EQ(contenutoFile(colonne), QByteArray("scritto da un altro programma"));

    // Read from its file, the system has that file alone of its own.
    p.prompter.azzera();
    ASSERT_EQ(leggiFileRidotto(sistema, nelSistema("Ricevitoria12.CVR")), EsitoFileRidotto::Letto);
    sistema.setTempRiga(1);
    p.prompter.rispondiMessaggio(Prompter::Si);
    invio();
    EXPECT_EQ(p.prompter.testiMessaggi(), QStringList{domanda});
    EXPECT_EQ(contenutoFile(colonne), contenutoFile(sistema.TempFile()));
    EXPECT_EQ(uscita.aperture, 3);
}

TEST_F(MenuStampa, AnUnreadableColumnFileOrAFailingPrinterIsToldAndNothingIsPrinted)
{
    uscita.paginaGuasta = 2;
    std::unique_ptr<AzioneModale> dialogo;
    apri([&](QDialog &d) {
        // The slips' window stays for another try once the printer has failed.
        dialogo = std::make_unique<AzioneModale>(
            [](QDialog &s) {
                premi(s, "cmdStampa");
                EXPECT_TRUE(s.isVisible());
                premi(s, "cmdCancel");
            },
            &d);
        premi(d, "cmdSchedine");
        premi(d, "cmdEsci");
    });
    dialogo.reset();
    EXPECT_TRUE(uscita.annullata);
    EXPECT_TRUE(uscita.testi.isEmpty());

    uscita = {};
    QFile::remove(sistema.TempFile());
    apri([&](QDialog &d) {
        premi(d, "cmdSalvaStampa");
        premi(d, "cmdEsci");
    });
    EXPECT_EQ(uscita.aperture, 0);
    EXPECT_EQ(p.prompter.testiMessaggi(),
              (QStringList{Errore + "\r\n\r\nCarta inceppata.",
                           "Impossibile salvare il file <" + nelSistema("Ricevitoria12.CVC") +
                               ">!\r\n\r\nIl file <" + sistema.TempFile() + "> non può essere letto.",
                           Errore}));
    EXPECT_EQ(p.prompter.domande().last().titolo, "Errore!");
    EXPECT_EQ(p.prompter.domande().last().icona, int(Prompter::Critico));
}

TEST_F(MenuStampa, VideoShowsTheColumnsAsSlipsOfTheDefaultSlipType)
{
    QStringList visti;
    std::unique_ptr<AzioneModale> video;
    apri([&](QDialog &d) {
        video = std::make_unique<AzioneModale>(
            [&](QDialog &v) {
                visti << v.windowTitle() << figlio<QLabel>(v, "lblSchedina0")->text()
                      << figlio<QTextEdit>(v, "txtColonna10")->toPlainText().simplified();
                QTest::keyClick(&v, Qt::Key_Escape);
            },
            &d);
        premi(d, "cmdVideo");
        premi(d, "cmdEsci");
    });
    video.reset();
    ASSERT_EQ(visti.size(), 3);
    EXPECT_EQ(visti[0], "Colonne del sistema [Ricevitoria12]");
    EXPECT_EQ(visti[1], "1");
    EXPECT_TRUE(visti[2].contains("15")) << visti[2].toStdString();
}

TEST_F(MenuStampa, EachAssociationChangesTheDocumentOnlyOnOk)
{
    const auto associa = [&](const char *pulsante, int voce, const char *conferma) {
        std::unique_ptr<AzioneModale> scelta;
        apri([&](QDialog &d) {
            scelta = std::make_unique<AzioneModale>(
                [&](QDialog &s) {
                    figlio<QComboBox>(s, "cboSegno")->setCurrentIndex(voce);
                    premi(s, conferma);
                },
                &d);
            premi(d, pulsante);
            premi(d, "cmdEsci");
        });
    };
    associa("cmdZodiaco", 3, "cmdOK");
    EXPECT_EQ(sistema.Zodiaco(), 3);
    associa("cmdUmore", 5, "cmdAnnulla");
    EXPECT_EQ(sistema.Zodiaco(), 3);
    EXPECT_EQ(sistema.Umore(), 0);
    associa("cmdUmore", 5, "cmdOK");
    EXPECT_EQ(sistema.Umore(), 5);
    EXPECT_EQ(sistema.Zodiaco(), 0);
    associa("cmdMercante", 12, "cmdOK");
    EXPECT_EQ(sistema.Mercante(), 12);
    EXPECT_EQ(sistema.Umore(), 0);
}

// The program's own output: the slip type's printer, here the PDF one, which asks for its file.
TEST_F(MenuStampa, WithoutARecorderTheSlipsGoToTheSlipTypesPrinter)
{
    gImpostazioniSK[1].Device = stampantePdf();
    const QString pdf = nelSistema("Schedine.pdf");
    p.prompter.rispondiFile(pdf);
    apri(
        [&](QDialog &d) {
            premi(d, "cmdSalvaStampa");
            premi(d, "cmdEsci");
        },
        true);
    EXPECT_EQ(uscita.aperture, 0);
    EXPECT_TRUE(contenutoFile(pdf).startsWith("%PDF-"));
    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty()) << p.prompter.testiMessaggi().join('|').toStdString();
}
