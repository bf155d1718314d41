#pragma once

#include <QToolBox>

// A shortcut bar: groups stacked under their headers, one open at a time. Each group has a
// key (its object name), a caption and a lower-case name.
class BarraCollegamenti : public QToolBox
{
    Q_OBJECT
public:
    explicit BarraCollegamenti(const QString &nome, QWidget *parent = nullptr);

    void aggiungiGruppo(const QString &chiave, const QString &testo, const QString &nome, QWidget *pannello);
    void apriGruppo(const QString &chiave);
    QString gruppoAperto() const;
};
