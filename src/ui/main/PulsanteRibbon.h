#pragma once

#include <QToolButton>

// A button of the shortcut bars. A click that finds it pressed runs its command; whatever
// happened, the button is released again, so that it never stays down.
class PulsanteRibbon : public QToolButton
{
    Q_OBJECT
public:
    PulsanteRibbon(const QString &nome, const QString &testo, QWidget *parent = nullptr);

    // The condition buttons show whether their condition is set: the "set" picture, and a bold
    // caption while the button is enabled.
    void StatoPulsante(bool abilitato, bool spuntato);

signals:
    void comando();

private:
    void suClic(bool premuto);
};
