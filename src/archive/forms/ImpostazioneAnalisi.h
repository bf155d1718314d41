#pragma once

#include "engine/setup/EditorPronostico.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <utility>

class CorniciStagioni;
class GrigliaPronostico;
class QGroupBox;
class QPushButton;
class QVBoxLayout;

// What the two analysis set-up windows share: the 20-number grid under its summary caption,
// the buttons that clear or fill it, the season range, "Annulla" and "Analizza >". Each window
// adds its options, tells the combination size and starts its own analysis; the window stays
// open behind the analysis and can run it again.
class ImpostazioneAnalisi : public QDialog
{
    Q_OBJECT
public:
    const EditorPronostico &editor() const { return m_editor; }

protected:
    ImpostazioneAnalisi(const QString &titolo, QWidget *parent);

    // Where a window puts its options, at the top right.
    QVBoxLayout *opzioni() const { return m_opzioni; }
    // Numbers per combination.
    virtual int giocata() const = 0;
    // Options that follow the grid and the combination size.
    virtual void aggiornaOpzioni() {}
    virtual void Analizza() = 0;

    void impostaPronostico(const std::array<int16_t, 21> &stati);
    // Repaints the grid from the states, with the cursor on number 1, and refreshes the summary.
    void ColoraGriglia();
    void AggiornaRiepilogo();
    // The seasons as the analysis takes them.
    std::pair<int32_t, int32_t> stagioni() const;
    std::array<int16_t, 21> pronostico() const;
    void tutti(int stato);

    EditorPronostico m_editor;
    GrigliaPronostico *m_griglia;

private:
    QGroupBox *fraGriglia;
    CorniciStagioni *m_stagioni;
    QVBoxLayout *m_opzioni;
    QPushButton *cmdAnalizza;
};
