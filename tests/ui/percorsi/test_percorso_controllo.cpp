#include "PercorsoRidotto.h"

#include "checking/TestiSpoglio.h"
#include "core/Globali.h"
#include "model/LettoreFileColonne.h"
#include "print/document/VPRegistrazione.h"
#include "print/preview/forms/frmAnteprima.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <array>

namespace {

// The draw the journey types: ten numbers of the forecast, then a Numerone outside it.
constexpr std::array<int, 10> Estratti = {2, 3, 5, 7, 8, 11, 12, 13, 15, 16};
constexpr int Numerone = 20;

// Types the draw as a user does: a click in the first box, then each number followed by Enter,
// which moves on to the next box, the Numerone last.
void digitaEstrazione(QWidget &finestra)
{
    // With an archive the panel opens on its draws: the user turns to the typed draw first.
    auto *schede = finestra.findChild<QTabWidget *>(QStringLiteral("SSTabEstrazioni"));
    ASSERT_NE(schede, nullptr);
    scegliScheda(schede, QStringLiteral("Digita i numeri"));
    clic(finestra.findChild<QLineEdit *>(QStringLiteral("txtEstrazione0")));
    QStringList numeri;
    for (int numero : Estratti)
        numeri.append(QString::number(numero));
    numeri.append(QString::number(Numerone));
    for (const QString &numero : std::as_const(numeri)) {
        // The box selects its old text once it has the focus.
        QApplication::processEvents();
        digitaNelFuoco(numero);
        tastoNelFuoco(Qt::Key_Return);
    }
    for (int i = 0; i < numeri.size(); ++i)
        EXPECT_EQ(finestra.findChild<QLineEdit *>(QStringLiteral("txtEstrazione%1").arg(i))->text(),
                  numeri.at(i));
}

QString testo(QWidget &finestra, const QString &nome)
{
    const auto *l = finestra.findChild<QLabel *>(nome);
    EXPECT_NE(l, nullptr) << qPrintable(nome);
    return l ? l->text() : QString();
}

struct Atteso
{
    std::array<int, 11> punti{};
    double vincite = 0;
};

// What the draw wins, counted on the saved columns with the prizes of a typed draw: ten points
// 10,000 times a column's price, nine 100 times, eight 10 times, seven twice.
Atteso atteso(const std::vector<Colonna> &colonne, double prezzoColonna)
{
    Colonna estrazione = 0;
    for (int n : Estratti)
        estrazione |= bitNumero(n);
    Atteso a;
    for (Colonna c : colonne)
        ++a.punti[std::size_t(Punti(c, estrazione))];
    a.vincite =
        prezzoColonna * (10000.0 * a.punti[10] + 100.0 * a.punti[9] + 10.0 * a.punti[8] + 2.0 * a.punti[7]);
    return a;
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

// The reduced system checked against a typed draw: Gestione > Spoglio colonne and its winnings,
// Gestione > Debug sistema on the same draw, Strumenti > Spoglio globale on the saved file.
TEST_F(PercorsoRidotto, CheckingTheSystemAgainstATypedDraw)
{
    costruisciRidotto();
    salvaTutto();
    const std::vector<Colonna> colonne = colonneDelFile(fileColonne());
    ASSERT_FALSE(colonne.empty());

    // The system costs the game's price for each single column it stands for, twice over for
    // the play that also wins with 0 to 3 points; the prizes of a typed draw are multiples of
    // that price.
    const CodaFileColonne coda = leggiFileColonne(fileColonne()).coda;
    const double prezzoColonna = double(gCostoColonna);
    ASSERT_GT(prezzoColonna, 0);
    const double costo = coda.colonneSingole * prezzoColonna * (coda.vinciCon == 2 ? 2 : 1);
    const Atteso a = atteso(colonne, prezzoColonna);
    guardiano.atteso("frmSpoglio", [&](QWidget &d) {
        digitaEstrazione(d);
        premi(d, QStringLiteral("F2 - Avvia spoglio"));
        EXPECT_EQ(testo(d, QStringLiteral("lbVincite0")), testoDenaro(costo));
        for (int p = 0; p <= 10; ++p)
            EXPECT_EQ(testo(d, QStringLiteral("lblPuntiC%1").arg(p)),
                      QString::number(a.punti[std::size_t(p)]))
                << p << " points";
        EXPECT_EQ(testo(d, QStringLiteral("lblDescVincite1")), QStringLiteral("Vincite presunte :"));
        EXPECT_EQ(testo(d, QStringLiteral("lbVincite1")), testoDenaro(a.vincite));
        premi(d, QStringLiteral("Chiudi"));
    });
    menu(finestra(), {QStringLiteral("Gestione"), QStringLiteral("Spoglio colonne")});
    guardiano.attendi();
    // Ten of the sixteen numbers drawn: the guarantee holds, some column makes nine.
    EXPECT_GT(a.punti[9] + a.punti[10], 0);

    // Debug sistema: the diagnosis of the same draw in the preview, with no condition to fault.
    QStringList diagnosi, rigaEstrazione;
    guardiano.atteso("frmDebug", [](QWidget &d) {
        digitaEstrazione(d);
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
    for (int n : Estratti)
        numeri << QString::number(n);
    numeri << QString::number(Numerone);
    EXPECT_EQ(rigaEstrazione, numeri);

    // Strumenti > Spoglio globale > Files selezionati, picking the saved column file: the same
    // winnings as the system's own check.
    // The window asks for the files as soon as it shows.
    guardiano.atteso("QFileDialog", [this](QWidget &d) { scegliFile(d, fileColonne()); });
    guardiano.atteso("frmSpoglioGlobale", [&](QWidget &d) {
        digitaEstrazione(d);
        premi(d, QStringLiteral("F2 - Avvia spoglio"));
        for (int p = 0; p <= 10; ++p)
            EXPECT_EQ(testo(d, QStringLiteral("lblPuntiC%1").arg(p)),
                      QString::number(a.punti[std::size_t(p)]))
                << p << " points";
        EXPECT_EQ(testo(d, QStringLiteral("lbVincite")), testoImporto(a.vincite));
        premi(d, QStringLiteral("Chiudi"));
    });
    menu(finestra(), {QStringLiteral("Strumenti"), QStringLiteral("Spoglio globale"),
                      QStringLiteral("Files selezionati")});
    guardiano.attendi();

    esci();
}
