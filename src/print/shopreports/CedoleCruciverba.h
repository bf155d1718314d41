#pragma once

struct DatiAnteprima;
class VistaCruciverba;

// One customer coupon per share, a page each, in the upper half of the page: the heading box,
// the title, the grid or the figure, the texts beside or below it and the footer line. No
// coupon at all without shares.
void StampaCedoleCruciverba(DatiAnteprima &anteprima, const VistaCruciverba &cruciverba);
void StampaCedoleFigura(DatiAnteprima &anteprima, const VistaCruciverba &cruciverba);
