#pragma once

#include "support/LimiteAttesa.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

// Acts on the next modal dialog once its event loop runs, as a user would, and checks in
// its destructor that the dialog really opened. With a class name it waits for a dialog of that
// class, letting others (a progress window on the way) come and go.
//
// Once the action has returned, the dialog must close, the program's events going on (work that the
// action stopped ends first), however long a loaded machine takes: the wait ends when the dialog
// hides. One still open at the bound, which only a dialog nobody closes reaches, fails the test,
// named, and is closed, so that the test goes on instead of waiting on it until the test runner's
// limit.
class AzioneModale
{
public:
    explicit AzioneModale(std::function<void(QDialog &)> azione, QDialog *giaAperto = nullptr,
                          const char *classe = nullptr,
                          std::chrono::milliseconds limiteChiusura = LimiteAttesa)
        : m_azione(std::move(azione)), m_giaAperto(giaAperto), m_classe(classe)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { prova(); });
        m_timer.start();
        m_limite.setSingleShot(true);
        m_limite.setInterval(limiteChiusura);
        QObject::connect(&m_limite, &QTimer::timeout, [this] { fineAttesa(); });
    }
    ~AzioneModale()
    {
        EXPECT_TRUE(m_eseguita) << "no modal dialog opened";
        if (m_inAttesa && m_agito && m_agito->isVisible())
            chiudiRimasto();
    }
    AzioneModale(const AzioneModale &) = delete;
    AzioneModale &operator=(const AzioneModale &) = delete;

private:
    void prova()
    {
        auto *dialogo = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialogo || dialogo == m_giaAperto || !dialogo->isVisible() ||
            (m_classe && !dialogo->inherits(m_classe)))
            return;
        m_timer.stop();
        m_eseguita = true;
        const QPointer<QDialog> agito(dialogo);
        m_azione(*dialogo);
        if (!agito || !agito->isVisible())
            return;
        // The program closes it once the action's events have gone through, or its work has ended.
        m_agito = agito;
        m_inAttesa = true;
        const auto seChiuso = [this] {
            if (!m_agito || !m_agito->isVisible())
                fineAttesa();
        };
        QObject::connect(agito, &QObject::destroyed, &m_limite, seChiuso);
        if (QWindow *finestra = agito->windowHandle())
            QObject::connect(finestra, &QWindow::visibleChanged, &m_limite, seChiuso);
        m_limite.start();
    }

    void fineAttesa()
    {
        m_limite.stop();
        if (!m_inAttesa)
            return;
        m_inAttesa = false;
        if (m_agito && m_agito->isVisible())
            chiudiRimasto();
    }

    void chiudiRimasto()
    {
        ADD_FAILURE() << "the dialog \"" << qPrintable(m_agito->windowTitle()) << "\" ("
                      << m_agito->metaObject()->className()
                      << ") is still open after the test's action: the test closes it";
        m_agito->done(QDialog::Rejected);
    }

    std::function<void(QDialog &)> m_azione;
    QDialog *m_giaAperto;
    const char *m_classe;
    QTimer m_timer;
    bool m_eseguita = false;
    // The dialog acted on, awaited to close until the bound.
    bool m_inAttesa = false;
    QPointer<QDialog> m_agito;
    QTimer m_limite;
};

template <typename T>
T *figlio(QDialog &dialogo, const char *nome)
{
    T *w = dialogo.findChild<T *>(QString::fromLatin1(nome));
    EXPECT_NE(w, nullptr) << nome;
    return w;
}
