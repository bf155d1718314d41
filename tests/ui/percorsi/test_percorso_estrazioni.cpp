#include "ColonneLette.h"
#include "Percorso.h"

#include "archive/forms/ImpostazioneAnalisi.h"
#include "core/StatisticheArchivio.h"
#include "model/clsSistema.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsTextItem>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>

#include <array>
#include <bit>
#include <set>

namespace {

// Three draws typed into the archive, the Numerone last.
constexpr std::array<std::array<int, 11>, 3> Estrazioni = {{
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
    {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 1},
    {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 2},
}};

// Types a draw into the draw editor's boxes, a click in each box and its number; the contest's
// number and date stay as the editor proposes them, the draw after the last one.
void digitaEstrazione(QWidget &editor, const std::array<int, 11> &numeri)
{
    for (std::size_t i = 0; i < numeri.size(); ++i) {
        auto *casella = editor.findChild<QLineEdit *>(QStringLiteral("txtEstrazione%1").arg(i));
        clic(casella);
        // Entering the box selects its text, so that typing replaces it.
        QApplication::processEvents();
        digita(casella, QString::number(numeri[i]));
        EXPECT_EQ(casella->text(), QString::number(numeri[i]));
    }
}

// A draw of the archive as its 61-byte record lays it out, read byte by byte: the number (4
// bytes), day, month, the year (2 bytes), the hour, then the ten drawn numbers and the Numerone.
struct EstrazioneLetta
{
    int32_t numero = 0;
    QDateTime quando;
    std::array<int, 11> numeri{};
};

std::vector<EstrazioneLetta> archivioLetto(const QString &percorso)
{
    QFile file(percorso);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(percorso);
    const QByteArray byte = file.readAll();
    EXPECT_EQ(byte.size() % 61, 0) << "the archive holds a piece of a draw";
    const auto b = [&byte](qsizetype i) { return uint32_t(uint8_t(byte[i])); };
    std::vector<EstrazioneLetta> estrazioni;
    for (qsizetype r = 0; r + 61 <= byte.size(); r += 61) {
        EstrazioneLetta e;
        e.numero = int32_t(b(r) | b(r + 1) << 8 | b(r + 2) << 16 | b(r + 3) << 24);
        e.quando = QDateTime(QDate(int(int16_t(b(r + 6) | b(r + 7) << 8)), int(b(r + 5)), int(b(r + 4))),
                             QTime(int(b(r + 8)), 0));
        for (std::size_t i = 0; i < e.numeri.size(); ++i)
            e.numeri[i] = int(b(r + 9 + qsizetype(i)));
        estrazioni.push_back(e);
    }
    return estrazioni;
}

// A label of a chart's value axis: its text and the value the axis has level with its middle.
struct EtichettaAsse
{
    QString testo;
    double valore = 0;
};

// The labels of the value axis of the chart a view shows, bottom to top: the number texts left of
// the plot area, each with the value at its height.
QList<EtichettaAsse> etichetteAsseValori(QChartView &vista)
{
    QChart *grafico = vista.chart();
    const QRectF area = grafico->plotArea();
    QList<EtichettaAsse> etichette;
    const auto elementi = vista.scene()->items();
    for (const QGraphicsItem *elemento : elementi) {
        const auto *testo = dynamic_cast<const QGraphicsTextItem *>(elemento);
        if (!testo || !testo->isVisible())
            continue;
        const QRectF dove = grafico->mapFromScene(testo->sceneBoundingRect()).boundingRect();
        bool numero = false;
        testo->toPlainText().toDouble(&numero);
        if (!numero || dove.right() > area.left() + 1 || dove.center().y() < area.top() - dove.height() ||
            dove.center().y() > area.bottom() + dove.height())
            continue;
        etichette.append(
            {testo->toPlainText(), grafico->mapToValue(QPointF(area.left(), dove.center().y())).y()});
    }
    std::sort(etichette.begin(), etichette.end(),
              [](const EtichettaAsse &a, const EtichettaAsse &b) { return a.valore < b.valore; });
    return etichette;
}

// Counts read in whole numbers: each label a whole number, different from the others, standing
// where the axis has that value.
void expectAsseIntero(const QList<EtichettaAsse> &etichette, double portata)
{
    ASSERT_GE(etichette.size(), 2) << "the value axis has no labels";
    QStringList testi;
    for (const EtichettaAsse &e : etichette) {
        testi << e.testo + QStringLiteral(" at ") + QString::number(e.valore, 'f', 2);
        bool intero = false;
        const int valore = e.testo.toInt(&intero);
        EXPECT_TRUE(intero) << qPrintable(e.testo);
        EXPECT_NEAR(e.valore, valore, 0.02 * portata)
            << "the label " << qPrintable(e.testo) << " stands at " << e.valore;
    }
    for (qsizetype i = 1; i < etichette.size(); ++i)
        EXPECT_NE(etichette[i].testo, etichette[i - 1].testo) << qPrintable(testi.join(QStringLiteral(", ")));
}

// The drawn numbers of an archive draw that a column holds; an empty entry is no number.
int puntiSu(uint32_t colonna, const EstrazioneLetta &e)
{
    return std::popcount(colonna & recordDi(std::vector<int>(e.numeri.begin(), e.numeri.begin() + 10)));
}

} // namespace

