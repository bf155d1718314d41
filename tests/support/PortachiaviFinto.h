#pragma once

#include "core/Portachiavi.h"

#include <QEventLoop>
#include <QString>
#include <QTimer>

#include <map>
#include <optional>

// A keyring of the test's own: it keeps secrets in memory, answers nothing while it does not answer
// (locked, or its question dismissed), and refuses writes with the reason given while it refuses. It
// may wait for its answer in a loop of its own, as the desktop's keyring does.
class PortachiaviFinto : public Portachiavi
{
public:
    std::optional<QString> leggi(const QString &servizio, const QString &voce) override
    {
        ++letture;
        if (!risponde)
            return std::nullopt;
        const auto it = segreti.find(servizio + u'/' + voce);
        return it == segreti.end() ? std::nullopt : std::optional<QString>(it->second);
    }
    bool scrivi(const QString &servizio, const QString &voce, const QString &segreto) override
    {
        ++scritture;
        if (attendeInUnCiclo) {
            // As the desktop's keyring, whose answer comes through the event loop.
            QEventLoop attesa;
            QTimer::singleShot(0, &attesa, &QEventLoop::quit);
            attesa.exec();
        }
        if (rifiuto)
            return false;
        segreti[servizio + u'/' + voce] = segreto;
        return true;
    }
    QString motivoRifiuto() const override { return rifiuto.value_or(QString()); }

    std::map<QString, QString> segreti;
    bool risponde = true;
    std::optional<QString> rifiuto;
    bool attendeInUnCiclo = false;
    int letture = 0;
    int scritture = 0;
};
