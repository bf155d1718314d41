#pragma once

#include <Qt>

class QDialog;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class QString;
class QWidget;

// Window flags of the set-up dialogs: a fixed dialog frame with or without its close box,
// never a minimise or maximise box.
Qt::WindowFlags flagsDialogo(bool conChiusura);

// A command button known by its control name. It does not become the dialog's default button
// while it has the focus; Enter there presses it all the same (InvioAlDialogo.h).
QPushButton *pulsanteComando(QWidget *parent, const QString &nome, const QString &testo);

// The OK and "Annulla" buttons at the foot of a dialog, right-aligned: OK accepts and
// "Annulla" (or Esc) rejects. With okPredefinito Enter confirms unless another button has the
// focus; without it Enter confirms only with the focus on OK.
QHBoxLayout *pulsantiOkAnnulla(QDialog *dialogo, const QString &testoOk, bool okPredefinito);

// A frame with its caption around one control.
QGroupBox *cornice(const QString &titolo, QWidget *contenuto, QWidget *parent);
// A caption over its control, with no frame around them, in a column: where a frame's margins would
// make the window larger than the smallest screen at a desktop's text scale.
void sottoDidascalia(QVBoxLayout *colonna, const QString &didascalia, QWidget *controllo);
