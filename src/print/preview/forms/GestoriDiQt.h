#pragma once

#include <QList>
#include <QMetaMethod>
#include <QPointer>
#include <QVariant>

#include <utility>

// The handlers that one of Qt's own dialogs gave a signal of one of its controls: private slots of
// the control's ancestors, the dialog's own among them, which nothing but their meta-objects
// reaches. Taken off the signal, they run only when the program runs them, so that it may first ask
// what they would wait on.
class GestoriDiQt
{
public:
    // Takes off the signal (and its overloads without arguments) every slot of the control's
    // ancestors that it reaches.
    GestoriDiQt(QObject &controllo, const QMetaMethod &segnale);

    // Whether the signal had any: where it had none, nothing was taken and Qt's dialog is as it was.
    bool trovati() const { return !m_gestori.isEmpty(); }
    // Runs them, in the order of their classes' methods, with the signal's argument where they take
    // one.
    void esegui(const QVariant &argomento = {}) const;

private:
    QList<std::pair<QPointer<QObject>, QMetaMethod>> m_gestori;
};
