#pragma once

#include "core/Portachiavi.h"

#include <QString>

#include <map>
#include <optional>

// A keyring of the test's own: it keeps secrets in memory, answers nothing while it does not answer
// (locked, or its question dismissed), and refuses writes with the reason given while it refuses.
class PortachiaviFinto : public Portachiavi
{
public:
    std::optional<QString> leggi(const QString &servizio, const QString &voce) override
    {
        if (!risponde)
            return std::nullopt;
        const auto it = segreti.find(servizio + u'/' + voce);
        return it == segreti.end() ? std::nullopt : std::optional<QString>(it->second);
    }
    bool scrivi(const QString &servizio, const QString &voce, const QString &segreto) override
    {
        ++scritture;
        if (rifiuto)
            return false;
        segreti[servizio + u'/' + voce] = segreto;
        return true;
    }
    QString motivoRifiuto() const override { return rifiuto.value_or(QString()); }

    std::map<QString, QString> segreti;
    bool risponde = true;
    std::optional<QString> rifiuto;
    int scritture = 0;
};
