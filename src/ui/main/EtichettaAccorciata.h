#pragma once

#include <QLabel>

// A label for a value that may be longer than the room it has, a system's name above all: it
// shows as much of the value as fits, ended by "…", and gives the value whole in its tip. It
// never asks its window for more room than an ellipsis takes, so no value widens the window.
class EtichettaAccorciata : public QLabel
{
    Q_OBJECT
public:
    explicit EtichettaAccorciata(QWidget *parent = nullptr);

    // The text as the label shows it at its present width.
    QString testoMostrato() const;

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;

private:
    QRect areaTesto() const;
};
