#pragma once

#include <QDateTime>
#include <QSizeF>
#include <QString>

#include <optional>

// What the start-up needs of the world around it: the splash window, the screen, the clock,
// and the entry points of the subsystems that take part in it. The program passes its real
// ones; tests pass their own and decide every answer. Entry points of subsystems that are not
// part of the program yet do nothing.
class AmbienteAvvio
{
public:
    virtual ~AmbienteAvvio() = default;

    // The splash window's status line and whether it stays above every other window.
    virtual void operazione(const QString &testo) = 0;
    virtual void primoPiano(bool sopra) = 0;

    // The screen in physical pixels.
    virtual QSizeF schermoPixel() const = 0;
    virtual QDateTime adesso() const = 0;
    // A folder setting, or the release that wrote the settings (VersioneImpostazioni), as stored; none
    // where the settings lack it.
    virtual std::optional<QString> leggiCartella(const QString &nomeValore) const = 0;

    // Creates the shared objects, loads every setting and registers the file types.
    virtual void inizializzaGlobali() = 0;

    // Whether a request from outside to end the program has come, let in by a question, a progress
    // window or the splash window's status line: no window of the start asks anything as it closes, so
    // that the program ends, and the start goes no further.
    virtual bool fineRichiesta() const { return false; }

    virtual bool internetConnesso() { return false; }
    virtual void controllaAggiornamenti() {}
    // Offers a downloaded program setup; true when the program must end to let it run.
    virtual bool offriSetup(const QString &percorso)
    {
        Q_UNUSED(percorso)
        return false;
    }
    // Installs the matrix library the program ships into the matrices folder when due.
    virtual void installaMatrici(const QString &cartellaMatrici) { Q_UNUSED(cartellaMatrici) }
    virtual void scompatta(const QString &zip, const QString &cartella)
    {
        Q_UNUSED(zip)
        Q_UNUSED(cartella)
    }
    // Stores the archive's built flag at once, outside the save at exit.
    virtual void scriviArchivioCreato(bool creato) { Q_UNUSED(creato) }
    // Rebuilds the statistics files of the draw archive, setting gArchivioCreato.
    virtual void creaArchivio() {}
};
