#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

// Acts on the next modal dialog once its event loop runs, as a user would, and checks in
// its destructor that the dialog really opened. With a class name it waits for a dialog of that
// class, letting others (a progress window on the way) come and go.
class AzioneModale
{
public:
    explicit AzioneModale(std::function<void(QDialog &)> azione, QDialog *giaAperto = nullptr,
                          const char *classe = nullptr)
        : m_azione(std::move(azione)), m_giaAperto(giaAperto), m_classe(classe)
    {
        avvia();
    }
    ~AzioneModale() { EXPECT_TRUE(m_eseguita) << "no modal dialog opened"; }
    AzioneModale(const AzioneModale &) = delete;
    AzioneModale &operator=(const AzioneModale &) = delete;

private:
    void avvia()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { prova(); });
        m_timer.start();
    }

    void prova()
    {
        auto *dialogo = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialogo || dialogo == m_giaAperto || !dialogo->isVisible() ||
            (m_classe && !dialogo->inherits(m_classe)))
            return;
        m_timer.stop();
        m_eseguita = true;
        m_azione(*dialogo);
    }

    std::function<void(QDialog &)> m_azione;
    QDialog *m_giaAperto;
    const char *m_classe;
    QTimer m_timer;
    bool m_eseguita = false;
};

template <typename T>
T *figlio(QDialog &dialogo, const char *nome)
{
    T *w = dialogo.findChild<T *>(QString::fromLatin1(nome));
    EXPECT_NE(w, nullptr) << nome;
    return w;
}
