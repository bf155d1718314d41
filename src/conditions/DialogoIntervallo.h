#pragma once

#include <QDialog>

#include <cstdint>
#include <vector>

class QVBoxLayout;
class SceltaIntervallo;

// The frame of the board's range dialogs: options answering fixed codes, the last one the
// range "Da:" .. "A:", then OK and "Annulla" (Esc).
class DialogoIntervallo : public QDialog
{
    Q_OBJECT
protected:
    // codici: the answer of each option, the last one 1 for the range.
    DialogoIntervallo(const QString &titolo, const QStringList &opzioni, std::vector<int32_t> codici,
                      int predefinita, bool okPredefinito, QWidget *parent);

    // Where a dialog adds its own controls, between the options and the buttons.
    QVBoxLayout *corpo() const { return m_corpo; }
    // The code of the option chosen, with da and a written for the range; 0 when cancelled.
    int32_t risposta(int32_t &da, int32_t &a);

private:
    SceltaIntervallo *m_scelta;
    std::vector<int32_t> m_codici;
    QVBoxLayout *m_corpo;
};
