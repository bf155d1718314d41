#pragma once

#include <QString>

// What unpacking a package tells its window: the entry being written, and the progress of that
// entry and of the whole package in whole percents, each told only when it changes.
class AvanzamentoPacchetto
{
public:
    virtual ~AvanzamentoPacchetto() = default;
    virtual void voce(const QString &nome) = 0;
    virtual void percentoVoce(int percento) = 0;
    virtual void percentoTotale(int percento) = 0;
};
