#pragma once

#include <QAbstractButton>

// One score button: a raised button with the score as caption, bold while its row holds the
// score, and with the keyboard cursor's dotted outline drawn over it while the cursor is here.
// It never keeps the focus: the control's focus holder runs the keyboard.
class BottonePunto : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(bool cursore READ cursore)
public:
    explicit BottonePunto(const QString &didascalia, QWidget *genitore);

    void impostaGrassetto(bool grassetto);
    bool grassetto() const { return font().bold(); }
    void impostaCursore(bool cursore);
    bool cursore() const { return m_cursore; }
    void impostaSfondo(const QColor &colore);

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    bool m_cursore = false;
};