// The draws of a first start: the empty archive, three draws typed in and saved, the statistics
// rebuilt, the analyses open on them and a development filtered by them.
TEST_F(Percorso, DrawsTypedIntoTheEmptyArchiveOfAFirstStart)
{
    const QDir cartellaArchivio(dati().filePath(QStringLiteral("Archivio")));
    const QString archivio = cartellaArchivio.filePath(QStringLiteral("Estrazioni.dat"));
    ASSERT_TRUE(QFileInfo::exists(archivio));
    EXPECT_EQ(QFileInfo(archivio).size(), 0);

    // Archivi > Gestione archivio: the empty archive opens on the draw it is seeded with; three
    // draws are added after it, the last one is opened again with Modifica and shows what was
    // typed, and OK saves them and rebuilds the statistics.
    guardiano.atteso("frmArchivioGestione", [](QWidget &d) {
        for (std::size_t i = 0; i < Estrazioni.size(); ++i)
            premi(d, QStringLiteral("Aggiungi nuova estrazione"));
        premi(d, QStringLiteral("Modifica"));
        premi(d, QStringLiteral("OK"));
    });
    for (const auto &numeri : Estrazioni)
        guardiano.atteso("frmArchivioEstrazione", [numeri](QWidget &e) {
            digitaEstrazione(e, numeri);
            premi(e, QStringLiteral("OK"));
        });
    QStringList mostrata;
    guardiano.atteso("frmArchivioEstrazione", [&mostrata](QWidget &e) {
        for (int i = 0; i < 11; ++i)
            mostrata << testoLetto(e.findChild<QLineEdit *>(QStringLiteral("txtEstrazione%1").arg(i)));
        premi(e, QStringLiteral("Annulla"));
    });
    menu(finestra(), {QStringLiteral("Archivi"), QStringLiteral("Gestione archivio")});
    guardiano.attendi();

    QStringList digitata;
    for (int numero : Estrazioni.back())
        digitata << QString::number(numero);
    EXPECT_EQ(mostrata, digitata) << "Modifica shows the draw it edits";

    const std::vector<EstrazioneLetta> letto = archivioLetto(archivio);
    ASSERT_EQ(letto.size(), Estrazioni.size() + 1);
    for (std::size_t k = 0; k < Estrazioni.size(); ++k) {
        const EstrazioneLetta &e = letto[k + 1];
        EXPECT_EQ(e.numero, letto[k].numero + 1) << "draw " << k;
        // Draws follow one another hourly.
        EXPECT_TRUE(e.quando.isValid()) << "draw " << k;
        EXPECT_LT(letto[k].quando, e.quando) << "draw " << k;
        for (std::size_t i = 0; i < e.numeri.size(); ++i)
            EXPECT_EQ(e.numeri[i], Estrazioni[k][i]) << "draw " << k << " box " << i + 1;
    }
    // The statistics rebuilt from the archive: one history record a draw, every statistics file.
    EXPECT_EQ(NumeroEstrazioniStorico(), int(letto.size()));
    for (const char *file :
         {"Ambate.dat", "Ambi.dat", "Somma.dat", "Storico.dat", "StoricoN.dat", "Numerone.dat"})
        EXPECT_GT(QFileInfo(cartellaArchivio.filePath(QLatin1String(file))).size(), 0) << file;

    // Archivi > Ritardi e Frequenze > Numeri > Grafico: the counts of the four draws on a chart
    // whose value axis reads in whole numbers where they stand.
    QList<EtichettaAsse> etichette;
    double portata = 0;
    guardiano.atteso("frmArchivioVideo", [&](QWidget &v) {
        guardiano.atteso("frmArchivioGrafico", [&](QWidget &g) {
            auto *vista = g.findChild<QChartView *>();
            ASSERT_NE(vista, nullptr);
            ASSERT_TRUE(vista->isVisible());
            const auto assi = vista->chart()->axes(Qt::Vertical);
            ASSERT_FALSE(assi.isEmpty());
            if (const auto *asse = qobject_cast<const QValueAxis *>(assi.first()))
                portata = asse->max() - asse->min();
            etichette = etichetteAsseValori(*vista);
            tasto(&g, Qt::Key_Escape);
        });
        premi(v, QStringLiteral("Grafico"));
        tasto(&v, Qt::Key_Escape);
    });
    menu(finestra(),
         {QStringLiteral("Archivi"), QStringLiteral("Ritardi e Frequenze"), QStringLiteral("Numeri")});
    guardiano.attendi();
    expectAsseIntero(etichette, portata);

    // Archivi > Analisi: every number in play, the whole play analysed over the archive's
    // seasons: the first season is the draws', and the result counts every draw.
    const QString stagione = QString::number(letto.front().quando.date().year());
    QStringList risultato;
    guardiano.passante("AnalisiInCorso");
    guardiano.atteso("frmArchivioAnalisi", [&stagione](QWidget &d) {
        EXPECT_EQ(d.findChild<QComboBox *>(QStringLiteral("cboDaA0"))->currentText(), stagione);
        clic(d.findChild<QWidget *>(QStringLiteral("cmdSelezionaTutti")));
        premi(d, QStringLiteral("Analizza >"));
        premi(d, QStringLiteral("Annulla"));
    });
    guardiano.atteso("frmArchivioVideo", [&risultato](QWidget &v) {
        const auto *griglia = v.findChild<QTableWidget *>(QStringLiteral("Griglia0"));
        ASSERT_NE(griglia, nullptr);
        ASSERT_GE(griglia->rowCount(), 1);
        for (int c = 0; c < griglia->columnCount(); ++c)
            risultato.append(griglia->item(0, c) ? griglia->item(0, c)->text().trimmed() : QString());
        tasto(&v, Qt::Key_Escape);
    });
    menu(finestra(), {QStringLiteral("Archivi"), QStringLiteral("Analisi")});
    guardiano.attendi();
    ASSERT_GE(risultato.size(), 2);
    EXPECT_EQ(risultato.at(0), QStringLiteral("Intera Giocata"));
    EXPECT_EQ(risultato.at(1), QString::number(letto.size()));

    // Archivi > Numeri spia: "Carica ultima estrazione" puts the last typed draw in play.
    guardiano.atteso("frmArchivioSpia", [&stagione](QWidget &d) {
        EXPECT_EQ(d.findChild<QComboBox *>(QStringLiteral("cboDaA0"))->currentText(), stagione);
        premi(d, QStringLiteral("Carica ultima estrazione"));
        const EditorPronostico &griglia = static_cast<ImpostazioneAnalisi &>(d).editor();
        const auto &ultima = Estrazioni.back();
        for (int n = 1; n <= 20; ++n) {
            const bool estratto = std::find(ultima.begin(), ultima.begin() + 10, n) != ultima.begin() + 10;
            EXPECT_EQ(griglia.stato(n), estratto ? EditorPronostico::InGioco : EditorPronostico::Fuori) << n;
        }
        premi(d, QStringLiteral("Annulla"));
    });
    menu(finestra(), {QStringLiteral("Archivi"), QStringLiteral("Numeri spia")});
    guardiano.attendi();

    // A development of twelve numbers whose columns may score at most 8 on every stored draw:
    // Progetto > Quadro condizioni And > Filtro Archivio, the window telling how many draws it
    // looks at, the scores allowed picked one by one.
    nuovoSistema(QStringLiteral("Filtrato"));
    digitaPronostico(12);
    QString titolo;
    guardiano.atteso("frmFiltroArchivio", [&titolo](QWidget &d) {
        titolo = d.windowTitle();
        for (int punti = 0; punti <= 8; ++punti) {
            auto *casella = d.findChild<QWidget *>(QStringLiteral("cmdPre_%1").arg(punti));
            ASSERT_NE(casella, nullptr) << punti;
            clicIn(casella, QPoint(3, 3));
        }
        premi(d, QStringLiteral("OK"));
    });
    menu(finestra(), {QStringLiteral("Progetto"), QStringLiteral("Quadro condizioni And"),
                      QStringLiteral("Filtro Archivio")});
    guardiano.attendi();
    EXPECT_TRUE(titolo.contains(QString::number(letto.size()))) << qPrintable(titolo);
    sviluppa();

    // Every ten of the twelve numbers, as the bits of a 12-bit count pick them.
    std::set<uint32_t> attese;
    for (uint32_t scelta = 0; scelta < (1u << 12); ++scelta) {
        if (std::popcount(scelta) != 10)
            continue;
        std::vector<int> numeri;
        for (int n = 1; n <= 12; ++n)
            if ((scelta >> (n - 1)) & 1u)
                numeri.push_back(n);
        const uint32_t colonna = recordDi(numeri);
        if (std::all_of(letto.cbegin(), letto.cend(),
                        [colonna](const EstrazioneLetta &e) { return puntiSu(colonna, e) < 9; }))
            attese.insert(colonna);
    }
    const ColonneLette file = leggiColonne(finestra().sistema().NomeFileColonne());
    const std::vector<uint32_t> &sviluppate = file.colonne;
    EXPECT_EQ(std::set<uint32_t>(sviluppate.begin(), sviluppate.end()), attese);
    EXPECT_EQ(sviluppate.size(), attese.size());
    EXPECT_LT(attese.size(), 66u);

    // The program asks whether to save the system before it closes.
    guardiano.attesoTitolo(QStringLiteral("Ombracolino Corvalindo"),
                           [](QWidget &m) { premi(m, QStringLiteral("No")); });
    esci();
}
