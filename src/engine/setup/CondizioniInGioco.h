#pragma once

#include <QList>
#include <QString>

class clsSistema;

// The on/off switches of the condition kinds that hold settings (AND) or of the LINK boards
// that hold filter columns. Switching a kind off keeps its settings.
class CondizioniInGioco
{
public:
    struct Voce
    {
        int indice = 0; // AND kind 1..18 or LINK board 1..15
        QString testo;
        bool attiva = false;
    };

    // modo 0: the AND kinds, in the order the user knows them; any other: the LINK boards.
    CondizioniInGioco(int modo, const clsSistema &sistema);

    const QList<Voce> &voci() const { return m_voci; }
    void impostaAttiva(int posizione, bool attiva);
    // Stores the switch of every listed entry; kinds and boards not listed keep theirs.
    void scriviIn(clsSistema &sistema) const;

private:
    bool m_link;
    QList<Voce> m_voci;
};
