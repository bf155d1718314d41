#pragma once

#include <QByteArray>
#include <QList>

#include <utility>

// Points this process (and the children it starts) at a printing system for the object's life,
// then back where it looked before: the system's address, its configuration folder where one is
// given, and no default printer of the user's own.
class IndirizzoSistemaStampa
{
public:
    explicit IndirizzoSistemaStampa(const QByteArray &indirizzo, const QByteArray &configurazione = {});
    ~IndirizzoSistemaStampa();
    IndirizzoSistemaStampa(const IndirizzoSistemaStampa &) = delete;
    IndirizzoSistemaStampa &operator=(const IndirizzoSistemaStampa &) = delete;

private:
    QList<std::pair<QByteArray, QByteArray>> m_prima;
};
