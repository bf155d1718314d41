#pragma once

#include <QString>
#include <QStringList>

class Guardiano;
class QAbstractButton;
class QAbstractItemView;
class QTabWidget;
class QAction;
class QMainWindow;
class QWidget;

// What a user's hands do on the real windows: every step sends real mouse and key events to a
// visible, enabled control, and fails the test where the control is missing or disabled.

// Clicks in the middle of a control.
void clic(QWidget *controllo);
// The visible button of a window with that caption, "&" marks ignored.
QAbstractButton *pulsante(QWidget &finestra, const QString &testo);
void premi(QWidget &finestra, const QString &testo);
// Clicks the toolbar button of a window's action.
void clicAzione(QWidget &finestra, QAction *azione);
// Clicks the item of a list or table view that shows that text, brought into sight first.
void scegliVoce(QAbstractItemView *vista, const QString &testo);
// Clicks a tab of a tab widget by its caption.
void scegliScheda(QTabWidget *schede, const QString &testo);
// Replaces the text of an edit box as typed: focus, select all, type.
void scrivi(QWidget *casella, const QString &testo);
// Opens the menu bar's menus one after another by their captions and clicks the last item.
void menu(QMainWindow &finestra, const QStringList &voci);

// Qt's own file dialog: types the path into the file name box and confirms with Enter.
void scegliFile(QWidget &dialogo, const QString &percorso);
// Qt's print dialog: picks the PDF output it offers, types the file's path and prints.
void stampaSuPdf(QWidget &dialogo, const QString &percorso);
// The slip print dialog, as a user who takes a moment over it: it must stay the window on top
// meanwhile; then the PDF output among its printers, "Stampa", and the file's name typed into
// the file dialog that the job opens.
void schedineSuPdf(QWidget &dialogo, Guardiano &guardiano, const QString &percorso);
// The print preview: prints the report from its own toolbar to a PDF file through Qt's print
// dialog, then closes the preview.
void anteprimaSuPdf(QWidget &anteprima, Guardiano &guardiano, const QString &percorso);
