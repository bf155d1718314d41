#pragma once

#include <QString>

class clsListaFile;

// How the update windows name item i: the program as its description and release, a data item
// as its description and the long date of its server copy (empty when it has none).
QString etichettaVoce(const clsListaFile &lista, int i);
