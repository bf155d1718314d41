/*
 * Base fixture for tests that work a dialog by its widgets: it resets the shared globals, finds
 * children by object name and plays clicks, drags and typing. The helpers take the dialog as an
 * argument and keep no state, so a test can use them on whichever window it opened. impostaRiga is
 * the one that handles a nested modal dialog.
 */
#pragma once

#include "AzioneModale.h"

#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "engine/forms/GrigliaPronostico.h"
#include "model/clsDati.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// What the automatic and bank window tests share: prices, a clean weekly data, and the
// user's hands on the window.
class FinestraBancoProva : public testing::Test
{
protected:
    FinestraBancoProva()
    {
        // These are globals shared by the whole test program. The constructor runs again for each
        // test, so values left by one do not reach the next.
        gCostoColonna = 1;
        gValutaDecimali = 2;
        gValutaAbbreviata = QStringLiteral("€");
        gDati = clsDati();
        gRecenti = {};
    }

    static GrigliaPronostico *griglia(QDialog &d) { return figlio<GrigliaPronostico>(d, "Griglia"); }
    static QString numeri(QDialog &d) { return figlio<QLabel>(d, "lblNumeri")->text(); }
    static QPushButton *pulsante(QDialog &d, const char *nome) { return figlio<QPushButton>(d, nome); }
    static QTableWidget *matrici(QDialog &d) { return figlio<QTableWidget>(d, "Matrici"); }

    static void clic(QDialog &d, const char *nome) { QTest::mouseClick(pulsante(d, nome), Qt::LeftButton); }

    static void trascina(GrigliaPronostico *g, int da, int a)
    {
        QTest::mousePress(g, Qt::LeftButton, {}, g->centroCella(da));
        // Built by hand so that it reports the left button as held during the move, which is what
        // makes it a drag. sendEvent delivers it at once, before the release below.
        QMouseEvent movimento(QEvent::MouseMove, g->centroCella(a), g->mapToGlobal(g->centroCella(a)),
                              Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g, &movimento);
        QTest::mouseRelease(g, Qt::LeftButton, {}, g->centroCella(a));
    }

    static QStringList riga(QTableWidget *t, int r)
    {
        QStringList celle;
        // A cell without an item counts as empty text, so the list has one entry per column.
        for (int c = 0; c < t->columnCount(); ++c)
            celle << (t->item(r, c) ? t->item(r, c)->text() : QString());
        return celle;
    }

    // Enter on catalogue row r opens the row dialog: types the systems and confirms, or cancels.
    static void impostaRiga(QDialog &d, int r, const char *sistemi, bool conferma = true)
    {
        QTableWidget *t = matrici(d);
        t->setCurrentCell(r, 0);
        t->setFocus();
        // Has to be ready before Enter is pressed: the key opens a modal dialog and keyClick
        // returns only once that has closed, so the typing and the confirming click must run from
        // inside it.
        AzioneModale azione(
            [&](QDialog &riga) {
                auto *qta = figlio<QLineEdit>(riga, "txtQTA");
                // Selecting the old quantity makes the typed one replace it.
                qta->selectAll();
                QTest::keyClicks(qta, QString::fromLatin1(sistemi));
                QTest::mouseClick(figlio<QPushButton>(riga, conferma ? "cmdOK" : "cmdAnnulla"),
                                  Qt::LeftButton);
            },
            &d);
        QTest::keyClick(t, Qt::Key_Return);
    }

    PrompterScriptatoInstallato p;
};
