/*
 * Remembers the last known form of each setting by name, so that a save writes only what needs
 * writing. annota fills the map from the registry key, and salva compares against it and updates
 * it once the key has been saved.
 */
#include "core/ValoriMemorizzati.h"

#include "core/mkzFunzioniRegistro.h"

void ValoriMemorizzati::annota(const ChiaveRegistro &chiave, const std::vector<VociImpostazioni> &gruppi)
{
    m_valori.clear();
    for (const VociImpostazioni &voci : gruppi)
        for (const VoceImpostazione &v : voci) {
            // What the key holds comes first; m_forma only fills in when nothing is read.
            auto forma = v.letta(chiave);
            if (!forma)
                forma = m_forma(v);
            if (forma)
                m_valori.insert_or_assign(v.nome, std::move(*forma));
        }
}

bool ValoriMemorizzati::salva(ChiaveRegistro &chiave, const std::vector<VociImpostazioni> &gruppi)
{
    std::map<QString, VoceImpostazione::Forma> scritte;
    for (const VociImpostazioni &voci : gruppi)
        for (const VoceImpostazione &v : voci) {
            const auto forma = m_forma(v);
            if (!forma)
                continue;
            const auto nota = m_valori.find(v.nome);
            // An unchanged value is skipped only while the key still yields one, so an entry gone
            // from the key is written again.
            if ((nota != m_valori.end() && nota->second == *forma && v.letta(chiave)) ||
                v.restaComeMemorizzata(chiave))
                continue;
            VoceImpostazione::scrivi(chiave, v.nome, *forma);
            scritte.insert_or_assign(v.nome, *forma);
        }
    if (scritte.empty())
        return true;
    if (!chiave.salva())
        return false;
    // Noted only after a successful save; after a failure the old forms remain and the next call
    // tries these settings again.
    for (auto &[nome, forma] : scritte)
        m_valori.insert_or_assign(nome, std::move(forma));
    return true;
}

std::optional<VoceImpostazione::Forma> ValoriMemorizzati::valore(const QString &nome) const
{
    const auto nota = m_valori.find(nome);
    if (nota == m_valori.end())
        return std::nullopt;
    return nota->second;
}
