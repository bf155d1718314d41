#pragma once

#include <QString>

// A contest date as the reports write it: a date stored as "dd/MM/yyyy" in the locale's long
// form; any other text as it is stored, so that a date typed by hand still prints.
QString DataConcorsoLunga(const QString &data);

// "Concorso " and the next contest of the weekly data with its date written long, or the empty
// text when no contest is set.
QString LineaConcorso();
