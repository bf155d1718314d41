#pragma once

#include <QDialog>

class QPlainTextEdit;

// "Commento": edits the free comment of the system.
//
//     QString commento = sistema.Commento();
//     frmCommento finestra(owner);
//     if (finestra.RunMe(commento)) { sistema.setCommento(commento); refresh(); }
class frmCommento : public QDialog
{
    Q_OBJECT
public:
    explicit frmCommento(QWidget *parent = nullptr);

    // Shows the comment modally. True after OK, with commento holding the edited text;
    // Annulla, Esc and the close box return False and leave commento as it was.
    bool RunMe(QString &commento);

private:
    QPlainTextEdit *m_testo;
};
