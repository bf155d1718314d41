#pragma once

#include "checking/strumenti/AvanzamentoStrumento.h"

#include <map>
#include <vector>

// Records what a tool shows and cancels at a chosen pump, as a user pressing "Annulla" would.
class AvanzamentoProva final : public AvanzamentoStrumento
{
public:
    explicit AvanzamentoProva(int annullaAllaPompa = -1) : m_annullaAllaPompa(annullaAllaPompa) {}

    void progresso(int64_t fatto, int64_t totale) override { barre.push_back(percentuale(fatto, totale)); }
    void pompa() override
    {
        if (++pompe == m_annullaAllaPompa)
            m_annullato = true;
    }
    bool annullato() const override { return m_annullato; }
    void mostraValore(int riga, int64_t valore) override { righe[riga].push_back(valore); }

    int pompe = 0;
    std::vector<int> barre;
    std::map<int, std::vector<int64_t>> righe;

private:
    int m_annullaAllaPompa;
    bool m_annullato = false;
};
