#include "ColonneLette.h"
#include "OracoloVincite.h"
#include "PercorsoRidotto.h"

#include "print/document/VPRegistrazione.h"
#include "print/preview/forms/frmAnteprima.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// The price of a column the settings start with, 100 cents.
constexpr double PrezzoColonna = 1.0;
// The Numerone the system is played with.
constexpr int Numerone = 13;

const QLocale italiano(QLocale::Italian, QLocale::Italy);

QString denaro(double valore)
{
    return italiano.toString(valore, 'f', 2) + QStringLiteral(" €");
}

QString conteggio(int valore)
{
    return italiano.toString(valore);
}

// Progetto > Pronostico on the developed system: both sides of the slip played, and the Numerone
// picked from its list with the keys.
void giocaEntrambiILatiColNumerone(QMainWindow &finestra, Guardiano &guardiano, QString &tipoGiocata,
                                   QString &numerone)
{
    guardiano.atteso("frmPronostico", [&](QWidget &d) {
        auto *entrambi = d.findChild<QRadioButton *>(QStringLiteral("optTipoGiocata1"));
        ASSERT_NE(entrambi, nullptr);
        tipoGiocata = entrambi->text();
        clic(entrambi);
        auto *lista = d.findChild<QComboBox *>(QStringLiteral("cboNumerone"));
        ASSERT_NE(lista, nullptr);
        tasto(lista, Qt::Key_Home);
        for (int n = 1; n <= Numerone; ++n)
            tasto(lista, Qt::Key_Down);
        numerone = lista->currentText();
        clic(d.findChild<QWidget *>(QStringLiteral("cmdOK")));
    });
    menu(finestra, {QStringLiteral("Progetto"), QStringLiteral("Pronostico")});
    guardiano.attendi();
}

// Types the draw as a user does: a click in the first box, then each number followed by Enter,
// which moves on to the next box, the Numerone last.
void digitaEstrazione(QWidget &finestra, const oracoloVincite::Estrazione &estrazione)
{
    // With an archive the panel opens on its draws: the user turns to the typed draw first.
    auto *schede = finestra.findChild<QTabWidget *>(QStringLiteral("SSTabEstrazioni"));
    ASSERT_NE(schede, nullptr);
    scegliScheda(schede, QStringLiteral("Digita i numeri"));
    clic(finestra.findChild<QLineEdit *>(QStringLiteral("txtEstrazione0")));
    QStringList numeri;
    for (int numero : estrazione.numeri)
        numeri.append(QString::number(numero));
    numeri.append(QString::number(estrazione.numerone));
    for (const QString &numero : std::as_const(numeri)) {
        // The box selects its old text once it has the focus.
        QApplication::processEvents();
        digitaNelFuoco(numero);
        tastoNelFuoco(Qt::Key_Return);
    }
    for (int i = 0; i < numeri.size(); ++i)
        EXPECT_EQ(testoLetto(finestra.findChild<QLineEdit *>(QStringLiteral("txtEstrazione%1").arg(i))),
                  numeri.at(i));
}

// The text of a label the user has in sight.
QString letto(QWidget &finestra, const QString &nome)
{
    const auto *l = finestra.findChild<QLabel *>(nome);
    EXPECT_NE(l, nullptr) << qPrintable(nome);
    if (!l)
        return {};
    EXPECT_TRUE(l->isVisible()) << qPrintable(nome) << " is out of sight";
    return l->text();
}

// The rows of points 0 to 10 of both frames of totals, caption and count, as the window shows
// them; every column holds ten numbers, so the single columns are the column records.
void expectPunteggi(QWidget &finestra, const std::array<QString, 11> &didascalie,
                    const oracoloVincite::Esito &atteso)
{
    for (int p = 0; p <= 10; ++p) {
        const QString quante = conteggio(atteso.perPunti[std::size_t(p)]);
        EXPECT_EQ(letto(finestra, QStringLiteral("lblDescPunti%1").arg(p)), didascalie[std::size_t(p)])
            << p << " points";
        EXPECT_EQ(letto(finestra, QStringLiteral("lblPunti%1").arg(p)), quante) << p << " points";
        EXPECT_EQ(letto(finestra, QStringLiteral("lblDescPuntiC%1").arg(p)), didascalie[std::size_t(p)])
            << p << " points";
        EXPECT_EQ(letto(finestra, QStringLiteral("lblPuntiC%1").arg(p)), quante) << p << " points";
    }
}

// The "Dettaglio vincite" tab's list as the user reads it: the titles, then the rows.
QList<QStringList> dettaglioVincite(QWidget &finestra)
{
    scegliScheda(finestra.findChild<QTabWidget *>(QStringLiteral("SSTabRisultati")),
                 QStringLiteral("Dettaglio vincite"));
    auto *lista = finestra.findChild<QTreeWidget *>(QStringLiteral("lstResoconto"));
    EXPECT_TRUE(lista && lista->isVisible()) << "the list of wins is out of sight";
    if (!lista)
        return {};
    QList<QStringList> righe{{}};
    for (int c = 0; c < lista->columnCount(); ++c)
        righe.front() << lista->headerItem()->text(c);
    for (int r = 0; r < lista->topLevelItemCount(); ++r) {
        QStringList riga;
        for (int c = 0; c < lista->columnCount(); ++c)
            riga << lista->topLevelItem(r)->text(c);
        righe << riga;
    }
    return righe;
}

