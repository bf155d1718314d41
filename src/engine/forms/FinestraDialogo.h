#pragma once

#include <Qt>

class QDialog;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QString;
class QWidget;

// Window flags of the set-up dialogs: a fixed dialog frame with or without its close box,
// never a minimise or maximise box.
Qt::WindowFlags flagsDialogo(bool conChiusura);

// A command button known by its control name; Enter does not press it unless it is made the
// default.
QPushButton *pulsanteComando(QWidget *parent, const QString &nome, const QString &testo);

// The OK and "Annulla" buttons at the foot of a dialog, right-aligned: OK accepts and
// "Annulla" (or Esc) rejects. With okPredefinito Enter confirms; without it Enter stays with
// the control that has the focus.
QHBoxLayout *pulsantiOkAnnulla(QDialog *dialogo, const QString &testoOk, bool okPredefinito);

// A frame with its caption around one control.
QGroupBox *cornice(const QString &titolo, QWidget *contenuto, QWidget *parent);
