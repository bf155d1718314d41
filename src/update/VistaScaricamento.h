#pragma once

#include <QString>

// What the download run tells its window and asks of it.
class VistaScaricamento
{
public:
    virtual ~VistaScaricamento() = default;
    virtual void aggiungiRiga(const QString &riga) = 0;
    // Selects the log's last line, bringing it into view.
    virtual void selezionaUltima() = 0;
    virtual void valoreBarra(int percento) = 0;
    virtual void didascaliaBarra(const QString &testo) = 0;
    // Lets pending events through, so that the window and its Annulla stay live.
    virtual void pompa() = 0;
    virtual bool annullato() const = 0;
};
