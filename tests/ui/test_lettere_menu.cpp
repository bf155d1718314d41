// Every menu of every window that has a menu bar (the main window, the print preview), walked with
// the keys a user presses in an open menu: each item that can be chosen is reached by the letter its
// caption underlines, whatever greyed item of the same menu underlines it too, and two items of one
// menu share a letter only where their captions are the program's own as they stand.
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "core/forms/LettereMenu.h"
#include "model/clsSistema.h"
#include "print/preview/forms/frmAnteprima.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

QChar lettera(const QAction &voce)
{
    const QKeySequence tasto = QKeySequence::mnemonic(voce.text());
    return tasto.isEmpty() ? QChar() : QChar(int(tasto[0].key()));
}

QList<QAction *> vociConLettera(const QWidget &menu, QChar c, bool soloAttive)
{
    QList<QAction *> voci;
    const auto tutte = menu.actions();
    for (QAction *a : tutte)
        if (!a->isSeparator() && a->isVisible() && lettera(*a) == c && (!soloAttive || a->isEnabled()))
            voci.append(a);
    return voci;
}

// The menus of a menu bar, each followed by its submenus, and whether the user can open it: a greyed
// menu, or one inside it, does not open.
void raccogli(const QList<QAction *> &voci, bool apribile, std::vector<std::pair<QMenu *, bool>> &menu)
{
    for (QAction *a : voci)
        if (a->menu() && a->isVisible()) {
            menu.emplace_back(a->menu(), apribile && a->isEnabled());
            raccogli(a->menu()->actions(), apribile && a->isEnabled(), menu);
        }
}

// "menu: letter = caption | caption" for each letter two items of a menu (or of the bar) share.
QStringList lettereCondivise(const QWidget &menu, const QString &titolo)
{
    std::map<QChar, QStringList> perLettera;
    const auto voci = menu.actions();
    for (QAction *a : voci)
        if (!a->isSeparator() && a->isVisible() && !lettera(*a).isNull())
            perLettera[lettera(*a)].append(a->text());
    QStringList condivise;
    for (const auto &[c, testi] : perLettera)
        if (testi.size() > 1)
            condivise.append(titolo + QStringLiteral(": ") + c + QStringLiteral(" = ") + testi.join(" | "));
    return condivise;
}

// Opens the menu, presses the item's letter there and tells whether the item was reached: run at
// the first press where it is the only item with that letter that can be chosen (its submenu open,
// for a submenu), selected within as many presses as there are such items otherwise. `scelta` is the
// item run last.
bool raggiunta(QMenu &menu, QAction &voce, QAction *&scelta)
{
    scelta = nullptr;
    menu.popup(QPoint(0, 0));
    const QChar c = lettera(voce);
    const qsizetype volte = vociConLettera(menu, c, true).size();
    bool raggiunta = false;
    for (qsizetype i = 0; i < volte && !raggiunta; ++i) {
        QTest::keyClick(&menu, c.toLower().toLatin1());
        if (volte == 1)
            raggiunta = voce.menu() ? voce.menu()->isVisible() : scelta == &voce;
        else
            raggiunta = menu.activeAction() == &voce;
    }
    menu.hide();
    return raggiunta;
}

// The items' commands are held: what runs is only noted.
void tieniComandi(const std::vector<std::pair<QMenu *, bool>> &menu, QAction *&scelta)
{
    for (const auto &aperto : menu) {
        const auto voci = aperto.first->actions();
        for (QAction *a : voci) {
            QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
            QObject::connect(a, &QAction::triggered, a, [a, &scelta] { scelta = a; });
        }
    }
}

class LettereMenu : public testing::Test
{
protected:
    LettereMenu()
    {
        gPathDefault = cartella.path() + '/';
        gRecenti = {};
        gArchivioPresente = false;
        installaLettereMenu();
    }

    QTemporaryDir cartella;
    PrompterScriptatoInstallato p;
};

} // namespace

