#pragma once

#include "ui/main/logica/ContenutoAssistente.h"

#include <QHash>
#include <QLabel>
#include <QWidget>

class QVBoxLayout;

// A wrapped text of the assistant panel at its fixed width, exactly as tall as its text. The
// height is fixed so that the bar's scrolling never makes the layout wrap the text again and
// again; it follows the text and the font, also when the desktop's type changes after the panel
// was filled.
class TestoAssistente : public QLabel
{
    Q_OBJECT
public:
    TestoAssistente(const QString &nome, int larghezza, QWidget *parent = nullptr);

    void mostra(const QString &testo);
    // Another fixed width, the text wrapped to it.
    void setLarghezza(int pixel);

protected:
    void changeEvent(QEvent *e) override;

private:
    void adatta();
};

// A label of the assistant panel that reacts to a click like a link.
class EtichettaLink : public TestoAssistente
{
    Q_OBJECT
public:
    EtichettaLink(const QString &nome, bool cliccabile, int larghezza, QWidget *parent = nullptr);

signals:
    void cliccata(const QPoint &posizioneGlobale);

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
    // From the keyboard: Tab reaches the link, Enter or Space follows it.
    void keyPressEvent(QKeyEvent *e) override;

private:
    bool m_cliccabile;
};

// The assistant panel: where the system stands, what to do next, and the next steps as links.
// It keeps no state: every refresh rebuilds it from the panel code and the saved flag.
class PannelloAssistente : public QWidget
{
    Q_OBJECT
public:
    explicit PannelloAssistente(QWidget *parent = nullptr);

    void AggiornaAssistente(int codicePannello, bool salvato,
                            SenzaColonne perche = SenzaColonne::NessunaPassa);
    EtichettaLink *link(const QString &nome) const { return m_link.value(nome); }
    // The width the texts wrap to.
    void setLarghezzaTesti(int pixel);

signals:
    // A link was clicked at a screen position.
    void linkCliccato(const QString &nome, const QPoint &posizioneGlobale);

private:
    TestoAssistente *m_stato;
    TestoAssistente *m_cosaFare;
    QVBoxLayout *m_colonnaLink;
    QHash<QString, EtichettaLink *> m_link;
};