// The texts of the line of a page that begins with `inizio`, left to right as the page places
// them: every text whose middle is level with the first one's box.
QStringList rigaDellaPagina(const VPDocumento &vp, int pagina, const QString &inizio)
{
    const std::vector<VPElemento> &elementi = vp.pagine().at(std::size_t(pagina) - 1).elementi;
    const auto primo = std::find_if(elementi.cbegin(), elementi.cend(), [&inizio](const VPElemento &e) {
        return e.tipo == VPElemento::Testo && e.testo == inizio;
    });
    if (primo == elementi.cend())
        return {};
    std::vector<const VPElemento *> riga;
    for (const VPElemento &e : elementi)
        if (e.tipo == VPElemento::Testo && !e.testo.isEmpty() && e.y + e.h / 2 > primo->y &&
            e.y + e.h / 2 < primo->y + primo->h)
            riga.push_back(&e);
    std::sort(riga.begin(), riga.end(), [](const VPElemento *a, const VPElemento *b) { return a->x < b->x; });
    QStringList testi;
    for (const VPElemento *e : riga)
        testi << e->testo;
    return testi;
}

} // namespace

// The reduced system played on both sides of the slip with a Numerone, checked against a typed
// draw that gives one of its columns ten and the Numerone: Gestione > Spoglio colonne with the
// prizes of a hit Numerone, Gestione > Debug sistema on the same draw, Strumenti > Spoglio
// globale on the saved file, where the Numerone plays no part.
TEST_F(PercorsoRidotto, CheckingTheSystemAgainstATypedDraw)
{
    costruisciRidotto();
    QString tipoGiocata, numeroneScelto;
    giocaEntrambiILatiColNumerone(finestra(), guardiano, tipoGiocata, numeroneScelto);
    EXPECT_EQ(tipoGiocata, "2,00 € - Vinci con 10, 9, 8, 7 e anche 3, 2, 1 e zero punti");
    EXPECT_EQ(numeroneScelto, "NUMERONE:   >>>>    13    <<<<");
    sviluppa();
    salvaTutto();

    const ColonneLette file = leggiColonne(fileColonne());
    ASSERT_TRUE(file.letto);
    ASSERT_FALSE(file.colonne.empty());
    EXPECT_EQ(file.vinciCon, 2) << "both sides played";
    EXPECT_EQ(file.numerone, Numerone);
    EXPECT_EQ(file.singole, int32_t(file.colonne.size()));
    oracoloVincite::Giocata giocata{{}, int32_t(file.colonne.size()), true, Numerone};
    for (uint32_t record : file.colonne) {
        giocata.colonne.push_back(numeriDi(record));
        ASSERT_EQ(giocata.colonne.back().size(), 10u) << "a column of the file is no single column";
    }
    // The draw: the numbers of a column of the file, then the system's Numerone.
    const oracoloVincite::Estrazione estrazione{giocata.colonne[giocata.colonne.size() / 2], Numerone};

    const oracoloVincite::Esito spoglio = oracoloVincite::spoglio(giocata, estrazione, PrezzoColonna, true);
    ASSERT_TRUE(spoglio.centrato);
    ASSERT_EQ(spoglio.perPunti[10], 1);
    ASSERT_GT(spoglio.vincenti.size(), 1u) << "no nine, eight or seven, whose prizes the Numerone changes";
    // A hit Numerone marks the categories 0 to 3 and 7 to 10 with a "+".
    std::array<QString, 11> conPiu;
    for (int p = 0; p <= 10; ++p)
        conPiu[std::size_t(p)] =
            p <= 3 || p >= 7 ? QStringLiteral("%1+ : ").arg(p) : QStringLiteral("%1  : ").arg(p);
    // One column a slip: each winning column is the first of its own slip, its category marked.
    QList<QStringList> righeSpoglio{{"Schedina", "C", "10+/0+", "9+/1+", "8+/2+", "7+/3+"}};
    for (const oracoloVincite::Vincente &v : spoglio.vincenti) {
        QStringList riga{conteggio(v.colonna), QStringLiteral("1")};
        for (int c = 10; c >= 7; --c)
            riga << (c == v.categoria ? QStringLiteral("1") : QStringLiteral("0"));
        righeSpoglio << riga;
    }

    QString titolo;
    QList<QStringList> dettaglio;
    guardiano.atteso("frmSpoglio", [&](QWidget &d) {
        titolo = d.windowTitle();
        digitaEstrazione(d, estrazione);
        premi(d, QStringLiteral("F2 - Avvia spoglio"));
        expectPunteggi(d, conPiu, spoglio);
        EXPECT_EQ(letto(d, QStringLiteral("lblDescVincite0")), QStringLiteral("Costo Sistema :"));
        EXPECT_EQ(letto(d, QStringLiteral("lbVincite0")), denaro(spoglio.costo));
        EXPECT_EQ(letto(d, QStringLiteral("lblDescVincite1")), QStringLiteral("Vincite presunte :"));
        EXPECT_EQ(letto(d, QStringLiteral("lbVincite1")), denaro(spoglio.vincite));
        EXPECT_EQ(letto(d, QStringLiteral("lblDescVincite2")), QStringLiteral("Saldo presunto :"));
        EXPECT_EQ(letto(d, QStringLiteral("lbVincite2")), denaro(spoglio.vincite - spoglio.costo));
        dettaglio = dettaglioVincite(d);
        premi(d, QStringLiteral("Chiudi"));
    });
    menu(finestra(), {QStringLiteral("Gestione"), QStringLiteral("Spoglio colonne")});
    guardiano.attendi();
    EXPECT_EQ(titolo, QStringLiteral("Spoglio delle colonne del sistema [%1]").arg(nomeSistema()));
    EXPECT_EQ(dettaglio, righeSpoglio);

    // Debug sistema: the diagnosis of the same draw in the preview, with no condition to fault.
    QStringList diagnosi, rigaEstrazione;
    guardiano.atteso("frmDebug", [&estrazione](QWidget &d) {
        digitaEstrazione(d, estrazione);
        premi(d, QStringLiteral("Esegui DEBUG"));
        premi(d, QStringLiteral("Chiudi"));
    });
    guardiano.atteso("frmAnteprima", [&](QWidget &w) {
        auto &anteprima = static_cast<frmAnteprima &>(w);
        diagnosi = testiPagina(anteprima.dati().vp, 1);
        rigaEstrazione = rigaDellaPagina(anteprima.dati().vp, 1, QStringLiteral("ESTRAZIONE"));
        clicAzione(anteprima, anteprima.azione(QStringLiteral("Chiudi")));
    });
    menu(finestra(), {QStringLiteral("Gestione"), QStringLiteral("Debug sistema")});
    guardiano.attendi();
    EXPECT_TRUE(diagnosi.contains(QStringLiteral("ANALISI PER L'OTTENIMENTO DEL 10")));
    EXPECT_TRUE(diagnosi.contains(QStringLiteral("NESSUN ERRORE RISCONTRATO!")));
    // The report's draw line: the ten numbers as typed, then the Numerone.
    QStringList numeri{QStringLiteral("ESTRAZIONE")};
    for (int n : estrazione.numeri)
        numeri << QString::number(n);
    numeri << QString::number(Numerone);
    EXPECT_EQ(rigaEstrazione, numeri);

    // Strumenti > Spoglio globale > Files selezionati, picking the saved column file: the same
    // draw, its prizes those of a Numerone missed, the amount without the currency sign; the one
    // winning file listed with its categories, each side's count added to its pair.
    const oracoloVincite::Esito globale = oracoloVincite::spoglio(giocata, estrazione, PrezzoColonna, false);
    std::array<QString, 11> senzaPiu;
    for (int p = 0; p <= 10; ++p)
        senzaPiu[std::size_t(p)] = QStringLiteral("%1 : ").arg(p);
    const auto coppia = [&globale](int c) {
        return QString::number(globale.perPunti[std::size_t(c)] + globale.perPunti[std::size_t(10 - c)]);
    };
    const QList<QStringList> righeGlobale{{"Sistema", "10 / 0", "9 / 1", "8 / 2", "7 / 3"},
                                          {nomeSistema(), coppia(10), coppia(9), coppia(8), coppia(7)}};
    // The window asks for the files as soon as it shows.
    guardiano.atteso("QFileDialog", [this](QWidget &d) { scegliFile(d, fileColonne()); });
    guardiano.atteso("frmSpoglioGlobale", [&](QWidget &d) {
        digitaEstrazione(d, estrazione);
        premi(d, QStringLiteral("F2 - Avvia spoglio"));
        expectPunteggi(d, senzaPiu, globale);
        EXPECT_EQ(letto(d, QStringLiteral("lblDescVincite")), QStringLiteral("Vincite presunte in Euro:"));
        EXPECT_EQ(letto(d, QStringLiteral("lbVincite")), italiano.toString(globale.vincite, 'f', 2));
        dettaglio = dettaglioVincite(d);
        premi(d, QStringLiteral("Chiudi"));
    });
    menu(finestra(), {QStringLiteral("Strumenti"), QStringLiteral("Spoglio globale"),
                      QStringLiteral("Files selezionati")});
    guardiano.attendi();
    EXPECT_EQ(dettaglio, righeGlobale);

    esci();
}
