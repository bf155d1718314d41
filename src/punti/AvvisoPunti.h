#pragma once

#include "punti/MkzControlPuntiExport.h"

#include <QString>
#include <functional>

class QWidget;

// The control's error messages (a critical box with an OK button). A host or a test may
// install its own shower; an empty one restores the message box.
class MKZPUNTI_EXPORT AvvisoPunti
{
public:
    using Mostra = std::function<void(QWidget *genitore, const QString &testo)>;

    static void mostra(QWidget *genitore, const QString &testo);
    static void installa(Mostra mostra);

private:
    static Mostra &attuale();
};

inline const QString kMessaggioMinimo = QStringLiteral("Valore di 'Punteggio Minimo non valido!");
inline const QString kMessaggioMassimo = QStringLiteral("Valore di 'Punteggio Massimo non valido!");
