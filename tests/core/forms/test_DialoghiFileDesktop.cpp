#include "core/forms/PrompterQt.h"
#include "support/DesktopNonItaliano.h"
#include "support/ProgrammaDiTest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

// Qt's file dialogs on a desktop that speaks English: the program's own main() has no say on the
// desktop's language, so this test program sets it before Qt reads it.

namespace {

// A row of the dialog's detail view as the user reads it: name, size and date.
struct RigaFile
{
    QString nome, dimensione, data;
};

// The rows of the folder in the detail view of the next file dialog, once the dialog has read the
// sizes of its `file` files, and the rows again after a click on the size column's header; then
// Esc closes it.
struct Letto
{
    QList<RigaFile> righe;
    QStringList perDimensione;
    Qt::SortOrder ordine = Qt::AscendingOrder;
};

Letto leggiDialogo(const std::function<void()> &apri, int quante, int file)
{
    Letto letto;
    QTimer giro;
    QObject::connect(&giro, &QTimer::timeout, [&] {
        auto *dialogo = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialogo || !dialogo->isVisible())
            return;
        giro.stop();
        QTest::mouseClick(dialogo->findChild<QToolButton *>(QStringLiteral("detailModeButton")),
                          Qt::LeftButton);
        auto *vista = dialogo->findChild<QTreeView *>(QStringLiteral("treeView"));
        const auto righe = [vista] {
            QList<RigaFile> r;
            const QAbstractItemModel *modello = vista->model();
            for (int i = 0; i < modello->rowCount(vista->rootIndex()); ++i) {
                const auto cella = [&](int colonna) {
                    return modello->index(i, colonna, vista->rootIndex()).data().toString();
                };
                r.append({cella(0), cella(1), cella(3)});
            }
            return r;
        };
        // The dialog reads the folder, then each file's size and date, in the background.
        const auto lette = [&] {
            const QList<RigaFile> r = righe();
            const auto conDimensione = std::count_if(
                r.cbegin(), r.cend(), [](const RigaFile &f) { return !f.dimensione.isEmpty(); });
            return r.size() == quante && conDimensione == file &&
                   std::all_of(r.cbegin(), r.cend(), [](const RigaFile &f) { return !f.data.isEmpty(); });
        };
        EXPECT_TRUE(QTest::qWaitFor(lette, 5000));
        letto.righe = righe();
        QHeaderView *intestazione = vista->header();
        QTest::mouseClick(intestazione->viewport(), Qt::LeftButton, {},
                          QPoint(intestazione->sectionViewportPosition(1) + 5, intestazione->height() / 2));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return intestazione->sortIndicatorSection() == 1 && lette(); }, 5000));
        for (const RigaFile &r : righe())
            letto.perDimensione << r.nome;
        letto.ordine = intestazione->sortIndicatorOrder();
        QTest::keyClick(dialogo, Qt::Key_Escape);
    });
    giro.start(10);
    apri();
    return letto;
}

void scriviFile(const QString &percorso, qsizetype byte, const QDateTime &modifica)
{
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(byte, 'x'));
    ASSERT_TRUE(file.flush());
    ASSERT_TRUE(file.setFileTime(modifica, QFileDevice::FileModificationTime));
}

} // namespace

TEST(DialoghiFileDesktopInglese, SizesAndDatesReadItalianInEveryFileDialog)
{
    ASSERT_NE(QLocale::system().language(), QLocale::Italian) << "the desktop must not speak Italian";
    QTemporaryDir cartella;
    const QDateTime modifica(QDate(2026, 12, 15), QTime(10, 48, 11));
    scriviFile(cartella.filePath("Sistema.Cvs"), 9380, modifica);
    scriviFile(cartella.filePath("Piccolo.Cvs"), 900, modifica.addDays(-40));
    ASSERT_TRUE(QDir(cartella.path()).mkdir("Archivio"));

    PrompterQt prompter;
    const std::pair<const char *, std::function<void()>> dialoghi[] = {
        {"Apri", [&] { prompter.apriFile("Selezionare il file sistema...", cartella.path(), ""); }},
        {"Salva", [&] { prompter.salvaFile("Salva con nome", cartella.path(), ""); }},
        {"Apri molti", [&] { prompter.apriFileMultipli("Cancellazione File", cartella.path(), ""); }},
    };
    for (const auto &[nome, apri] : dialoghi) {
        SCOPED_TRACE(nome);
        const Letto letto = leggiDialogo(apri, 3, 2);
        QStringList righe;
        for (const RigaFile &r : letto.righe)
            righe << r.nome + '|' + r.dimensione + '|' + r.data;
        righe.sort();
        // A folder shows no size.
        EXPECT_EQ(righe.size(), 3);
        EXPECT_TRUE(righe.value(0).startsWith("Archivio||")) << righe.join('\n').toStdString();
        EXPECT_EQ(righe.value(1).toStdString(), "Piccolo.Cvs|900 byte|05/11/2026 10:48");
        EXPECT_EQ(righe.value(2).toStdString(), "Sistema.Cvs|9,16 KiB|15/12/2026 10:48");
        // Sorted by size, not by the text written: "9,16 KiB" comes after "900 byte".
        QStringList file = letto.perDimensione;
        file.removeAll("Archivio");
        const char *crescente = "Piccolo.Cvs Sistema.Cvs";
        const char *decrescente = "Sistema.Cvs Piccolo.Cvs";
        EXPECT_EQ(file.join(' ').toStdString(), letto.ordine == Qt::AscendingOrder ? crescente : decrescente);
    }
}

int main(int argc, char **argv)
{
    desktopNonItaliano();
    return eseguiTestConFinestre(argc, argv);
}
