#pragma once

#include "print/preview/forms/frmAnteprima.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// What the preview's tests do on the preview and on the dialogs it opens.

// Runs azione on the preview once it is shown, then closes it unless azione did. As it opens, the
// preview lets events through while it asks the printing system for the printer it lays the report out
// for.
inline void mentreMostrata(frmAnteprima &f, const std::function<void()> &azione)
{
    const auto prova = std::make_shared<std::function<void()>>();
    *prova = [&f, azione, stessa = std::weak_ptr(prova)] {
        if (!f.isVisible()) {
            QTimer::singleShot(10, &f, [ancora = stessa.lock()] { (*ancora)(); });
            return;
        }
        azione();
        if (f.isVisible())
            f.Chiudi();
    };
    QTimer::singleShot(0, &f, [prova] { (*prova)(); });
}

// Acts on the next modal dialog opened inside the preview, and checks that one was opened.
class SulProssimoDialogo
{
public:
    explicit SulProssimoDialogo(std::function<void(QWidget *)> azione) : m_azione(std::move(azione))
    {
        QTimer::singleShot(0, &m_vita, [this] { prova(); });
    }
    ~SulProssimoDialogo() { EXPECT_TRUE(m_fatto) << "no dialog was opened"; }

private:
    void prova()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (w && !qobject_cast<frmAnteprima *>(w)) {
            m_fatto = true;
            m_azione(w);
            return;
        }
        QTimer::singleShot(10, &m_vita, [this] { prova(); });
    }
    std::function<void(QWidget *)> m_azione;
    bool m_fatto = false;
    // The looking ends with the object: a dialog that never came leaves no look for the next test's.
    QObject m_vita;
};

// The user's home, for as long as a test needs another one.
class CasaProvvisoria
{
public:
    CasaProvvisoria() : m_vecchia(qgetenv("HOME")) { qputenv("HOME", m_casa.path().toUtf8()); }
    ~CasaProvvisoria() { qputenv("HOME", m_vecchia); }
    CasaProvvisoria(const CasaProvvisoria &) = delete;
    CasaProvvisoria &operator=(const CasaProvvisoria &) = delete;
    QString percorso() const { return m_casa.path(); }

private:
    QTemporaryDir m_casa;
    QByteArray m_vecchia;
};

// For the object's life, a window that opens over the print dialog and waits for an answer (a message
// of Qt's that refuses what the dialog shows) fails the test, saying what it waited for, and is
// cancelled, rather than holding the test up to ctest's bound. For as long as a press on the dialog
// lasts: a message the report shows later, or the next test shows, is not the dialog's.
class NienteSopraIlDialogo
{
public:
    explicit NienteSopraIlDialogo(const QWidget &dialogo)
    {
        QObject::connect(&m_vigilanza, &QTimer::timeout, [&dialogo] {
            auto *sopra = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!sopra || sopra == &dialogo || !sopra->isVisible())
                return;
            const auto *avviso = qobject_cast<QMessageBox *>(sopra);
            ADD_FAILURE() << "the print dialog opened " << sopra->metaObject()->className() << " \""
                          << sopra->windowTitle().toStdString() << "\", which waited for an answer"
                          << (avviso ? ": " + avviso->text().toStdString() : std::string());
            sopra->reject();
        });
        m_vigilanza.start(10);
    }
    NienteSopraIlDialogo(const NienteSopraIlDialogo &) = delete;
    NienteSopraIlDialogo &operator=(const NienteSopraIlDialogo &) = delete;

private:
    QTimer m_vigilanza;
};

// Clicks the print dialog's OK button. A dialog that refuses what it shows (a file name it cannot
// take) fails the test and is cancelled, rather than holding it up.
inline void confermaStampa(QPrintDialog *dialogo)
{
    auto *pulsanti = dialogo->findChild<QDialogButtonBox *>();
    ASSERT_NE(pulsanti, nullptr);
    {
        const NienteSopraIlDialogo vigilanza(*dialogo);
        QTest::mouseClick(pulsanti->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }
    if (dialogo->isVisible()) {
        ADD_FAILURE() << "the print dialog stayed open";
        dialogo->reject();
    }
}

// Enter on the print dialog, where its focus is, as the user presses it to print. A dialog that asks
// something back, or is still open after it, did not print: the test fails and the windows are
// cancelled, rather than holding it up.
inline void premiInvioSulDialogo(QWidget &dialogo)
{
    QWidget *fuoco = QApplication::focusWidget();
    {
        const NienteSopraIlDialogo vigilanza(dialogo);
        QTest::keyClick(fuoco && dialogo.isAncestorOf(fuoco) ? fuoco : &dialogo, Qt::Key_Return);
    }
    if (dialogo.isVisible()) {
        ADD_FAILURE() << "Enter did not print";
        static_cast<QDialog *>(&dialogo)->reject();
    }
}

// Ctrl+P on the preview, as the user presses it.
inline void premiStampa(frmAnteprima &f)
{
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTest::keyClick(&f, Qt::Key_P, Qt::ControlModifier);
}
