#pragma once

#include <QDialog>

#include <array>

class AreaScorrevole;
class QLabel;
class QLineEdit;
class clsSistema;

// The recovery levels A to Z of the AND board (0) or of LINK board k: the minimum and maximum
// misses of each level, beside how many condition settings charge it.
class frmRecuperi : public QDialog
{
    Q_OBJECT
public:
    explicit frmRecuperi(QWidget *parent = nullptr);

    // True when closed with OK; the levels change only then.
    bool RunMe(clsSistema &sistema, int quadro);

private:
    std::array<QLineEdit *, 26> m_minimi{};
    std::array<QLineEdit *, 26> m_massimi{};
    std::array<QLabel *, 26> m_conteggi{};
    AreaScorrevole *m_area;
};
