#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Every window the program shows while it is watched, with the largest size each took while on
// the screen: its own size, without the frame the window system draws around it. A maximized
// window takes what the window system gives it: it is measured by the size it has when it is not.
// Once a window is on the screen, its frame's place is noted, and its own OK, Annulla and Chiudi
// buttons are looked for in sight: not scrolled away, not cut by the window's edge or the screen's.
// Then the action of its class runs on it, if the test gave one; then a window still open is
// closed as a user closes it: Esc, typed into the control the window gave the focus to, must close
// a window that has an Annulla or a Chiudi button, but for those whose Esc leaves them open, which
// are then closed with that button; any other window still open is closed by force, so that the
// program goes on. Windows that go by themselves or stay are only measured.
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
        QRect cornice;             // the frame's place when it showed
        QStringList pulsantiFuori; // its own buttons not whole in sight, and where they are
        bool escNonChiude = false;
        bool escChiude = false; // of a window whose Esc leaves it open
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

    // Each showing of a window, in the order they came.
    const QList<Misura> &misure() const { return m_misure; }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void aggiorna(QWidget &finestra, qsizetype indice);
    void agisci(QWidget &finestra);
    void chiudi(QWidget &finestra, QWidget *fuoco, qsizetype indice);
    bool lasciata(const QWidget &finestra) const;

    QList<std::pair<QString, Azione>> m_azioni;
    QStringList m_lasciate;
    QStringList m_escLasciaAperte;
    QList<Misura> m_misure;
    // The windows on the screen, each with its entry among the measures.
    QHash<QWidget *, qsizetype> m_aperte;
};
