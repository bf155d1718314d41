#pragma once

#include <QByteArray>
#include <QString>

class clsSistema;
class QIODevice;

// Writes a system as a system file (.Cvs): every setting, read through the document's
// getters, one 4-byte record a value.
class ScrittoreSistema
{
public:
    // The file's whole content.
    static QByteArray contenuto(const clsSistema &sistema);
    // Writes the content to a device; false when the device takes less than all of it.
    static bool scrivi(const clsSistema &sistema, QIODevice &dispositivo);
    // Replaces the file at percorso; on any failure the old file is left as it was and motivo
    // (when given) says why.
    static bool salva(const clsSistema &sistema, const QString &percorso, QString *motivo = nullptr);
};
