#include "core/SalvaFile.h"

bool apriPerSalvare(QSaveFile &file)
{
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}
