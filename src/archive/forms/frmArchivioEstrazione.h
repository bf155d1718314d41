#pragma once

#include "archive/RecordEstrazione.h"

#include <QDialog>

#include <array>

class AreaScorrevole;
class QComboBox;
class QDateEdit;
class QLineEdit;
class NavigazioneCaselle;

// "Estrazione": edits one draw of the archive.
class frmArchivioEstrazione : public QDialog
{
    Q_OBJECT
public:
    explicit frmArchivioEstrazione(QWidget *parent = nullptr);

    // Edits estrazione; with aggiungi it first becomes the draw after it. True after OK, with
    // estrazione holding what the boxes say; after Annulla estrazione is unchanged (or the
    // next-draw template when adding).
    bool RunMe(RecordEstrazione &estrazione, bool aggiungi);

protected:
    // OK on a draw that repeats a number asks first; the answer No goes back to the boxes.
    void accept() override;

private:
    void ImpostaControlli();
    void Mostra(const RecordEstrazione &e);
    void Leggi(RecordEstrazione &e) const;

    QLineEdit *txtNumeroConcorso;
    QDateEdit *calConcorso;
    QComboBox *cboOra;
    std::array<QLineEdit *, 11> txtEstrazione{};
    std::array<QLineEdit *, 9> txtSoldi{};
    NavigazioneCaselle *m_navigazione;
    // All but OK and Annulla, which stay in sight where the rest scrolls.
    AreaScorrevole *m_area;
};
