#pragma once

#include "checking/forms/FinestraStrumento.h"
#include "core/Colonna.h"

#include <array>
#include <cstdint>

// The progress window that adds the fixed numbers to a column file.
//
//     frmAggiungiFisseMonitor finestra(owner);
//     finestra.RunMe(origine, destinazione, scelta.segni());
class frmAggiungiFisseMonitor : public FinestraStrumento
{
    Q_OBJECT
public:
    explicit frmAggiungiFisseMonitor(QWidget *parent = nullptr);

    // segni 1..20: 1 for each number to add.
    void RunMe(const QString &origine, const QString &destinazione, const std::array<int16_t, 21> &segni);

protected:
    EsitoStrumento lavora() override;

private:
    Colonna m_fisse = 0;
};
