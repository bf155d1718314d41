/*
 * Turns the signals of one MkzPunti into lines of text, so that a test can compare arguments and
 * relative order in a single list check. The constructor connects the lambdas, which format
 * through annota and mouse, and eventi grows in the order of emission. What the control emitted
 * before the recorder was built is not in the list, so a test sets the control up first and
 * records afterwards.
 */
#pragma once

#include "punti/MkzPunti.h"
#include "support/StampaQt.h"

#include <QString>
#include <QStringList>

// Writes down every event of a control, in order, as "Name" or "Name(arguments)"; mouse
// positions are left out unless asked for.
class RegistroEventi
{
public:
    // The lambdas capture this and are connected without a context object, so they last as long as
    // the control: nothing may make it emit once the recorder is gone.
    explicit RegistroEventi(MkzPunti &controllo, bool conPosizioni = false) : m_posizioni(conPosizioni)
    {
        QObject::connect(&controllo, &MkzPunti::DblClick, [this] { annota(QStringLiteral("DblClick")); });
        QObject::connect(&controllo, &MkzPunti::Click, [this] { annota(QStringLiteral("Click")); });
        QObject::connect(&controllo, &MkzPunti::Change, [this] { annota(QStringLiteral("Change")); });
        // The value comes by reference and a handler may change it; this one just reads it, so
        // recording does not alter what the control stores.
        QObject::connect(&controllo, &MkzPunti::ChangePunti,
                         [this](int &v) { annota(QStringLiteral("ChangePunti(%1)").arg(v)); });
        QObject::connect(&controllo, &MkzPunti::ChangeRecuperi,
                         [this](int &v) { annota(QStringLiteral("ChangeRecuperi(%1)").arg(v)); });
        QObject::connect(&controllo, &MkzPunti::ChangeLivello,
                         [this](int &v) { annota(QStringLiteral("ChangeLivello(%1)").arg(v)); });
        QObject::connect(&controllo, &MkzPunti::KeyDown,
                         [this](int c, int s) { annota(QStringLiteral("KeyDown(%1,%2)").arg(c).arg(s)); });
        QObject::connect(&controllo, &MkzPunti::KeyUp,
                         [this](int c, int s) { annota(QStringLiteral("KeyUp(%1,%2)").arg(c).arg(s)); });
        QObject::connect(&controllo, &MkzPunti::KeyPress,
                         [this](int c) { annota(QStringLiteral("KeyPress(%1)").arg(c)); });
        QObject::connect(&controllo, &MkzPunti::MouseDown, [this](int b, int s, float x, float y) {
            mouse(QStringLiteral("MouseDown"), b, s, x, y);
        });
        QObject::connect(&controllo, &MkzPunti::MouseUp, [this](int b, int s, float x, float y) {
            mouse(QStringLiteral("MouseUp"), b, s, x, y);
        });
    }

    QStringList eventi;

    // Empties the list as it hands it over, so the next call returns just what happened in
    // between.
    QStringList prendi()
    {
        QStringList tutti = eventi;
        eventi.clear();
        return tutti;
    }

private:
    void annota(const QString &evento) { eventi.append(evento); }
    void mouse(const QString &nome, int pulsante, int shift, float x, float y)
    {
        if (m_posizioni)
            annota(QStringLiteral("%1(%2,%3,%4,%5)").arg(nome).arg(pulsante).arg(shift).arg(x).arg(y));
        else
            annota(QStringLiteral("%1(%2,%3)").arg(nome).arg(pulsante).arg(shift));
    }

    bool m_posizioni;
};
