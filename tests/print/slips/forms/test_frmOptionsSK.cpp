#include "AzioneModale.h"
#include "ImpostaStampanteProva.h"
#include "SchedineProva.h"
#include "support/SistemaStampaMuto.h"
#include "support/SistemaStampaProva.h"

#include "core/PrompterScriptato.h"
#include "print/document/VPInterrogazioneStampa.h"

#include "print/document/VPStampanti.h"
#include "print/slips/forms/AnteprimaFont.h"
#include "print/slips/forms/frmOptionsSK.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <optional>

namespace {

class OpzioniSchedine : public ::testing::Test
{
protected:
    OpzioniSchedine()
    {
        schedinaPrimoAvvio();
        gImpostazioneSKAttiva = gImpostazioniSK[1];
    }

    // memorizzata: the printer the record stores, where its own stands in for it; else its own.
    bool esegui(const std::function<void(QDialog &)> &azione,
                const std::optional<QString> &memorizzata = std::nullopt)
    {
        frmOptionsSK dialogo;
        m_dialogo = &dialogo;
        AzioneModale a(azione);
        return dialogo.RunMe(1, memorizzata.value_or(gImpostazioneSKAttiva.Device));
    }
    // Acts on a dialog opened from inside the settings.
    void dentro(const std::function<void(QDialog &)> &azione, const char *pulsante)
    {
        QDialog *esterno = m_dialogo;
        AzioneModale a(azione, esterno);
        QTest::mouseClick(figlio<QPushButton>(*esterno, pulsante), Qt::LeftButton);
    }
    static void clic(QDialog &d, const char *nome)
    {
        QTest::mouseClick(figlio<QAbstractButton>(d, nome), Qt::LeftButton);
    }

    QDialog *m_dialogo = nullptr;
};

} // namespace

TEST_F(OpzioniSchedine, OpensOnTheWorkingRecord)
{
    gImpostazioneSKAttiva.BPrezzo.Angle = 360;
    gImpostazioneSKAttiva.BPrezzo.X = 1250;
    gImpostazioneSKAttiva.CTipoPronostico = 1;
    gImpostazioneSKAttiva.SpaziaturaVerticale = 290;
    esegui([&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Settaggi avanzati schedine"));
        EXPECT_EQ(figlio<QComboBox>(d, "cboPallino")->currentText(), QStringLiteral("Molto Grande"));
        EXPECT_EQ(figlio<QComboBox>(d, "cboForma")->currentText(), QStringLiteral("Cerchio"));
        EXPECT_EQ(figlio<QComboBox>(d, "cboForma")->count(), 10);
        EXPECT_EQ(figlio<QLineEdit>(d, "txtOr")->text(), QStringLiteral("256"));
        EXPECT_EQ(figlio<QLineEdit>(d, "txtVe")->text(), QStringLiteral("290"));
        EXPECT_TRUE(figlio<QCheckBox>(d, "chkNumeri")->isChecked());
        auto *schede = figlio<QTabWidget>(d, "SSTab1");
        EXPECT_EQ(schede->currentIndex(), 0);
        EXPECT_EQ(schede->tabText(2), QStringLiteral("Prezzo su schedine da banco"));
        EXPECT_EQ(schede->tabText(5), QStringLiteral("Righe descrittive su cedole"));
        auto *gradi = figlio<QComboBox>(d, "cboGradi2");
        EXPECT_EQ(gradi->count(), 361);
        EXPECT_EQ(gradi->currentIndex(), 360);
        EXPECT_EQ(gradi->currentText(), QStringLiteral("Ruota testo di 360 gradi"));
        EXPECT_EQ(figlio<QSpinBox>(d, "UdX2")->text(), QStringLiteral("X:1250"));
        EXPECT_EQ(figlio<QComboBox>(d, "cboEsposizione0")->currentText(),
                  QStringLiteral("Automatica Verticale"));
        EXPECT_EQ(figlio<QCheckBox>(d, "chkCentra0")->toolTip(), QStringLiteral("Centra su coordinate"));
        EXPECT_EQ(figlio<AnteprimaFont>(d, "picAnteprima2")->dimensione(), 24);
        clic(d, "cmdAnnulla");
    });
}

