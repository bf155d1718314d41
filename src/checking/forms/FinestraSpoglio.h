#pragma once

#include <QDialog>

#include <initializer_list>
#include <utility>

class AreaScorrevole;
class CornicePunteggi;
class PannelloEstrazione;
class QBoxLayout;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTreeWidget;

// The frame the windows that check column files against one draw share: the draw entry panel
// above, the tabs of the results, the progress bar, "F2 - Avvia spoglio" and "Chiudi" below.
// F2 starts a check as the button does; Esc, "Chiudi" and the close box close the window, which
// keeps the typed draw in the weekly data. On a screen too small for the panel and the tabs, they
// scroll above the buttons, which stay in sight.
class FinestraSpoglio : public QDialog
{
    Q_OBJECT
public:
    PannelloEstrazione *pannello() const { return m_pannello; }
    // A check, as "F2 - Avvia spoglio" starts it: nothing while the button is disabled, which it
    // is for the length of a run.
    void EseguiSpoglio();

    void done(int risultato) override;

protected:
    FinestraSpoglio(bool conPronostico, const QString &titolo, QWidget *parent);

    // One check, between the start and the end the frame takes care of.
    virtual void spoglia() = 0;
    // Shows the window modally, once its tabs are final, within the room its screen has.
    void mostraModale();

    QTabWidget *risultati() const { return m_risultati; }
    QProgressBar *barra() const { return m_barra; }
    // The frames "Punteggi totali:" and "Punteggi colonnari:", added to the layout.
    std::pair<CornicePunteggi *, CornicePunteggi *> aggiungiPunteggi(QWidget *scheda, QBoxLayout *layout);
    // The list of the winnings' tab ("lstResoconto"), its columns at quote[c] / parti of its
    // width less 350 twips, or as wide as they need.
    QTreeWidget *creaLista(QWidget *scheda, double parti, std::initializer_list<double> quote);
    // A print button without caption.
    QPushButton *creaPulsanteStampa(QWidget *scheda, const QString &nome, const QString &icona,
                                    const QString &suggerimento);

    void keyPressEvent(QKeyEvent *evento) override;

private:
    PannelloEstrazione *m_pannello;
    QTabWidget *m_risultati;
    AreaScorrevole *m_area;
    QPushButton *m_avvia;
    QPushButton *m_chiudi;
    QProgressBar *m_barra;
};
