#include "ColonneLette.h"
#include "Guardiano.h"
#include "Oracolo.h"
#include "PercorsoRidotto.h"

#include "model/clsSistema.h"
#include "print/document/VPRegistrazione.h"
#include "print/preview/forms/frmAnteprima.h"
#include "support/Suggerimento.h"
#include "support/TestoPdf.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <bit>

namespace {

// Sixteen numbers in play, 10 and 20 among them: the last number of each half of a column
// record, and the two numbers a listing writes with a 0.
const QList<int> Pronostico = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
// The price of a column the journey sets in the options, in cents and as the user types it; a
// new system plays one side of the slip, at that price.
constexpr int64_t PrezzoCentesimi = 130;
const QString PrezzoDigitato = QStringLiteral("1,30");

QString italiano(int64_t n)
{
    return QLocale(QLocale::Italian, QLocale::Italy).toString(qlonglong(n));
}

// An amount as the main window shows it: two decimals, no currency sign.
QString importo(int64_t centesimi)
{
    return italiano(centesimi / 100) + QLatin1Char(',') +
           QStringLiteral("%1").arg(centesimi % 100, 2, 10, QLatin1Char('0'));
}

// Every ten numbers of the forecast.
std::vector<uint32_t> integrale(const QList<int> &pronostico)
{
    std::vector<uint32_t> colonne;
    for (uint32_t scelta = 0; scelta < (1u << pronostico.size()); ++scelta) {
        if (std::popcount(scelta) != 10)
            continue;
        std::vector<int> numeri;
        for (qsizetype i = 0; i < pronostico.size(); ++i)
            if (scelta & (1u << i))
                numeri.push_back(pronostico.at(i));
        colonne.push_back(recordDi(numeri));
    }
    return colonne;
}

// A listing's cell: the column's numbers one under the other.
QString cella(uint32_t colonna)
{
    QStringList righe;
    for (int n : numeriDi(colonna))
        righe.append(QString::number(n));
    return righe.join(QLatin1Char('\n'));
}

// The page count the preview's first page states in its header, "Pagina 1 di N".
int pagineDichiarate(frmAnteprima &anteprima)
{
    const QRegularExpression intestazione(QStringLiteral("^Pagina 1 di (\\d+)$"));
    for (const QString &testo : testiPagina(anteprima.dati().vp, 1))
        if (const auto trovato = intestazione.match(testo); trovato.hasMatch())
            return trovato.captured(1).toInt();
    ADD_FAILURE() << "no \"Pagina 1 di N\" on the first page";
    return -1;
}

// The column cells of the listing that closes the report, page after page: the texts drawn after
// its heading that are numbers one under the other (the slips' headings are one number, the pages'
// footers words).
QStringList celleElencate(const VPDocumento &vp)
{
    const QRegularExpression colonna(QStringLiteral("^\\d+(\n\\d+)+$"));
    QStringList celle;
    bool elenco = false;
    for (int pagina = 1; pagina <= int(vp.pagine().size()); ++pagina)
        for (const QString &testo : testiPagina(vp, pagina)) {
            if (testo == QStringLiteral("COLONNE DEL SISTEMA"))
                elenco = true;
            else if (elenco && colonna.match(testo).hasMatch())
                celle.append(testo);
        }
    return celle;
}

// A word of a PDF page as pdftotext boxes it, in points.
struct ParolaPdf
{
    QString testo;
    double sinistra, alto, destra;
};

// The words of a PDF file's first page, in the order pdftotext reads them.
QList<ParolaPdf> parolePrimaPagina(const QString &percorso)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
             QStringLiteral("1"), percorso, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    static const QRegularExpression parola(QStringLiteral(
        "<word xMin=\"([^\"]+)\" yMin=\"([^\"]+)\" xMax=\"([^\"]+)\" yMax=\"[^\"]+\">([^<]*)</word>"));
    QList<ParolaPdf> parole;
    for (auto trovate = parola.globalMatch(QString::fromUtf8(p.readAllStandardOutput()));
         trovate.hasNext();) {
        const auto t = trovate.next();
        parole.append(
            {t.captured(4), t.captured(1).toDouble(), t.captured(2).toDouble(), t.captured(3).toDouble()});
    }
    return parole;
}

} // namespace