TEST_F(OpzioniSchedine, MarksSpacingsAndCouponsGoToTheRecordAtOnceBlocksOnlyOnOk)
{
    const ImpostazioniVPSK prima = gImpostazioneSKAttiva;
    EXPECT_FALSE(esegui([&](QDialog &d) {
        figlio<QComboBox>(d, "cboForma")->setCurrentIndex(6);
        QTest::mouseClick(figlio<QWidget>(d, "UDVe")->findChild<QToolButton *>("su"), Qt::LeftButton);
        clic(d, "chkNumeri");
        figlio<QComboBox>(d, "cboEsposizione1")->setCurrentIndex(0);
        QTest::keyClick(&d, Qt::Key_Escape);
    }));
    EXPECT_EQ(gImpostazioneSKAttiva.MarcaturaForma, 6);
    EXPECT_EQ(gImpostazioneSKAttiva.SpaziaturaVerticale, 285);
    EXPECT_EQ(gImpostazioneSKAttiva.CTipoPronostico, 1);
    EXPECT_EQ(gImpostazioneSKAttiva.BDescrizione, prima.BDescrizione) << "blocks wait for OK";

    EXPECT_TRUE(esegui([&](QDialog &d) {
        clic(d, "chkNumeri");
        QTabBar *schede = figlio<QTabWidget>(d, "SSTab1")->tabBar();
        QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(1).center());
        figlio<QComboBox>(d, "cboEsposizione1")->setCurrentIndex(3);
        figlio<QComboBox>(d, "cboGradi1")->setCurrentIndex(90);
        auto *x = figlio<QSpinBox>(d, "UdX1");
        x->setFocus();
        QTest::keyClick(x, Qt::Key_Up);
        QTest::keyClick(x, Qt::Key_Up);
        clic(d, "chkCentra1");
        clic(d, "cmdOK");
    }));
    EXPECT_EQ(gImpostazioneSKAttiva.CTipoPronostico, 0);
    EXPECT_EQ(gImpostazioneSKAttiva.BDescrizione.Esposizione, 3);
    EXPECT_EQ(gImpostazioneSKAttiva.BDescrizione.Angle, 90);
    EXPECT_EQ(gImpostazioneSKAttiva.BDescrizione.X, 50);
    EXPECT_EQ(gImpostazioneSKAttiva.BDescrizione.Centra, 1);
}

TEST_F(OpzioniSchedine, AStoredValueTheListsLackIsKeptUnlessTheUserPicks)
{
    gImpostazioneSKAttiva.CPrezzo.Esposizione = 7;
    gImpostazioneSKAttiva.CPrezzo.Angle = -1;
    gImpostazioneSKAttiva.CDescrizione.Angle = 400;
    gImpostazioneSKAttiva.MarcaturaForma = 12;
    EXPECT_TRUE(esegui([&](QDialog &d) {
        EXPECT_EQ(figlio<QComboBox>(d, "cboEsposizione4")->currentIndex(), -1);
        EXPECT_EQ(figlio<QComboBox>(d, "cboForma")->currentIndex(), -1);
        figlio<QComboBox>(d, "cboGradi3")->setCurrentIndex(10);
        clic(d, "cmdOK");
    }));
    EXPECT_EQ(gImpostazioneSKAttiva.CPrezzo.Esposizione, 7);
    EXPECT_EQ(gImpostazioneSKAttiva.CPrezzo.Angle, -1);
    EXPECT_EQ(gImpostazioneSKAttiva.CDescrizione.Angle, 10);
    EXPECT_EQ(gImpostazioneSKAttiva.MarcaturaForma, 12);
}

