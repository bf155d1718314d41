#include "FinestraBancoProva.h"

#include "shop/automatic/FileBanco.h"
#include "shop/automatic/TestiBanco.h"
#include "shop/automatic/clsBancoGenerati.h"
#include "shop/automatic/forms/frmBanco.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

class Banco : public FinestraBancoProva
{
protected:
    Banco()
    {
        gPathDefault = sistemi.path() + QLatin1Char('/');
        finestra.setMenuStampa([this](clsBancoBase &base, clsBancoSistemi &, clsBancoGenerati &generati,
                                      const clsBancoTipo1 &catalogo, QTableWidget &griglia) {
            ++menuAperti;
            nomeAlMenu = base.NomeSistema();
            numeroneAlMenu = base.Numerone();
            sistemiAlMenu = generati.MaxSistemi();
            tipoAlMenu = catalogo.TipoBanco();
            temporaneo = generati.TempFile();
            recordAlMenu = QFileInfo(temporaneo).size() / 4;
            righeGrigliaAlMenu = griglia.rowCount();
        });
    }

    // Runs the window for the bank type while the action drives it, then closes it with Esc.
    void esegui(int32_t tipo, const QString &percorso, const std::function<void(QDialog &)> &azione)
    {
        AzioneModale modale([&](QDialog &d) {
            azione(d);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        finestra.RunMe(tipo, percorso);
    }

    QTemporaryDir sistemi;
    frmBanco finestra;
    int menuAperti = 0;
    QString nomeAlMenu, temporaneo;
    int numeroneAlMenu = -1;
    int sistemiAlMenu = 0, tipoAlMenu = 0, righeGrigliaAlMenu = 0;
    qint64 recordAlMenu = 0;
};

} // namespace

TEST_F(Banco, OpensOnTheCatalogueWithItsRowsCostsAndEveryNumberInPlay)
{
    esegui(1, {}, [&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Sistemi da banco");
        EXPECT_EQ(figlio<QTabWidget>(d, "SSTab1")->currentIndex(), 1);
        EXPECT_TRUE(figlio<QCheckBox>(d, "chkRandomize")->isChecked());
        EXPECT_EQ(numeri(d), "20 Numeri");
        EXPECT_FALSE(pulsante(d, "cmdEsegui")->isEnabled());
        QTableWidget *t = matrici(d);
        ASSERT_EQ(t->rowCount(), 6);
        EXPECT_EQ(riga(t, 0), QStringList({"Descrizione", "Costo Sistema", "Numero Sistemi", "Numero Quote",
                                           "Costo Quota"}));
        EXPECT_EQ(riga(t, 1), QStringList({"Sistema TIPO : 10  ", "1,00 €", "", "", ""}));
        EXPECT_EQ(riga(t, 5), QStringList({"Sistema TIPO : 14  ", "1.001,00 €", "", "", ""}));
        EXPECT_EQ(figlio<QRadioButton>(d, "optTipoGiocata0")->text(), "1,00 € - Vinci con 10, 9, 8 e 7 punti");
        EXPECT_EQ(figlio<QComboBox>(d, "cboPicchetto")->itemText(2), "3 - " + gDati.PicchettoDescrizione(3));
        EXPECT_EQ(figlio<QComboBox>(d, "cboNumerone")->itemText(7), "NUMERONE:   >>>>    7    <<<<");
        EXPECT_EQ(figlio<QComboBox>(d, "cboAbbonamenti")->count(), 8);
    });
}

TEST_F(Banco, TheForecastGridFollowsKeysDragsAndFunctionButtons)
{
    const auto inGioco = [&] {
        std::vector<int> n;
        for (int i = 1; i <= 20; ++i)
            if (finestra.pronostico().stato(i) != 0)
                n.push_back(i);
        return n;
    };
    esegui(1, {}, [&](QDialog &d) {
        GrigliaPronostico *g = griglia(d);
        clic(d, "cmdFunzioni3");
        EXPECT_EQ(numeri(d), "0 Numeri");
        const struct
        {
            const char *passo;
            std::function<void()> azione;
            std::vector<int> attesi;
        } passi[] = {
            {"07",
             [&] {
                 QTest::keyClicks(g, "07");
                 EXPECT_EQ(finestra.pronostico().rigaCursore(), 1);
                 EXPECT_EQ(finestra.pronostico().colonnaCursore(), 1);
             },
             {7}},
            {"25 is no number", [&] { QTest::keyClicks(g, "25"); }, {7}},
            {"7 then Enter acts on the current cell",
             [&] {
                 g->portaCursore(0, 0);
                 QTest::keyClick(g, Qt::Key_7);
                 QTest::keyClick(g, Qt::Key_Return);
             },
             {1, 7}},
            {"the 7 was dropped: 03 is 3", [&] { QTest::keyClicks(g, "03"); }, {1, 3, 7}},
            {". takes the current number out", [&] { QTest::keyClicks(g, "."); }, {1, 7}},
            {"Backspace too", [&] { QTest::keyClicks(g, "07"); QTest::keyClicks(g, "07"); QTest::keyClick(g, Qt::Key_Backspace); }, {1}},
            {"Delete too", [&] { QTest::keyClicks(g, "01"); QTest::keyClicks(g, "01"); QTest::keyClick(g, Qt::Key_Delete); }, {}},
            {"a click toggles", [&] { QTest::mouseClick(g, Qt::LeftButton, {}, g->centroCella(7)); }, {7}},
            {"a drag puts the rectangle in play, never out",
             [&] { trascina(g, 1, 13); },
             {1, 2, 3, 6, 7, 8, 11, 12, 13}},
        };
        for (const auto &passo : passi) {
            passo.azione();
            EXPECT_EQ(inGioco(), passo.attesi) << passo.passo;
            EXPECT_EQ(numeri(d), TestiBanco::numeriInGioco(int(passo.attesi.size()))) << passo.passo;
        }

        clic(d, "cmdFunzioni2");
        EXPECT_EQ(numeri(d), "20 Numeri");
        clic(d, "cmdFunzioni0"); // nothing is out
        EXPECT_EQ(numeri(d), "20 Numeri");
        QTest::mouseClick(g, Qt::LeftButton, {}, g->centroCella(5));
        EXPECT_EQ(numeri(d), "19 Numeri");
        clic(d, "cmdFunzioni0");
        EXPECT_EQ(inGioco().size(), 20u);
        {
            AzioneModale generatore([](QDialog &dialogo) { QTest::keyClick(&dialogo, Qt::Key_Escape); }, &d);
            clic(d, "cmdFunzioni1");
        }
        EXPECT_EQ(numeri(d), "20 Numeri");
        EXPECT_FALSE(pulsante(d, "cmdFunzioni4")->isEnabled());
        int sopra = -1;
        for (const char *nome : {"cmdFunzioni3", "cmdFunzioni0", "cmdFunzioni2", "cmdFunzioni1", "cmdFunzioni4"}) {
            const int y = pulsante(d, nome)->mapTo(&d, QPoint()).y();
            EXPECT_GT(y, sopra) << nome;
            sopra = y;
        }
    });
}
