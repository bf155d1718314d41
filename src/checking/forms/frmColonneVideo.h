#pragma once

#include "checking/SfogliaSchedine.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <optional>

class AreaScorrevole;
class QAction;
class QLabel;
class QPushButton;
class QTextEdit;

// The columns of a column file on screen as they go onto slips: ten slips side by side, paged
// with the toolbar, "+", "-" and Ctrl+T ("Vai"). Read-only; "Chiudi", Esc or the close box end it.
//
//     frmColonneVideo(owner).RunMe(file, nomeSistema,
//     gImpostazioniSK[SchedinaPredefinita()].ColonnePerSchedina);
class frmColonneVideo : public QDialog
{
    Q_OBJECT
public:
    explicit frmColonneVideo(QWidget *parent = nullptr);

    // Reads the file and shows the first ten slips; a file that cannot be read gives the
    // message and no window.
    void RunMe(const QString &NomeFile, const QString &NomeSistema, int32_t ColonnePerSchedina);

    void SchedinaSuccessiva();
    void SchedinaPrecedente();
    void VaiASchedina();

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void MostraSchedine();
    void AggiornaPulsanti();

    std::optional<SfogliaSchedine> m_schedine;
    QAction *m_indietro;
    QAction *m_avanti;
    QAction *m_vai;
    std::array<QLabel *, SfogliaSchedine::Schede> lblSchedina{};
    std::array<QTextEdit *, SfogliaSchedine::Schede> txtColonna1{};
    // The slips, which scroll where the window would not fit its screen; Chiudi stays in sight.
    AreaScorrevole *m_area;
    QPushButton *cmdChiudi;
};
