/*
 * Computes positions on a slip from the origin, the record's spacings and measured text sizes; it
 * draws nothing and keeps no state. Boxes and standard text places share the same vertical offset,
 * so changing it moves marks and texts together. For a text block, posaTesto then picks either the
 * standard place the caller worked out or the block's own coordinates.
 */
#include "print/slips/GeometriaSchedina.h"

namespace {

constexpr float ScostamentoGrigliaX = 6200;
constexpr float ScostamentoGrigliaY = 900;
constexpr float ScostamentoTestoX = 1200;
constexpr float CentroPrezzoX = 2800;
constexpr int RigaDescrizione = 14; // row steps below the first row

// Row offsets in steps of V: 0, 2, 4, 6, 7, 8 ... 13.
float passiRiga(int riga)
{
    // Row 4 gives 6 and row 5 gives 7; from there each row adds one step, up to 13 for row 11.
    return riga <= 4 ? float(2 * (riga - 1)) : float(riga + 2);
}

} // namespace

QPointF angoloCasella(QPointF origine, int riga, int colonna, float H, float V)
{
    const float x = float(origine.x()) + ScostamentoGrigliaX + float(colonna - 1) * H;
    const float y = float(origine.y()) + ScostamentoGrigliaY + passiRiga(riga) * V;
    return {double(x), double(y)};
}

QPointF posizioneDescrizione(QPointF origine, float V)
{
    return {double(float(origine.x()) + ScostamentoTestoX),
            double(float(origine.y()) + ScostamentoGrigliaY + float(RigaDescrizione) * V)};
}

QPointF posizioneRigheCedola(QPointF origine, float V)
{
    return {double(float(origine.x()) + ScostamentoTestoX),
            double(float(origine.y()) + ScostamentoGrigliaY + 3 * V)};
}

QPointF posizionePrezzo(QPointF origine, float V, double W, double H)
{
    return {double(float(origine.x()) + CentroPrezzoX - float(W) / 2),
            double(float(origine.y()) + ScostamentoGrigliaY - V - float(H) / 2)};
}

PosaTesto posaTesto(const BloccoTestoSK &b, QPointF origine, QPointF standard, double W, double H)
{
    PosaTesto p;
    switch (b.Esposizione) {
    case 1:
    case 2:
        p.stampa = true;
        p.inizio = standard;
        return p;
    case 3: break;
    default: return p;
    }
    p.stampa = true;
    p.angoloDecimi = double(b.Angle) * 10;
    const float px = float(origine.x()) + float(b.X);
    const float py = float(origine.y()) + float(b.Y);
    const float w2 = float(W) / 2, h2 = float(H) / 2;
    if (b.Centra == 1) {
        switch (b.Angle) {
        case 0: p.inizio = {double(px - w2), double(py - h2)}; return p;
        // Turned by 90 degrees the text runs upwards, so width counts along y and height along x:
        // with W 400 and H 200 it starts 100 left of the centre and 200 below it.
        case 90: p.inizio = {double(px - h2), double(py + w2)}; return p;
        case 180: p.inizio = {double(px + w2), double(py + h2)}; return p;
        case 270: p.inizio = {double(px + h2), double(py - w2)}; return p;
        default: break;
        }
    }
    // With Centra 1 and Angle 45 the point is where the text starts, not its centre.
    p.inizio = {double(px), double(py)};
    return p;
}
