#pragma once

#include "conditions/logica/RigaIntervallo.h"

#include <QObject>

class QComboBox;
class QLineEdit;
class QWidget;

// The controls of one range row: accepted MIN and MAX, recovery MIN and MAX and the level
// list A to Z. The owner places them; the row shows a stored row and reads it back. A box
// whose number does not fit 32 bits, and a level list showing no entry, give back what was
// stored.
class CaselleRiga : public QObject
{
    Q_OBJECT
public:
    struct Opzioni
    {
        // Inserted in the control names: "txt" + prefisso + "Min" + indice.
        QString prefisso;
        // The boxes select their whole text when they get the focus.
        bool selezionaTutto = true;
        // Only bounds from 1 up are shown; 0 and negative bounds show an empty box.
        bool soloPositivi = false;
    };

    CaselleRiga(QWidget *genitore, int indice, const Opzioni &opzioni);

    QLineEdit *puntiMin() const { return m_caselle[0]; }
    QLineEdit *puntiMax() const { return m_caselle[1]; }
    QLineEdit *recuperiMin() const { return m_caselle[2]; }
    QLineEdit *recuperiMax() const { return m_caselle[3]; }
    QComboBox *livello() const { return m_livello; }

    void mostra(const RigaIntervallo &riga);
    RigaIntervallo leggi(const RigaIntervallo &memorizzata) const;
    // Four empty boxes and level A.
    void azzera();

signals:
    // The user typed in a box or picked a level.
    void modificata();

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    QLineEdit *m_caselle[4];
    QComboBox *m_livello;
    bool m_soloPositivi;
};
