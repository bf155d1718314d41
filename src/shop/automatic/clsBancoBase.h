#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The settings of an automatic or bank system as a whole: which numbers may be drawn, the
// picchetto weighting the draws, the Numerone (0: the generation draws one), the play type,
// the subscription, and the system's name and folder.
class clsBancoBase
{
public:
    clsBancoBase() { AzzeraSistema(); }

    // Every number may be drawn, picchetto 1, no Numerone, no name, the default folder of
    // system files, the default play type, no subscription.
    void AzzeraSistema();

    int16_t Numerone() const { return m_numerone; }
    void setNumerone(int16_t v) { m_numerone = v; }
    int32_t Picchetto() const { return m_picchetto; }
    void setPicchetto(int32_t v) { m_picchetto = v; }
    // Numbers 1..20: 1 may be drawn, 0 excluded. Any other index reads 0 and is not written.
    int16_t Pronostico(int Index) const;
    void setPronostico(int Index, int16_t v);
    QString NomeSistema() const { return m_nomeSistema; }
    void setNomeSistema(const QString &v) { m_nomeSistema = v; }
    QString PercorsoSistema() const { return m_percorsoSistema; }
    void setPercorsoSistema(const QString &v) { m_percorsoSistema = v; }
    int32_t GiocataImporto() const { return m_giocataImporto; }
    void setGiocataImporto(int32_t v) { m_giocataImporto = v; }
    int32_t GiocataVolte() const { return m_giocataVolte; }
    void setGiocataVolte(int32_t v) { m_giocataVolte = v; }

private:
    std::array<int16_t, 21> m_pronostico{};
    int32_t m_picchetto = 1;
    int16_t m_numerone = 0;
    QString m_nomeSistema;
    QString m_percorsoSistema;
    int32_t m_giocataImporto = 1;
    int32_t m_giocataVolte = 0;
};
