#pragma once

#include <QString>

#include <array>

class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QFrame;
class QLineEdit;
class QWidget;

// The controls of a draw that the draw editor and the weekly-data window share.

// A centred box of at most lunghezza characters, known by its control name.
QLineEdit *casellaCentrata(QWidget *parent, const QString &nome, int lunghezza);
// The draw's date picker "calConcorso", with its calendar and the short date.
QDateEdit *calendarioConcorso(QWidget *parent);
// "Concorso N.:" with the number box, then the date and the hour with their captions.
QHBoxLayout *rigaConcorso(QWidget *parent, QLineEdit *numero, const QString &testoData, QDateEdit *data,
                          const QString &testoOra, QComboBox *ora);
// The green band "lblRuota0" holding the ten number boxes "txtEstrazione0".."9" and, a little
// apart under its caption, the Numerone's box "txtEstrazione10"; each takes a number 1 to 20 or
// nothing.
QFrame *bandaEstrazione(QWidget *parent, std::array<QLineEdit *, 11> &caselle,
                        const QString &didascaliaNumerone);

// Before a draw typed in the band is stored: true when its ten numbers repeat none; else the user
// is told the first repeated one and the focus goes to its second box.
bool numeriEstrazioneDistinti(const std::array<QLineEdit *, 11> &caselle);
