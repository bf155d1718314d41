#pragma once

#include <QString>
#include <QStringList>

// The program's command line read as one document path: the arguments after the program's
// own name joined by blanks (a path with blanks arrives whole even when the shell split it),
// then one leading and one trailing double quote removed.
QString mkzRigaDiComando(const QStringList &argomentiProgramma);
