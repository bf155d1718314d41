#pragma once

#include <QToolButton>

// A button of the shortcut bars. A click that finds it pressed runs its command; whatever
// happened, the button is released again, so that it never stays down.
class PulsanteRibbon : public QToolButton
{
    Q_OBJECT
public:
    PulsanteRibbon(const QString &nome, const QString &testo, QWidget *parent = nullptr);

    // The condition buttons show whether their condition is set: a bold caption and the
    // "set" picture. A disabled button loses the bold and keeps its picture.
    void StatoPulsante(bool abilitato, bool spuntato);

signals:
    void comando();

private:
    void suClic(bool premuto);
};
