#pragma once

#include "core/avvio/AmbienteAvvio.h"

#include <QPointer>

class frmSplash;

// The start-up's world in the running program: the real splash window, screen, clock and
// settings. Steps of subsystems that are not part of the program yet keep the do-nothing
// entry points of AmbienteAvvio.
class AmbienteProgramma final : public AmbienteAvvio
{
public:
    explicit AmbienteProgramma(frmSplash *splash);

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

private:
    QPointer<frmSplash> m_splash;
};
