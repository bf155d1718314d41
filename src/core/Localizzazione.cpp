#include "core/Localizzazione.h"

#include <QLocale>

void impostaLocaleItaliano()
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}
