#pragma once

#include <QModelIndex>
#include <QPoint>
#include <QString>
#include <QStringList>

class Guardiano;
class QAbstractButton;
class QAbstractItemView;
class QTabWidget;
class QAction;
class QLineEdit;
class QMainWindow;
class QWidget;

// What a user's hands do on the real windows: every step sends real mouse and key events, and
// only to a control the user could see and reach (Raggiungibile.h); a step aimed anywhere else,
// or at a control that is missing, fails the test with the control's name and sends nothing.
// Each step is noted as the journey's last one, for the report of a journey that gets stuck.

// Clicks in the middle of a control, or at a point of it.
void clic(QWidget *controllo);
void clicIn(QWidget *controllo, QPoint dove);
// A double click at a point of a control, after the first click a user's double click begins with.
void doppioClicIn(QWidget *controllo, QPoint dove);
// Types a text, or a key, into a control that takes the focus first as a click would give it.
void digita(QWidget *controllo, const QString &testo);
void tasto(QWidget *controllo, int tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier);
// Types a text, or a key, into the control that has the focus, once the user could see it.
void digitaNelFuoco(const QString &testo);
void tastoNelFuoco(int tasto);
// The text of an edit box as the user reads it: the box must be in sight.
QString testoLetto(QLineEdit *casella);
// The visible button of a window with that caption, "&" marks ignored.
QAbstractButton *pulsante(QWidget &finestra, const QString &testo);
void premi(QWidget &finestra, const QString &testo);
// Clicks the toolbar button of a window's action.
void clicAzione(QWidget &finestra, QAction *azione);
// Clicks the item of a list or table view that shows that text, or the item at an index,
// brought into sight first; doppioClicVoce double-clicks it.
void scegliVoce(QAbstractItemView *vista, const QString &testo);
void scegliIndice(QAbstractItemView *vista, const QModelIndex &indice);
void doppioClicVoce(QAbstractItemView *vista, const QModelIndex &indice);
// Clicks a tab of a tab widget by its caption.
void scegliScheda(QTabWidget *schede, const QString &testo);
// Replaces the text of an edit box as typed: focus, select all, type.
void scrivi(QWidget *casella, const QString &testo);
// Opens the menu bar's menus one after another by their captions and clicks the last item.
void menu(QMainWindow &finestra, const QStringList &voci);
// The menus by the letters their captions underline, as a user who keeps to the keyboard: Alt with
// the first letter opens a menu of the window's menu bar, each next letter is pressed in the menu
// then open.
void menuDaTastiera(QWidget &finestra, const QString &lettere);
// Opens a menu of the menu bar by its caption, reads its visible items as the user does ("&"
// marks ignored), checks that the menu lies whole on the screen, and closes it with Esc.
QStringList vociMenu(QMainWindow &finestra, const QString &voce);

// Qt's own dialogs speak Italian: every text given is shown by a visible label or button of the
// dialog, "&" marks ignored.
void expectTestiQt(QWidget &dialogo, const QStringList &testi);

// Qt's own file dialog, in Italian: types the path into the file name box and confirms with Enter.
void scegliFile(QWidget &dialogo, const QString &percorso);
// Qt's own file dialog, in Italian: goes to the folder as a user does (its path typed into the
// file name box), waits until its list of files shows that name, and opens it from the list;
// fails, and cancels the dialog, when the list never shows it.
void scegliFileElencato(QWidget &dialogo, const QString &cartella, const QString &nome);
// Qt's print dialog, in Italian: picks the PDF output it offers, types the file's path and prints.
void stampaSuPdf(QWidget &dialogo, const QString &percorso);
// The slip print dialog, with no window over it until "Stampa"; the PDF output among its printers
// (picked by the user in the list, or already the record's as the program proposes it), "Stampa",
// and the file's name typed into the file dialog that the job opens over the dialog.
enum class SceltaStampante { PdfScelto, ComeProposta };
void schedineSuPdf(QWidget &dialogo, Guardiano &guardiano, const QString &percorso,
                   SceltaStampante scelta = SceltaStampante::PdfScelto);
// The print preview: prints the report from its own toolbar to a PDF file, then closes the preview.
// Nobody is at a journey's printing system, and its profiles name no printer: the preview says so,
// then asks for the file.
void anteprimaSuPdf(QWidget &anteprima, Guardiano &guardiano, const QString &percorso);
