#include "FileProva.h"
#include "Percorso.h"

#include "archive/LettoreArchivio.h"
#include "archive/forms/ImpostazioneAnalisi.h"
#include "core/StatisticheArchivio.h"
#include "core/avvio/Versione.h"
#include "model/clsSistema.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <array>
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

std::vector<RecordEstrazione> archivioLetto(const QString &percorso)
{
    LettoreArchivio lettore(percorso);
    EXPECT_TRUE(lettore.apri());
    std::vector<RecordEstrazione> estrazioni;
    RecordEstrazione r;
    while (lettore.prossima(r))
        estrazioni.push_back(r);
    EXPECT_FALSE(lettore.errore());
    return estrazioni;
}

Colonna numeriDi(const RecordEstrazione &r)
{
    Colonna c = 0;
    for (int i = 1; i <= 10; ++i)
        c |= bitNumero(r.Estratto(i));
    return c;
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
    // draws are added after it and OK saves them and rebuilds the statistics.
    guardiano.atteso("frmArchivioGestione", [](QWidget &d) {
        for (std::size_t i = 0; i < Estrazioni.size(); ++i)
            premi(d, QStringLiteral("Aggiungi nuova estrazione"));
        premi(d, QStringLiteral("OK"));
    });
    for (const auto &numeri : Estrazioni)
        guardiano.atteso("frmArchivioEstrazione", [numeri](QWidget &e) {
            digitaEstrazione(e, numeri);
            premi(e, QStringLiteral("OK"));
        });
    menu(finestra(), {QStringLiteral("Archivi"), QStringLiteral("Gestione archivio")});
    guardiano.attendi();

    const std::vector<RecordEstrazione> letto = archivioLetto(archivio);
    ASSERT_EQ(letto.size(), Estrazioni.size() + 1);
    for (std::size_t k = 0; k < Estrazioni.size(); ++k) {
        const RecordEstrazione &r = letto[k + 1];
        EXPECT_EQ(r.Numero, letto[k].Numero + 1) << "draw " << k;
        // Draws follow one another hourly.
        EXPECT_LT(QDateTime(QDate(letto[k].Anno, letto[k].Mese, letto[k].Giorno), QTime(letto[k].Ora, 0)),
                  QDateTime(QDate(r.Anno, r.Mese, r.Giorno), QTime(r.Ora, 0)))
            << "draw " << k;
        for (int i = 1; i <= 11; ++i)
            EXPECT_EQ(r.Numeri[std::size_t(i)], Estrazioni[k][std::size_t(i - 1)])
                << "draw " << k << " box " << i;
    }
    // The statistics rebuilt from the archive: one history record a draw, every statistics file.
    EXPECT_EQ(NumeroEstrazioniStorico(), int(letto.size()));
    for (const char *file :
         {"Ambate.dat", "Ambi.dat", "Somma.dat", "Storico.dat", "StoricoN.dat", "Numerone.dat"})
        EXPECT_GT(QFileInfo(cartellaArchivio.filePath(QLatin1String(file))).size(), 0) << file;

    // Archivi > Analisi: every number in play, the whole play analysed over the archive's
    // seasons: the first season is the draws', and the result counts every draw.
    const QString stagione = QString::number(letto.front().Anno);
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

    std::set<Colonna> attese;
    for (Colonna c : FileProva::integrale(12))
        if (std::all_of(letto.cbegin(), letto.cend(),
                        [c](const RecordEstrazione &r) { return Punti(c, numeriDi(r)) < 9; }))
            attese.insert(c);
    const std::vector<Colonna> sviluppate = colonneDelFile(finestra().sistema().NomeFileColonne());
    EXPECT_EQ(std::set<Colonna>(sviluppate.begin(), sviluppate.end()), attese);
    EXPECT_EQ(sviluppate.size(), attese.size());
    EXPECT_LT(attese.size(), 66u);

    // The program asks whether to save the system before it closes.
    guardiano.attesoTitolo(nomeProdotto(), [](QWidget &m) { premi(m, QStringLiteral("No")); });
    esci();
}
