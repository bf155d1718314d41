#pragma once

#include <QWidget>

class QLineEdit;
class UpDown;

// The up-down arrows that choose one of a numbered set (a picchetto, an exact-distance row).
// The number itself shows elsewhere; the boxes named with comandaDa move it with Up and Down.
class FrecceIndice : public QWidget
{
    Q_OBJECT
public:
    FrecceIndice(int minimo, int massimo, QWidget *parent = nullptr);

    int valore() const;
    void setValore(int valore);
    // Up and Down pressed in the widget step the value, as the arrows do.
    void comandaDa(QWidget *widget);

signals:
    void valoreCambiato(int valore);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    QLineEdit *m_valore;
    UpDown *m_frecce;
    int m_minimo;
    int m_massimo;
};
