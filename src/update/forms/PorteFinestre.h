#pragma once

#include "update/PorteAggiornamento.h"

#include <QString>

class QWidget;
class ServizioDownload;

// The update check's windows in the running program: the choice, account and download
// windows over the check's own service, and the hourglass.
class PorteFinestre final : public PorteAggiornamento
{
public:
    PorteFinestre(ServizioDownload &servizio, QString cartella, QWidget *genitore);
    ~PorteFinestre() override;

    bool scegli(clsListaFile &lista) override;
    bool account(const QString &registrato, int32_t lock) override;
    int scarica(clsListaFile &lista) override;
    void attesa(bool inCorso) override;

private:
    ServizioDownload &m_servizio;
    QString m_cartella;
    QWidget *m_genitore;
    bool m_attesa = false;
};
