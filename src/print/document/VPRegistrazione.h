#pragma once

#include "print/document/VPDocumento.h"

#include <QString>
#include <QStringList>

// The recorded pages as stable text, one drawn thing a line, positions in whole twips, so
// that a report can be compared with the one it should be.
QString registrazione(const VPDocumento &documento);
QString registrazionePagina(const VPDocumento &documento, int pagina);
// The texts of one page (from 1) in the order they were drawn.
QStringList testiPagina(const VPDocumento &documento, int pagina);
