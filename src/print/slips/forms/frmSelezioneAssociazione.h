#pragma once

#include "print/slips/SceltaAssociazione.h"

#include <QDialog>

class DocumentoAssociabile;
class ImmagineAssociazione;
class QComboBox;
class QFrame;
class QLabel;
class QSpinBox;

// The dialog that associates a zodiac sign (with the styles of its two pictures), a mood or a
// lucky image with a document, previewing the pictures and names the reports will print. It
// writes through the document's setters only on OK. A stored value it has no entry for (a
// style 8, a mood above 9, an image above 40, a negative one) is kept unless the user picks
// another.
class frmSelezioneAssociazione : public QDialog
{
    Q_OBJECT
public:
    frmSelezioneAssociazione(TipoAssociazione tipo, QWidget *parent = nullptr);

    // True when the user confirmed with OK.
    bool RunMe(DocumentoAssociabile &documento);
    // The crossword tool's entry: its document carries an association like any other.
    bool RunMeCruciverba(DocumentoAssociabile &cruciverba) { return RunMe(cruciverba); }

private:
    void sceltaValore(int posizione);
    void anteprima();
    void disponi();

    SceltaAssociazione m_scelta;
    QComboBox *m_elenco = nullptr;
    QFrame *m_riquadro = nullptr;
    ImmagineAssociazione *m_sinistra = nullptr;
    ImmagineAssociazione *m_destra = nullptr;
    QLabel *m_intestazione = nullptr;
    QLabel *m_nome = nullptr;
    QLabel *m_riga = nullptr;
    QSpinBox *m_varianteSinistra = nullptr;
    QSpinBox *m_varianteDestra = nullptr;
};
