#pragma once

#include "checking/forms/FinestraStrumento.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

// Acts on a tool's progress window once its work has ended, as a user reading the final
// counts would, and checks in its destructor that it did.
class AlTermine
{
public:
    explicit AlTermine(std::function<void(FinestraStrumento &)> azione) : m_azione(std::move(azione))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { prova(); });
        m_timer.start();
    }
    ~AlTermine() { EXPECT_TRUE(m_eseguita) << "the tool never ended"; }
    AlTermine(const AlTermine &) = delete;
    AlTermine &operator=(const AlTermine &) = delete;

private:
    void prova()
    {
        auto *finestra = qobject_cast<FinestraStrumento *>(QApplication::activeModalWidget());
        if (!finestra || !finestra->concluso())
            return;
        m_timer.stop();
        m_eseguita = true;
        m_azione(*finestra);
    }

    std::function<void(FinestraStrumento &)> m_azione;
    QTimer m_timer;
    bool m_eseguita = false;
};

// The text of a row's value, of the button and of the status line.
inline QString valoreRiga(const QDialog &d, int riga)
{
    auto *l = d.findChild<QLabel *>(QStringLiteral("lblNum%1").arg(riga));
    return l ? l->text() : QString();
}
inline QString testoPulsante(const QDialog &d)
{
    auto *p = d.findChild<QPushButton *>(QStringLiteral("cmdStop"));
    return p ? p->text() : QString();
}