// A reduced system from File > Nuovo to paper, saved and opened again, with the figures and the
// advice the main window shows on the way.
TEST_F(PercorsoRidotto, AReducedSystemToPaperAndBack)
{
    // Strumenti > Configurazione: the price of a column.
    guardiano.atteso("frmOptions", [](QWidget &d) {
        scegliScheda(d.findChild<QTabWidget *>(QStringLiteral("SSTab1")), QStringLiteral("Generale"));
        scrivi(d.findChild<QLineEdit *>(QStringLiteral("txtCostoColonna")), PrezzoDigitato);
        premi(d, QStringLiteral("OK"));
    });
    menu(finestra(), {QStringLiteral("Strumenti"), QStringLiteral("Configurazione")});
    guardiano.attendi();

    impostaRidotto(Pronostico);
    auto expectAssistente = [this](const char *quando, const QString &stato, const QString &cosaFare) {
        EXPECT_EQ(letta(QStringLiteral("lblStato")), stato) << quando;
        EXPECT_EQ(letta(QStringLiteral("lblCosafare")), cosaFare) << quando;
    };
    const QString sviluppato = QStringLiteral("Sistema regolarmente sviluppato, le colonne sono in memoria.");

    // Sviluppo > Elaborazione in prova keeps no columns: the advice is to develop.
    menu(finestra(), {QStringLiteral("Sviluppo"), QStringLiteral("Elaborazione in prova")});
    guardiano.attendi();
    expectAssistente(
        "after the trial run",
        QStringLiteral("Elaborazione in prova completata, le colonne non vengono conservate in memoria."),
        QStringLiteral("Sviluppa il sistema per avere le colonne in memoria oppure modifica le condizioni."));

    sviluppa();
    expectAssistente("after the development", sviluppato,
                     QStringLiteral("Puoi stampare e gestire il sistema e le colonne in memoria, non "
                                    "dimenticare di effettuare il salvataggio."));

    // The column file covers every column of the integral with nine points; each of its records
    // is one single column of ten numbers, played on one side.
    const ColonneLette ridotte = leggiColonne(finestra().sistema().NomeFileColonne());
    ASSERT_FALSE(ridotte.colonne.empty());
    EXPECT_LT(ridotte.colonne.size(), 8008u);
    EXPECT_EQ(ridotte.singole, int32_t(ridotte.colonne.size()));
    EXPECT_EQ(ridotte.vinciCon, 1);
    EXPECT_EQ(ridotte.numerone, 0);
    const std::vector<uint32_t> &scelte = ridotte.colonne;
    const std::vector<uint32_t> tutte = integrale(Pronostico);
    ASSERT_EQ(tutte.size(), 8008u);
    EXPECT_EQ(oracolo::quanteCoperte(tutte, scelte, 9, 10, 10, 1), int64_t(tutte.size()));

    // The system data: C(16, 10) integral columns, all of them pass with no condition set, the
    // reduced ones are the file's, and the cost is their single columns at the column's price.
    auto expectDatiSistema = [this, &ridotte](const char *quando) {
        const QString ridotteLette = italiano(int64_t(ridotte.colonne.size()));
        const struct
        {
            const char *descrizione;
            const char *testoDescrizione;
            const char *valore;
            QString atteso;
        } righe[] = {
            {"lblDescI", "Colonne integrali:", "lblIntegrali", QStringLiteral("8.008")},
            {"lblDescC", "Colonne condizionate:", "lblCondizionate", QStringLiteral("8.008")},
            {"lblDescR", "Colonne ridotte:", "lblRidotte", ridotteLette},
            {"lblDescAcc", "Colonne accorpate:", "lblAcc", ridotteLette},
            {"lblDescCo", "Costo sistema:", "lblCosto", importo(int64_t(ridotte.singole) * PrezzoCentesimi)},
        };
        for (const auto &riga : righe) {
            EXPECT_EQ(letta(QLatin1String(riga.descrizione)), QLatin1String(riga.testoDescrizione)) << quando;
            EXPECT_EQ(letta(QLatin1String(riga.valore)), riga.atteso)
                << riga.testoDescrizione << ' ' << quando;
        }
        // The name is cut to the pane's room, whatever the font: the user reads its beginning
        // ended by "…", all of it within the label. Its tip gives it whole.
        EXPECT_EQ(letta(QStringLiteral("lblDescNome")), QStringLiteral("Nome:")) << quando;
        const QString nome = letta(QStringLiteral("lblNome"));
        const QString inizio = nome.chopped(1);
        EXPECT_TRUE(nome.endsWith(u'…') && !inizio.isEmpty() && nomeSistema().startsWith(inizio) &&
                    inizio.size() < nomeSistema().size())
            << "the name reads \"" << nome.toStdString() << "\" " << quando;
        const auto *etichetta = finestra().findChild<QLabel *>(QStringLiteral("lblNome"));
        ASSERT_NE(etichetta, nullptr);
        EXPECT_LE(etichetta->fontMetrics().horizontalAdvance(nome), etichetta->contentsRect().width())
            << "the name runs past its label " << quando;
    };
    expectDatiSistema("after the development");
    // On a screen of 800 x 600, the system's name widens the main window no more than a short one
    // does: the window and all it asks for leave room for its frame.
    auto expectFinestraNelloSchermo = [this](const char *quando) {
        const QRect schermo = finestra().screen()->availableGeometry();
        ASSERT_EQ(schermo.size(), QSize(800, 600)) << "the journey runs on the smallest screen";
        EXPECT_TRUE(schermo.contains(finestra().frameGeometry())) << quando;
        const QSize minima = finestra().minimumSizeHint();
        EXPECT_LE(minima.width(), 790) << quando;
        EXPECT_LE(minima.height(), 560) << quando;
    };
    expectFinestraNelloSchermo("after the development");
    // The name's tip, as the mouse rests on it, gives it whole.
    auto *etichettaNome = finestra().findChild<QLabel *>(QStringLiteral("lblNome"));
    // The desktop gives the main window back its focus when the windows over it close; this
    // platform does not, and a window without focus shows no tips.
    QApplication::setActiveWindow(&finestra());
    QTest::mouseMove(etichettaNome, QPoint(4, etichettaNome->height() / 2));
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, int(Guardiano::LimitePercorso.count())))
        << "the name shows no tip";
    EXPECT_EQ(testoSuggerimento(QToolTip::text()), nomeSistema());
    QToolTip::hideText();

    // Stampa > Prospetto + Colonne: the preview states its page count, the PDF the print dialog
    // writes has as many pages, and the listing closing the report holds every column of the file
    // in its order.
    const QString prospetto = documenti().filePath(QStringLiteral("prospetto.pdf"));
    int pagine = 0;
    QStringList elencate;
    guardiano.atteso("frmAnteprima", [&](QWidget &w) {
        auto &anteprima = static_cast<frmAnteprima &>(w);
        pagine = pagineDichiarate(anteprima);
        elencate = celleElencate(anteprima.dati().vp);
        anteprimaSuPdf(anteprima, guardiano, prospetto);
    });
    menu(finestra(), {QStringLiteral("Stampa"), QStringLiteral("Prospetto + Colonne")});
    guardiano.attendi();
    EXPECT_GT(pagine, 1);
    EXPECT_EQ(paginePdf(prospetto), pagine);
    EXPECT_TRUE(testoPdf(prospetto).contains(QStringLiteral("COLONNE DEL SISTEMA")));
    // The first page's heading names the system whole, apart from the page number on its line.
    const QList<ParolaPdf> parole = parolePrimaPagina(prospetto);
    ASSERT_FALSE(parole.isEmpty());
    QStringList intestazione;
    for (const ParolaPdf &p : parole)
        if (std::abs(p.alto - parole.first().alto) < 2)
            intestazione << p.testo;
    EXPECT_EQ(
        intestazione.join(' '),
        QStringLiteral("Prospetto e colonne del sistema: %1 Pagina 1 di %2").arg(nomeSistema()).arg(pagine));
    const auto trova = [&parole](const QString &testo) {
        return std::find_if(parole.cbegin(), parole.cend(),
                            [&](const ParolaPdf &p) { return p.testo == testo; });
    };
    const auto nome = trova(nomeSistema());
    const auto pagina = trova(QStringLiteral("Pagina"));
    ASSERT_NE(nome, parole.cend());
    ASSERT_NE(pagina, parole.cend());
    EXPECT_LT(nome->destra, pagina->sinistra) << "the name runs over the page number";
    QStringList celle;
    for (uint32_t colonna : ridotte.colonne)
        celle.append(cella(colonna));
    EXPECT_EQ(elencate, celle);
    for (int n : {10, 20})
        EXPECT_TRUE(std::any_of(ridotte.colonne.cbegin(), ridotte.colonne.cend(),
                                [n](uint32_t colonna) { return colonna & recordDi({n}); }))
            << "no listed column holds " << n;

    // Stampa > Colonne su Schedine, on the PDF printer the slip dialog offers.
    const QString schedine = documenti().filePath(QStringLiteral("schedine.pdf"));
    int colonnePerSchedina = 0;
    guardiano.passante("QProgressDialog");
    guardiano.atteso("frmStampaSchedine", [&](QWidget &d) {
        colonnePerSchedina = d.findChild<QLineEdit *>(QStringLiteral("txtSKCol"))->text().toInt();
        schedineSuPdf(d, guardiano, schedine);
    });
    menu(finestra(), {QStringLiteral("Stampa"), QStringLiteral("Colonne su Schedine")});
    guardiano.attendi();
    // One page a slip, then the system's summary.
    ASSERT_GT(colonnePerSchedina, 0);
    const size_t quante = ridotte.colonne.size();
    const int numeroSchedine = int((quante + size_t(colonnePerSchedina) - 1) / size_t(colonnePerSchedina));
    EXPECT_EQ(paginePdf(schedine), numeroSchedine + 1);
    EXPECT_TRUE(testoPdf(schedine).contains(QStringLiteral("Numero schedine: %1").arg(numeroSchedine)));
    // The first and the last slip carry their columns' marks where the form has their boxes.
    expectMarcheSchedina(schedine, 1, scelte.front(), ridotte.coda());
    expectMarcheSchedina(schedine, numeroSchedine, scelte.back(), ridotte.coda());

    // Salva tutto writes the system and, beside it, its columns; the reminder to save goes.
    salvaTutto();
    expectAssistente("after Salva tutto", sviluppato,
                     QStringLiteral("Puoi stampare e gestire il sistema e le colonne in memoria."));
    ASSERT_TRUE(QFileInfo::exists(fileSistema()));
    EXPECT_EQ(QFileInfo(fileColonne()).size(), qint64(4 * (quante + 3)));
    EXPECT_EQ(leggiColonne(fileColonne()).colonne, ridotte.colonne);
    // The File menu offers the saved system first among the recent files, its path whole.
    const QStringList voci = vociMenu(finestra(), QStringLiteral("File"));
    EXPECT_TRUE(voci.contains(QStringLiteral("0 ") + fileSistema())) << voci.join(" | ").toStdString();

    // Opened again, the system is the same with the figures it was saved with, its columns are on
    // disk and not in memory, and the advice is to develop it.
    guardiano.atteso("QFileDialog", [this](QWidget &d) { scegliFile(d, fileSistema()); });
    menu(finestra(), {QStringLiteral("File"), QStringLiteral("Apri...")});
    guardiano.attendi();
    const clsSistema &riaperto = finestra().sistema();
    EXPECT_EQ(riaperto.NomeSistema(), nomeSistema());
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(riaperto.Pronostico(n), Pronostico.contains(n) ? 1 : 0) << n;
    EXPECT_EQ(riaperto.CfgTipoSviluppo(), 1);
    EXPECT_EQ(riaperto.CfgGaranzia(), 9);
    EXPECT_EQ(riaperto.CfgGaranziaSu(), 10);
    expectDatiSistema("after reopening");
    expectFinestraNelloSchermo("after reopening");
    expectAssistente(
        "after reopening", QStringLiteral("Sistema elaborato e salvato, le colonne non sono in memoria."),
        QStringLiteral("Sviluppa il sistema per avere le colonne in memoria oppure modifica le condizioni."));
    EXPECT_EQ(letta(QStringLiteral("lblSviluppa")), QStringLiteral("Sviluppa il Sistema"));
    EXPECT_EQ(leggiColonne(fileColonne()).colonne, ridotte.colonne);

    esci();
}
