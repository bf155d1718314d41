#pragma once

#include <QDialog>

#include <cstdint>

class CasellaNumero;
class QGroupBox;

// "Impostazione sistemi": how many systems of a catalogue row to generate, in how many shares
// each is sold and at what share price. The share price follows the share count as it is typed;
// the user may overwrite it. No button is the default: Enter does not confirm.
class frmBancoInput : public QDialog
{
    Q_OBJECT
public:
    explicit frmBancoInput(QWidget *parent = nullptr);

    // Shows the row's values and the cost of one system; on OK writes the three values back and
    // returns true, on "Annulla" or Esc leaves them and returns false.
    bool RunMe(int32_t &QTA, int32_t &Quote, float &CostoQuota, float CostoSistema);

private:
    void quoteCambiate(const QString &testo);

    CasellaNumero *m_qta;
    QGroupBox *m_costo;
    CasellaNumero *m_quote;
    CasellaNumero *m_costoQuota;
    float m_costoSistema = 0;
};
