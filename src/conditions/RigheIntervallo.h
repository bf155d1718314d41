#pragma once

#include "conditions/CaselleRiga.h"

#include <QWidget>

#include <vector>

class QLabel;

// Rows of range boxes under the headings "MIN MAX MIN MAX Livello" (or "DA A ..."), each
// behind a light green band with its caption at the left: the OR rows of the sum editors,
// the positions of Presenze su Posizione, the classic and gap rows of Distanze.
class RigheIntervallo : public QWidget
{
    Q_OBJECT
public:
    struct Opzioni
    {
        QStringList didascalie; // one per row
        QString da = QStringLiteral("MIN");
        QString a = QStringLiteral("MAX");
        // Band names: "lblOR" with an empty prefix, "lblTra" with "Tra".
        CaselleRiga::Opzioni caselle;
    };

    explicit RigheIntervallo(const Opzioni &opzioni, QWidget *parent = nullptr);

    int righe() const { return int(m_righe.size()); }
    CaselleRiga *riga(int i) const { return m_righe[std::size_t(i)]; }
    // Rows from the first given on are hidden, their space kept.
    void mostraRighe(int quante);
    void azzera();

signals:
    void rigaModificata(int riga);

private:
    std::vector<CaselleRiga *> m_righe;
    std::vector<QLabel *> m_bande;
    std::vector<QLabel *> m_recuperi;
};