TEST_F(OpzioniSchedine, TheFontAndColourDialogsSetABlockAndTheSwatches)
{
    EXPECT_TRUE(esegui([&](QDialog &d) {
        dentro(
            [](QDialog &f) {
                auto *font = qobject_cast<QFontDialog *>(&f);
                ASSERT_NE(font, nullptr);
                QFont scelto(QStringLiteral("Liberation Serif"));
                scelto.setPointSizeF(8.25);
                scelto.setItalic(true);
                font->setCurrentFont(scelto);
                font->accept();
            },
            "cmdFont5");
        EXPECT_EQ(figlio<AnteprimaFont>(d, "picAnteprima5")->nome(), QStringLiteral("Liberation Serif"));
        dentro(
            [](QDialog &c) {
                auto *colore = qobject_cast<QColorDialog *>(&c);
                ASSERT_NE(colore, nullptr);
                colore->setCurrentColor(QColor(0x10, 0x20, 0x30));
                colore->accept();
            },
            "cmdColore5");
        dentro(
            [](QDialog &c) {
                qobject_cast<QColorDialog *>(&c)->setCurrentColor(Qt::red);
                c.accept();
            },
            "cmdRiempimento");
        dentro(
            [](QDialog &c) {
                qobject_cast<QColorDialog *>(&c)->setCurrentColor(Qt::blue);
                c.reject();
            },
            "cmdLinea");
        EXPECT_TRUE(figlio<QLabel>(d, "lblRiempimento")->styleSheet().contains(QStringLiteral("#ff0000")));
        clic(d, "cmdOK");
    }));
    const BloccoTestoSK &b = gImpostazioneSKAttiva.CDescrizione2;
    EXPECT_EQ(b.FontName, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(b.FontSize, 8) << "8.25 points become 8";
    EXPECT_TRUE(b.FontItalic);
    EXPECT_EQ(b.FontColor, 0x302010);
    EXPECT_EQ(gImpostazioneSKAttiva.BrushColor, 0x0000FF);
    EXPECT_EQ(gImpostazioneSKAttiva.PenColor, gImpostazioniSK[1].PenColor)
        << "a cancelled colour changes nothing";
}

// "Stampante..." opens the printer set-up: OK and Annulla, no paper size (the slip record stores
// none), the slip's page shown turned by the slip type's orientation flag. Its OK prints nothing
// and asks nothing; the printer picked and the orientation chosen go into the slip record turned
// back, every other field as it was, and Annulla leaves the record alone. The set-up shows the
// record's printer, which cannot be checked (the tests' own printing system is nobody), or the PDF
// output in place of none named; the PDF output is the record's only where the user picked it: else
// the record keeps its own.
TEST_F(OpzioniSchedine, ThePrinterSetUpShowsTheSlipTurnedAndStoresItsChoiceTurnedBack)
{
    const QString vecchia = QStringLiteral("Vecchia stampante");
    const struct
    {
        const char *pulsante;
        bool sceglie; // the PDF output picked in the list
        QString prima, mostrata, stampante;
        int32_t orientamento;
    } casi[] = {
        {"cmdOK", true, QString(), stampantePdf(), stampantePdf(), 0},
        {"cmdOK", false, QString(), stampantePdf(), QString(), 0},
        {"cmdOK", true, vecchia, vecchia, stampantePdf(), 0},
        {"cmdOK", false, vecchia, vecchia, vecchia, 0},
        {"cmdAnnulla", true, vecchia, vecchia, vecchia, 1},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.pulsante) + (c.sceglie ? ", PDF picked" : "") + ", from \"" +
                     c.prima.toStdString() + '"');
        schedinaPrimoAvvio();
        gImpostazioneSKAttiva = gImpostazioniSK[1];
        gImpostazioneSKAttiva.Device = c.prima;
        gImpostazioneSKAttiva.Orientation = 1;
        gImpostazioneSKAttiva.PaperBin = 14;
        gImpostazioneSKAttiva.MargineAlto = 1200;
        ImpostazioniVPSK atteso = gImpostazioneSKAttiva;
        atteso.Device = c.stampante;
        atteso.Orientation = c.orientamento;
        QStringList pulsanti;
        EXPECT_TRUE(esegui([&](QDialog &d) {
            dentro(
                [&](QDialog &s) {
                    EXPECT_EQ(s.windowTitle(), QStringLiteral("Imposta stampante"));
                    pulsanti = pulsantiImpostazione(s);
                    EXPECT_EQ(s.findChild<QComboBox *>(QStringLiteral("cboCarta")), nullptr);
                    EXPECT_EQ(figlio<QComboBox>(s, "cboOrientamento")->currentText(),
                              QStringLiteral("Verticale"));
                    EXPECT_EQ(figlio<QComboBox>(s, "cboStampante")->currentText(), c.mostrata);
                    scegliPdfOrizzontale(s, c.pulsante, c.sceglie);
                },
                "cmdStampante");
            EXPECT_EQ(QApplication::activeModalWidget(), &d);
            EXPECT_EQ(gImpostazioneSKAttiva, atteso) << "the slip record at once";
            clic(d, "cmdOK");
        }));
        EXPECT_EQ(pulsanti, (QStringList{QStringLiteral("OK"), QStringLiteral("Annulla")}));
        EXPECT_EQ(gImpostazioneSKAttiva, atteso) << "after OK of the settings";
    }
}

