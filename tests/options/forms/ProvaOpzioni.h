#pragma once

#include "AzioneModale.h"
#include "ImpostazioniProva.h"

#include "core/PrompterScriptato.h"
#include "options/forms/frmOptions.h"
#include "support/StampaQt.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

// What a user does on the options dialog and the dialogs it opens.
struct ProvaOpzioniAzioni
{
    // Acts on a dialog opened from inside the options dialog by a click on pulsante.
    static void dentro(frmOptions &d, QAbstractButton *pulsante, const std::function<void(QDialog &)> &azione)
    {
        AzioneModale a(azione, &d);
        QTest::mouseClick(pulsante, Qt::LeftButton);
    }

    static void scheda(frmOptions &d, int indice)
    {
        QTabBar *barra = figlio<QTabWidget>(d, "SSTab1")->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(indice).center());
    }

    // Replaces a box's text by typing, as a user who selects it all first.
    static void scrivi(QLineEdit *casella, const QString &testo)
    {
        casella->setFocus();
        QTest::keyClick(casella, Qt::Key_A, Qt::ControlModifier);
        if (testo.isEmpty())
            QTest::keyClick(casella, Qt::Key_Delete);
        else
            QTest::keyClicks(casella, testo);
    }

    // Clicks a button where a user does: an option's or a check box's own box and caption, at its
    // left, take the click, not the rest of the row its layout gives it.
    static void clic(QAbstractButton *b)
    {
        QPoint presa = b->rect().center();
        if (qobject_cast<QRadioButton *>(b) || qobject_cast<QCheckBox *>(b))
            presa.setX(std::min(b->width(), b->sizeHint().width()) / 2);
        QTest::mouseClick(b, Qt::LeftButton, {}, presa);
    }

    // The OK button of a dialog with a standard button box.
    static void confermaStandard(QDialog &d)
    {
        clic(d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok));
    }
};

// The options dialog opened on first-run settings, acted on as a user would.
class ProvaOpzioni : public ::testing::Test, protected ProvaOpzioniAzioni
{
protected:
    ProvaOpzioni()
    {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        impostazioniPrimoAvvio();
        gAvvisoPiePagina = QStringLiteral("Avviso");
    }

    // Opens a new dialog, runs azione once it shows and returns how it closed.
    int apri(const std::function<void(frmOptions &)> &azione,
             TipiSchedina tipi = TipiSchedina::delProgramma())
    {
        frmOptions dialogo(nullptr, tipi);
        AzioneModale a([&](QDialog &) { azione(dialogo); });
        return dialogo.exec();
    }

    PrompterScriptatoInstallato p;
};
