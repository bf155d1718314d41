#pragma once

#include "core/Colonna.h"
#include "model/CodaFileColonne.h"
#include "support/StampaQt.h"

#include <QList>
#include <QString>

#include <functional>

class Guardiano;
class QMainWindow;

// The steps every journey takes on the main window, its questions answered through the watchdog.

// File > Nuovo, typing the system's name.
void nuovoSistema(QMainWindow &finestra, Guardiano &guardiano, const QString &nome);
// Progetto > Pronostico: the numbers 1 to quanti, or the numbers given, typed into the grid, two
// digits each.
void digitaPronostico(QMainWindow &finestra, Guardiano &guardiano, int quanti);
void digitaPronostico(QMainWindow &finestra, Guardiano &guardiano, const QList<int> &numeri);
// Stampa > Prospetto sistema, and Stampa in its preview, the print dialog confirmed with Enter as it
// opened; durante runs at short intervals from then on, while the print lets the program's events
// through, until it answers true. The preview is closed after, where it is still open.
void stampaProspetto(QMainWindow &finestra, Guardiano &guardiano, const std::function<bool()> &durante);
// Sviluppo > Sviluppo sistema.
void sviluppa(QMainWindow &finestra, Guardiano &guardiano);
// File > Esci, answering the program's questions as the journey armed them, and checks that no
// window of the program stayed open.
void esci(QMainWindow &finestra, Guardiano &guardiano);

// The splash closes by itself a second after the start, over the main window until then: a user
// waits for it before the first command.
void attendiSplash();

// A page of a slips PDF marks the boxes of the form that its play puts them in, drawn with the
// slip record the program printed with.
void expectMarcheSchedina(const QString &pdf, int pagina, Colonna colonna, const CodaFileColonne &coda);