// While the printing system cannot be asked, "Stampante..." opens the printer set-up all the same,
// asking nothing, on the record's printer with the line that says why: where the system had it when
// the settings opened and then stopped or went silent, and where it never answered.
// What is set there is kept: the PDF output and its page turned. Where the system answered without
// the printer the record stores, the set-up opens on the one standing in for it, and the line says so.
TEST_F(OpzioniSchedine, ThePrinterSetUpOpensWhereThePrintingSystemCannotBeAskedAndSaysWhy)
{
    const QString ufficio = QStringLiteral("Ufficio");
    const QString nessuno = QStringLiteral("Nessun sistema di stampa è in funzione su questo computer.");
    enum class Sistema { Nessuno, Fermato, Muto, SenzaLaMemorizzata };
    const struct
    {
        const char *nome;
        Sistema sistema;
        QString memorizzata;
        QStringList mostrata;
    } casi[] = {
        {"nobody there ever", Sistema::Nessuno, ufficio, {ufficio, nessuno}},
        {"stopped while the settings are open", Sistema::Fermato, ufficio, {ufficio, nessuno}},
        {"silent while the settings are open",
         Sistema::Muto,
         ufficio,
         {ufficio, QStringLiteral("Il sistema di stampa non risponde.")}},
        {"the stored printer gone",
         Sistema::SenzaLaMemorizzata,
         QStringLiteral("Assente"),
         {ufficio, QStringLiteral("La stampante <Assente> non è installata: le schedine vanno sulla "
                                  "stampante predefinita.")}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        // Nothing known of the printing system, as at the program's start.
        VPInterrogazioneStampa::dimenticaRisposte();
        std::optional<SistemaStampaProva> cups;
        if (c.sistema != Sistema::Nessuno) {
            cups.emplace();
            if (!cups->avviato())
                SALTA_SENZA_PARTE("printing system of the test's own (cupsd)")
                    << cups->motivo().toStdString();
            ASSERT_TRUE(cups->aggiungiCoda(ufficio, true));
            // The system answered before the settings opened, as at the program's start.
            ASSERT_TRUE(VPInterrogazioneStampa::interroga());
        }
        std::optional<SistemaStampaMuto> muto;
        PrompterScriptatoInstallato p;
        schedinaPrimoAvvio();
        gImpostazioneSKAttiva = gImpostazioniSK[1];
        gImpostazioneSKAttiva.Device = ufficio;
        gImpostazioneSKAttiva.Orientation = 1;
        QStringList mostrata;
        EXPECT_TRUE(esegui(
            [&](QDialog &d) {
                if (c.sistema == Sistema::Fermato) {
                    ASSERT_TRUE(cups->ferma());
                } else if (c.sistema == Sistema::Muto) {
                    muto.emplace();
                    ASSERT_TRUE(muto->inAscolto()) << muto->motivo().toStdString();
                }
                dentro(
                    [&](QDialog &s) {
                        mostrata = stampanteMostrata(s);
                        scegliPdfOrizzontale(s, "cmdOK");
                    },
                    "cmdStampante");
                clic(d, "cmdOK");
            },
            c.memorizzata));
        EXPECT_EQ(mostrata, c.mostrata);
        EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty())
            << p.prompter.testiMessaggi().join('|').toStdString();
        EXPECT_EQ(gImpostazioneSKAttiva.Device, stampantePdf());
        EXPECT_EQ(gImpostazioneSKAttiva.Orientation, 0) << "landscape, turned back by the slip type's flag";
    }
}

// "Stampante..." picking a printer that cannot print within 90 points of the paper's sides and 60 of its
// top and bottom leaves the slips' own margins as they were: the record takes the printer, and keeps
// the margins the user set, whatever that printer's edges.
TEST_F(OpzioniSchedine, APrintersWideEdgesLeaveTheSlipsOwnMarginsAsTheyWere)
{
    const QString ufficio = QStringLiteral("Ufficio"), largo = QStringLiteral("Largo");
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCodaConCarte(ufficio, {SistemaStampaProva::A4}, true, {18, 36}));
    ASSERT_TRUE(cups.aggiungiCodaConCarte(largo, {SistemaStampaProva::A4}, false, {90, 60}));
    PrompterScriptatoInstallato p;
    gImpostazioneSKAttiva.Device = ufficio;
    gImpostazioneSKAttiva.MargineAlto = 300;
    gImpostazioneSKAttiva.MargineSinistro = 200;
    ImpostazioniVPSK atteso = gImpostazioneSKAttiva;
    atteso.Device = largo;
    EXPECT_TRUE(esegui([&](QDialog &d) {
        dentro(
            [&](QDialog &s) {
                auto *stampanti = s.findChild<QComboBox *>(QStringLiteral("cboStampante"));
                ASSERT_NE(stampanti, nullptr) << "not the printer set-up";
                scegliNellElenco(*stampanti, largo);
                clic(s, "cmdOK");
            },
            "cmdStampante");
        EXPECT_EQ(gImpostazioneSKAttiva, atteso) << "the slip record at once";
        clic(d, "cmdOK");
    }));
    EXPECT_EQ(gImpostazioneSKAttiva, atteso) << "after OK of the settings";
    EXPECT_EQ(p.prompter.testiMessaggi(), QStringList());
}
