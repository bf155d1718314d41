#pragma once

#include "punti/AvvisoPunti.h"
#include "support/StampaQt.h"

#include <QStringList>

// Collects the control's error messages instead of showing them, for as long as it lives.
class MessaggiRegistrati
{
public:
    MessaggiRegistrati()
    {
        AvvisoPunti::installa([this](QWidget *, const QString &testo) { messaggi.append(testo); });
    }
    ~MessaggiRegistrati() { AvvisoPunti::installa({}); }
    MessaggiRegistrati(const MessaggiRegistrati &) = delete;
    MessaggiRegistrati &operator=(const MessaggiRegistrati &) = delete;

    QStringList messaggi;
};
