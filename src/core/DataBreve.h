#pragma once

#include <QDate>
#include <QString>

// Short dates as the program writes them, "dd/MM/yyyy", whatever the desktop's settings.
QString testoDataBreve(const QDate &data);
// A short date written "dd/MM/yyyy" or "dd/MM/yy" (years 30..99 are 1930..1999, 00..29 are
// 2000..2029), blanks at the ends aside; an invalid date for any other text.
QDate dataDaTestoBreve(const QString &testo);
