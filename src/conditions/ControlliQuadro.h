#pragma once

class MkzPunti;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

// Controls as the boards' windows build them.

// A score selector: scores 0 to massimo, rows "P:" and "R:", recoveries offered unless
// conRecuperi is false.
MkzPunti *selettoreQuadro(QWidget *genitore, const char *nome, int massimo, bool conRecuperi = true);

// A frame around a selector, at least larghezzaMinima pixels wide.
QGroupBox *corniceSelettore(const QString &titolo, const char *nome, MkzPunti *selettore, int larghezzaMinima,
                            QWidget *genitore);

// A centred number box of at most caratteri characters, as wide as they need.
QLineEdit *casellaNumero(const QString &nome, int caratteri, QWidget *genitore);

// A button showing one of the boards' pictures (":/conditions/<immagine>.svg").
QPushButton *pulsanteImmagine(const char *nome, const char *immagine, const QString &suggerimento,
                              QWidget *genitore);
