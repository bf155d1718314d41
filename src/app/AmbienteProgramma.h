#pragma once

#include "core/avvio/AmbienteAvvio.h"

#include <QPointer>

#include <functional>

class frmSplash;

// The start-up's world in the running program: the real splash window, screen, clock and
// settings. Steps of subsystems that are not part of the program yet keep the do-nothing
// entry points of AmbienteAvvio.
class AmbienteProgramma final : public AmbienteAvvio
{
public:
    // fineRichiesta tells whether a request from outside to end the program has come.
    AmbienteProgramma(frmSplash *splash, std::function<bool()> fineRichiesta);

    void operazione(const QString &testo) override;
    void primoPiano(bool sopra) override;
    QSizeF schermoPixel() const override;
    QDateTime adesso() const override;
    std::optional<QString> leggiCartella(const QString &nomeValore) const override;
    void inizializzaGlobali() override;
    void installaMatrici(const QString &cartellaMatrici) override;
    void scriviArchivioCreato(bool creato) override;
    bool internetConnesso() override;
    void controllaAggiornamenti() override;
    bool offriSetup(const QString &percorso) override;
    void scompatta(const QString &zip, const QString &cartella) override;
    void creaArchivio() override;
    bool fineRichiesta() const override;

private:
    QPointer<frmSplash> m_splash;
    std::function<bool()> m_fineRichiesta;
};
