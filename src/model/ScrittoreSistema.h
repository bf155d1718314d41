#pragma once

#include "core/EsitoSalvataggio.h"

#include <QByteArray>
#include <QString>

class clsSistema;

// Writes a system as a system file (.Cvs): every setting, read through the document's
// getters, one 4-byte record a value.
class ScrittoreSistema
{
public:
    // The file's whole content.
    static QByteArray contenuto(const clsSistema &sistema);
    // Replaces the file at percorso; on any failure the old file is left as it was.
    static EsitoSalvataggio salva(const clsSistema &sistema, const QString &percorso);
};
