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

    // The caption on two lines, broken at the space that leaves the longer line shortest, where on
    // one line it is wider than `pixel`, bold; on one line again with 0.
    void setLarghezzaDidascalia(int pixel);
    // How wide the caption's widest word is, bold: no narrower button shows the caption whole.
    int parolaPiuLarga() const;

signals:
    void comando();

private:
    void suClic(bool premuto);
    QFontMetrics metricheGrassetto() const;

    // The caption as given, its ampersands shown as they are.
    QString m_didascalia;
};