TEST_F(LettereMenu, EveryItemThatCanBeChosenIsReachedByItsLetterInEveryMenu)
{
    // The main window with a developed system, which offers most of its commands; the preview.
    frmMain principale;
    for (int n = 1; n <= 11; ++n)
        principale.sistema().setPronostico(n, 1);
    principale.sistema().setColonneInMemoria(true);
    principale.sistema().setModificatoSviluppo(false);
    principale.AggiornaStato();
    principale.show();
    frmAnteprima anteprima;
    anteprima.show();

    QStringList condivise, irraggiungibili;
    int raggiunte = 0;
    QAction *scelta = nullptr;
    for (QWidget *finestra : {static_cast<QWidget *>(&principale), static_cast<QWidget *>(&anteprima)}) {
        auto *barra = finestra->findChild<QMenuBar *>();
        ASSERT_NE(barra, nullptr);
        condivise += lettereCondivise(*barra, QStringLiteral("barra"));
        std::vector<std::pair<QMenu *, bool>> menu;
        raccogli(barra->actions(), true, menu);
        tieniComandi(menu, scelta);
        for (const auto &[m, apribile] : menu) {
            condivise += lettereCondivise(*m, m->title());
            if (!apribile)
                continue;
            const auto voci = m->actions();
            for (QAction *voce : voci) {
                if (voce->isSeparator() || !voce->isVisible() || !voce->isEnabled() ||
                    lettera(*voce).isNull())
                    continue;
                if (raggiunta(*m, *voce, scelta))
                    ++raggiunte;
                else
                    irraggiungibili.append(m->title() + QStringLiteral(" > ") + voce->text());
            }
        }
    }
    EXPECT_EQ(irraggiungibili, QStringList());
    EXPECT_GE(raggiunte, 90) << "the walk missed the menus";
    // Two items of one menu share a letter only in these captions, kept as they stand.
    condivise.sort();
    EXPECT_EQ(condivise, QStringList({
                             "&?: I = &Invia una Mail | &Informazioni su...",
                             "&Ritardi e Frequenze: N = &Numeri | Dispari Co&nsecutivi",
                             "Quadro condizioni &And: F = Colonne &Filtro | &Filtro Archivio",
                             "Quadro condizioni &And: I = &I && II Metà | &Interruzioni",
                             "Quadro condizioni &And: P = &Pari e Dispari | &Paralleli && Simmetrie | "
                             "&Presenze su Posizione | &Posizioni Pari && Dispari",
                             "Quadro condizioni &And: S = &Somma Numeri | &Somma in Cifra | "
                             "&Somma Percentuali | &Sequele/Gruppi condizionati",
                             "S&tampa: C = Colonne su Terminale &Calvesa | Prospetto + &Colonne",
                         }));
}

// Where several items that can be chosen share their letter with a greyed one, ahead of them, each
// press selects the next of them in turn, and Enter runs the one selected.
TEST_F(LettereMenu, ItemsThatShareTheirLetterWithAGreyedOneAreSelectedInTurn)
{
    QMenu menu;
    QAction *grigia = menu.addAction(QStringLiteral("&Calvesa"));
    grigia->setEnabled(false);
    QAction *prima = menu.addAction(QStringLiteral("&Colonne"));
    menu.addAction(QStringLiteral("&Archivio"));
    QAction *seconda = menu.addAction(QStringLiteral("Prospetto + &Colonne"));
    QSignalSpy scelte(&menu, &QMenu::triggered);
    menu.popup(QPoint(0, 0));
    QList<QAction *> selezionate;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(&menu, 'c');
        selezionate.append(menu.activeAction());
    }
    EXPECT_EQ(selezionate, QList<QAction *>({prima, seconda, prima}));
    EXPECT_EQ(scelte.size(), 0);
    QTest::keyClick(&menu, Qt::Key_Return);
    ASSERT_EQ(scelte.size(), 1);
    EXPECT_EQ(scelte.at(0).at(0).value<QAction *>(), prima);
}
