#pragma once

#include "punti/MkzControlPuntiExport.h"

#include <QString>

class QWidget;

// Creates a control of this library by its registered name ("MkzControlPunti.MkzPunti"),
// compared without regard to case; an unknown name gives nullptr.
class MKZPUNTI_EXPORT FabbricaControlli
{
public:
    static QWidget *crea(const QString &nome, QWidget *genitore = nullptr);
};

inline const QString kNomeMkzPunti = QStringLiteral("MkzControlPunti.MkzPunti");
