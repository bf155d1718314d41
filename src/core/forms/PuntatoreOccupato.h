#pragma once

#include <QCursor>
#include <QGuiApplication>

// The busy pointer for as long as a scope runs, whatever way it ends.
class PuntatoreOccupato
{
public:
    PuntatoreOccupato() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~PuntatoreOccupato() { QGuiApplication::restoreOverrideCursor(); }
    PuntatoreOccupato(const PuntatoreOccupato &) = delete;
    PuntatoreOccupato &operator=(const PuntatoreOccupato &) = delete;
};
