#pragma once

#include "ui/main/logica/ContenutoAssistente.h"

#include <QHash>
#include <QLabel>
#include <QWidget>

class QVBoxLayout;

// A label of the assistant panel that reacts to a click like a link.
class EtichettaLink : public QLabel
{
    Q_OBJECT
public:
    EtichettaLink(const QString &nome, bool cliccabile, QWidget *parent = nullptr);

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

signals:
    // A link was clicked at a screen position.
    void linkCliccato(const QString &nome, const QPoint &posizioneGlobale);

private:
    QLabel *m_stato;
    QLabel *m_cosaFare;
    QVBoxLayout *m_colonnaLink;
    QHash<QString, EtichettaLink *> m_link;
};
