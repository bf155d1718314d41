#include "Assestamento.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>

bool attendiAssestamento(const std::function<bool()> &assestata, std::chrono::milliseconds limite)
{
    QEventLoop ciclo;
    bool assestato = false;
    bool inConferma = false;
    // Posted after the events the program posted while handling what came: when it is handled, so are
    // they, and what they changed is in force.
    const auto conferma = [&] {
        inConferma = false;
        if (!assestata())
            return;
        assestato = true;
        ciclo.quit();
    };
    const auto guarda = [&] {
        if (assestato || inConferma || !assestata())
            return;
        inConferma = true;
        QMetaObject::invokeMethod(&ciclo, conferma, Qt::QueuedConnection);
    };
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &ciclo,
                     guarda);
    QTimer::singleShot(limite, &ciclo, &QEventLoop::quit);
    guarda();
    ciclo.exec();
    return assestato;
}
