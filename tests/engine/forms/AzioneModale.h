#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

// Acts on the next modal dialog once its event loop runs, as a user would, and checks in
// its destructor that the dialog really opened. With a class name it waits for a dialog of that
// class, letting others (a progress window on the way) come and go.
//
// Once the action has returned, the dialog must close, the program's events going on for a moment
// (work that the action stopped ends first): one still open fails the test, named, and is closed,
// so that the test goes on instead of waiting on it until the test runner's limit.
class AzioneModale
{
public:
    explicit AzioneModale(std::function<void(QDialog &)> azione, QDialog *giaAperto = nullptr,
                          const char *classe = nullptr)
        : m_azione(std::move(azione)), m_giaAperto(giaAperto), m_classe(classe)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { m_inAttesa ? attendiChiusura() : prova(); });
        m_timer.start();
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
    // How long a dialog still open after its action has to close.
    static constexpr int AttesaChiusuraMs = 2000;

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
        m_limite.setRemainingTime(AttesaChiusuraMs);
        m_timer.start();
    }

    void attendiChiusura()
    {
        if (m_agito && m_agito->isVisible() && !m_limite.hasExpired())
            return;
        m_timer.stop();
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
    // The dialog acted on, awaited to close.
    bool m_inAttesa = false;
    QPointer<QDialog> m_agito;
    QDeadlineTimer m_limite;
};

template <typename T>
T *figlio(QDialog &dialogo, const char *nome)
{
    T *w = dialogo.findChild<T *>(QString::fromLatin1(nome));
    EXPECT_NE(w, nullptr) << nome;
    return w;
}
