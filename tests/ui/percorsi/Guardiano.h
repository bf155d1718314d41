#pragma once

#include "Sentinella.h"

#include "support/LimiteAttesa.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

// Watches the modal windows of a journey as a user would see them. The journey says which window
// it expects next (by class or by title) and what to do there; the watchdog waits for it,
// acts on it once it is on the screen, and fails the journey instead of hanging it: a window
// nobody expected, a window that is not closed within the bound, an expected window that never
// came. A window it has to fail is closed by force, so the journey goes on to its next checks.
// The whole journey has a bound of its own, kept outside the event loop (Sentinella).
class Guardiano : public QObject
{
public:
    using Azione = std::function<void(QWidget &)>;

    static constexpr std::chrono::milliseconds LimitePercorso = LimiteAttesa;

    // A window that stays up past `limiteFinestra` fails, as the journey does past `limitePercorso`:
    // both the journey's own bound, which only a window nobody closes reaches, however loaded the
    // machine. The watchdog's own tests give shorter ones.
    explicit Guardiano(std::chrono::milliseconds limiteFinestra = LimitePercorso,
                       std::chrono::milliseconds limitePercorso = LimitePercorso);
    ~Guardiano() override;
    Guardiano(const Guardiano &) = delete;
    Guardiano &operator=(const Guardiano &) = delete;

    // The next window expected: a widget of that class (or inheriting it), or one with that title.
    void atteso(const char *classe, Azione azione);
    void attesoTitolo(const QString &titolo, Azione azione);
    // A window of this class may come and go by itself (a progress window), within the bound.
    void passante(const char *classe);

    // Waits until every expected window has come and gone, failing on the bound.
    void attendi();

private:
    struct Attesa
    {
        QString classe;
        QString titolo;
        Azione azione;
    };

    void controlla();
    bool corrisponde(const Attesa &attesa, const QWidget &finestra) const;
    bool passanteAmmesso(const QWidget &finestra) const;
    void fallisci(const QString &motivo, QWidget *finestra);

    std::chrono::milliseconds m_limite;
    QList<Attesa> m_attese;
    QStringList m_passanti;
    QTimer m_timer;
    // A window nobody expected, and since when: it fails once it has stayed up a moment, so a
    // window that opens the expected one over itself as it shows is let through.
    QPointer<QWidget> m_ignota;
    QElapsedTimer m_ignotaDa;
    // The windows met so far, each with the time since it came.
    QList<std::pair<QPointer<QWidget>, QElapsedTimer>> m_viste;
    QPointer<QWidget> m_davanti;
    Sentinella m_sentinella;
};

// A one-line description of a window for failure messages: class, title and message text.
QString descriviFinestra(const QWidget &finestra);
// Closes a window that does not close by itself, ending its event loop when it is a dialog.
void chiudiAForza(QWidget &finestra);
