#pragma once

#include "LetturaSchermo.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

// Every window the program shows while it is watched, with the largest size each took while on
// the screen (as the screen's reading can tell it): its own size, without the frame the window
// system draws around it. A maximized
// window takes what the window system gives it: it is measured by the size it has when it is not.
// Once a window is on the screen, framed and settled where the window system and the program put
// it, its frame's place is noted (as the screen's reading tells it), and its own OK, Annulla and
// Chiudi buttons are looked for in sight: not scrolled away, not cut by the window's edge or the
// screen's. Then the action of its class runs on it, if the test gave one, and its frame is read
// again once the action has had its effect: the program does not move or resize a window while the
// user works in it (a tab chosen, numbers set, an option picked). Then a window still open
// is closed as a user closes it, its frame noted again if it has left the area meanwhile: Esc,
// typed into the control the window gave the focus to, must close a window that has an Annulla or
// a Chiudi button, but for those whose Esc leaves them open, which are then closed with that
// button; any other window still open is closed by force, so that the program goes on. Windows
// that go by themselves or stay are measured, and left alone.
class FinestreMisurate : public QObject
{
public:
    using Azione = std::function<void(QWidget &)>;

    struct Misura
    {
        QString finestra; // its title and its class
        QString classe;
        QString oggetto; // its object name, which names the program's own uses of Qt's windows
        QSize dimensione;
        QRect cornice;             // the frame's place, as the screen's reading tells it
        bool senzaCornice = false; // on the screen, and never framed there
        QStringList pulsantiFuori; // its own buttons not whole in sight, and where they are
        bool escNonChiude = false;
        bool escChiude = false; // of a window whose Esc leaves it open
        // How wide its title is in the title bar's font, the widest it was while on the screen.
        int titolo = 0;
        // Where its frame went while the test used it, from where it stood before: the program
        // moved or resized it under the user's hand.
        QString cambiataInUso;
    };

    FinestreMisurate();
    ~FinestreMisurate() override;
    FinestreMisurate(const FinestreMisurate &) = delete;
    FinestreMisurate &operator=(const FinestreMisurate &) = delete;

    // What to do on a window of that class, of a class inheriting it, or with that object name.
    void azione(const char *classe, Azione azione);
    // Windows of that class are left alone, unless an action names them.
    void lascia(const char *classe);
    // Esc leaves windows of that class open.
    void escLasciaAperta(const char *classe);
    // Windows of that class run their work once on the screen, and then wait for the user: they are
    // left alone while it runs (the work may be what shows them), and closed as any other once
    // `finita` tells that their work has ended and they are the window in front.
    void chiudiAFine(const char *classe, std::function<bool(const QWidget &)> finita);

    // Each showing of a window, in the order they came.
    const QList<Misura> &misure() const { return m_misure; }
    // How the frames were read, and the area and screens in the same unit.
    const LetturaSchermo &lettura() const { return *m_lettura; }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void aggiorna(QWidget &finestra, qsizetype indice);
    void misura(QWidget &finestra, qsizetype indice);
    void annotaCornice(QWidget &finestra, qsizetype indice);
    void agisci(QWidget &finestra);
    void confrontaCornice(QWidget &finestra, qsizetype indice, const QRect &prima);
    void chiudi(QWidget &finestra, QWidget *fuoco, qsizetype indice);
    void attendiFine(QWidget &finestra, qsizetype indice, const std::function<bool(const QWidget &)> &finita);
    bool lasciata(const QWidget &finestra) const;

    std::unique_ptr<LetturaSchermo> m_lettura;
    QList<std::pair<QString, Azione>> m_azioni;
    QList<std::pair<QString, std::function<bool(const QWidget &)>>> m_aFine;
    QStringList m_lasciate;
    QStringList m_escLasciaAperte;
    QList<Misura> m_misure;
    // The windows on the screen, each with its entry among the measures.
    QHash<QWidget *, qsizetype> m_aperte;
};
