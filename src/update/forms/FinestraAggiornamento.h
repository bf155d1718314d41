#pragma once

#include <QDialog>

class QPushButton;

// The layout the update windows share: caption "Ombracolino Update", a fixed client area of
// 7410 by 5745 twips, our banner across the top, "Annulla" at the bottom left (answering Esc)
// and the confirming button at the bottom right (answering Enter).
class FinestraAggiornamento : public QDialog
{
    Q_OBJECT
public:
    FinestraAggiornamento(const QString &testoConferma, QWidget *parent);

    QPushButton *pulsanteAnnulla() const { return m_annulla; }
    QPushButton *pulsanteConferma() const { return m_conferma; }

protected:
    // Places a child at left, top, width and height given in twips of its parent.
    void posiziona(QWidget *figlio, int x, int y, int larghezza, int altezza) const;

private:
    QPushButton *m_annulla;
    QPushButton *m_conferma;
};
