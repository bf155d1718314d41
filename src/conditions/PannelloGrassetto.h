#pragma once

#include <QGroupBox>

// A panel of the AND editors: a frame whose caption is bold while what it holds keeps the
// dialog's font.
class PannelloGrassetto : public QGroupBox
{
    Q_OBJECT
public:
    PannelloGrassetto(const QString &nome, const QString &titolo, QWidget *parent = nullptr);

    // The widget to place the panel's controls on.
    QWidget *interno() const { return m_interno; }

private:
    QWidget *m_interno;
};
