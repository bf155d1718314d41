#pragma once

#include "engine/riduzione/VinciteGarantite.h"

#include <QDialog>

#include <array>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

// "Verifica ridotto": what a reduced column file guarantees against the integral file it was
// reduced from, for a chosen count of exact numbers, shown in the guaranteed-wins report. The
// window stays open for further checks until Esc or the close box. Shown with exec().
class frmVerificaVincite : public QDialog
{
    Q_OBJECT
public:
    // The calculation: reduced file, integral file, whether the integral file has its trailer,
    // exact numbers; errore is set when it failed, having told the user.
    using Calcolo = std::function<TabellaVincite(const QString &ridotto, const QString &integrale,
                                                 bool conCoda, int esatti, int &errore)>;

    explicit frmVerificaVincite(QWidget *parent = nullptr);

    // Replaces the program's calculation (tests).
    void impostaCalcolo(Calcolo calcolo) { m_calcolo = std::move(calcolo); }

private:
    void scegli(int i);
    void aggiornaPulsante();
    void verifica();

    Calcolo m_calcolo;
    std::array<QLineEdit *, 2> txtNomeFile{};
    QComboBox *cboNumeriEsatti;
    QPushButton *cmdVerifica;
};
