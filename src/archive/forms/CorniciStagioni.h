#pragma once

#include <QWidget>

#include <array>
#include <cstdint>
#include <utility>

class QCheckBox;
class QComboBox;

// The frames "Dalla stagione:" and "Alla stagione:": a year list 2013 to this year and the
// box "Prima" or "Ultima" that stands for no bound. A year held outside the list joins it, so
// that it can be shown and kept.
class CorniciStagioni : public QWidget
{
    Q_OBJECT
public:
    explicit CorniciStagioni(QWidget *parent = nullptr);

    // Shows a range as stored: 0 ticks the box and shows the list's first or last year.
    void mostra(int32_t da, int32_t a);
    // The boxes and the years shown: (box ticked, year) for the first and the last season.
    std::pair<bool, int32_t> prima() const;
    std::pair<bool, int32_t> ultima() const;
    // The range as stored: 0 where the box is ticked.
    std::pair<int32_t, int32_t> valori() const;

private:
    std::array<QCheckBox *, 2> chkDaA{};
    std::array<QComboBox *, 2> cboDaA{};
};
