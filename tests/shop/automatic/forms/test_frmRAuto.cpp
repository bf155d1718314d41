#include "FinestraBancoProva.h"
#include "LibreriaProva.h"

#include "shop/automatic/clsBancoGenerati.h"
#include "shop/automatic/forms/frmRAuto.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// A library with a plain matrix of 12 numbers (4 columns) and one of 10 stored numbers with 3
// conditioned positions, offered with 2 fixed numbers and with 3.
class RAuto : public FinestraBancoProva
{
protected:
    RAuto()
    {
        gMatriciMinimoNonFissi = 3;
        gMatriciPath = libreria.path() + QLatin1Char('/');
        gPathDefault = libreria.path() + QLatin1Char('/');
    }

    void scriviLibreria()
    {
        scriviIndiceProva(
            libreria.path(), MatriceDistribuita,
            {recordProva(2, 10, 10, 9, 1, 12, 0, {}, 4), recordProva(1, 8, 7, 6, 1, 10, 3, "1", 3)});
        scriviMatriceProva(libreria.path(), MatriceDistribuita, 2,
                           {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                            {3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                            {1, 2, 3, 4, 5, 6, 7, 10, 11, 12},
                            {1, 2, 5, 6, 7, 8, 9, 10, 11, 12}});
        scriviMatriceProva(libreria.path(), MatriceDistribuita, 1,
                           {{1, 2, 3, 4, 5, 6, 7, 8}, {2, 3, 4, 5, 6, 7, 8, 9}, {1, 4, 5, 6, 7, 8, 9, 10}});
    }

    void esegui(frmRAuto &finestra, const std::function<void(QDialog &)> &azione)
    {
        AzioneModale modale([&](QDialog &d) {
            azione(d);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        finestra.RunMe({});
    }

    QTemporaryDir libreria;
};

} // namespace

TEST_F(RAuto, AnEmptyMatrixStoreNeverOpensTheWindow)
{
    frmRAuto finestra;
    finestra.RunMe({});
    EXPECT_FALSE(finestra.isVisible());
    EXPECT_EQ(p.prompter.testiMessaggi(), QStringList{"Nessuna matrice disponibile!"});
}

TEST_F(RAuto, RowsShowTheirMatrixAndCostAndAZeroConfirmationClearsTheRow)
{
    scriviLibreria();
    frmRAuto finestra;
    esegui(finestra, [&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Ridotti Automatici");
        QTableWidget *t = matrici(d);
        ASSERT_EQ(t->rowCount(), 4);
        const clsBancoTipo2 &c = finestra.catalogo();
        EXPECT_EQ(riga(t, 3), QStringList({c.MatriciDescrizione1(3) + " " + c.MatriciDescrizione2(3) + " " +
                                               c.MatriciDescrizione3(3),
                                           "33,00 €", "", "", ""}));
        impostaRiga(d, 3, "2");
        EXPECT_EQ(riga(t, 3).mid(1), QStringList({"33,00 €", "2", "1", "33,00 €"}));
        EXPECT_FLOAT_EQ(finestra.sistemi().CostoSistema(3), 33);
        impostaRiga(d, 3, "0");
        EXPECT_EQ(finestra.sistemi().CostoSistema(3), 0);
        EXPECT_EQ(finestra.sistemi().Quote(3), 0);
        EXPECT_EQ(riga(t, 3).mid(2), QStringList({"", "", ""}));
        EXPECT_FALSE(pulsante(d, "cmdEsegui")->isEnabled());
    });
}

TEST_F(RAuto, GeneraDevelopsEverySystemOrStopsOnABadMatrixWithoutTheMenu)
{
    scriviLibreria();
    frmRAuto finestra;
    int menu = 0;
    qint64 record = 0;
    QString nome;
    finestra.setMenuStampa([&](clsBancoBase &base, clsBancoSistemi &, clsBancoGenerati &generati,
                               const clsBancoTipo2 &, QTableWidget &) {
        ++menu;
        nome = base.NomeSistema();
        record = QFileInfo(generati.TempFile()).size() / 4;
    });
    esegui(finestra, [&](QDialog &d) {
        impostaRiga(d, 1, "3");
        impostaRiga(d, 2, "2");
        clic(d, "cmdEsegui");
        EXPECT_EQ(menu, 1);
        EXPECT_EQ(record, 3 * 4 + 2 * 3);
        EXPECT_TRUE(nome.startsWith("RAu"));

        scriviFileProva(QDir(libreria.path()).filePath(nomeFileMatrice(MatriceDistribuita, 1)),
                        QByteArray(2 * 15, '\1'));
        const QString nomePrima = finestra.base().NomeSistema();
        finestra.base().setNomeSistema({});
        clic(d, "cmdEsegui");
        EXPECT_EQ(menu, 1);
        EXPECT_EQ(p.prompter.testiMessaggi().last(), "Matrici errate!");
        EXPECT_TRUE(finestra.base().NomeSistema().isEmpty()) << "a failure names nothing";
        EXPECT_FALSE(nomePrima.isEmpty());
    });
}

TEST_F(RAuto, WithoutAPrintMenuGeneraStaysDisabled)
{
    scriviLibreria();
    frmRAuto finestra;
    esegui(finestra, [&](QDialog &d) {
        impostaRiga(d, 1, "3");
        EXPECT_FALSE(pulsante(d, "cmdEsegui")->isEnabled());
        EXPECT_EQ(pulsante(d, "cmdEsegui")->toolTip(), "Menu Stampa non ancora disponibile");
    });
}
