#pragma once

#include "AzioneModale.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QDialog;
class QWidget;
class clsSistema;

// The sixteen framed AND editors, each opened the way the main window opens it.
struct EditoreAnd
{
    QString nome;
    std::function<bool(clsSistema &)> apri;
};
const std::vector<EditoreAnd> &editoriAnd();
const EditoreAnd &editoreAnd(const QString &nome);

// Opens the editor and lets the action play the user once the window shows.
bool esegui(const EditoreAnd &editore, clsSistema &sistema, const std::function<void(QDialog &)> &azione);

// What a user does in an editor.
void premiOk(QDialog &d);
void premiAnnulla(QDialog &d);
void premiCancella(QDialog &d);
void cliccaPunteggio(QDialog &d, const QString &selettore, int punteggio);
void scriviCasella(QDialog &d, const QString &casella, const QString &testo);

// A history file of the given bytes in a folder of its own, the archive folder while the
// object lives.
class StoricoProva
{
public:
    explicit StoricoProva(const QByteArray &contenuto);
    // That many draws.
    static QByteArray estrazioni(int quante);
    ~StoricoProva();
    StoricoProva(const StoricoProva &) = delete;
    StoricoProva &operator=(const StoricoProva &) = delete;

private:
    QString m_cartella;
    QString m_archivioPrima;
};

// The system as its file holds it, and a second system read from those bytes.
QByteArray byteDi(const clsSistema &sistema);
std::unique_ptr<clsSistema> copiaDi(const clsSistema &sistema);
