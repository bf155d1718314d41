#pragma once

#include "punti/MkzControlPuntiExport.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

// A container's store of a control's saved properties: named values, names compared without
// regard to case, and a value equal to its default is not kept.
class MKZPUNTI_EXPORT BorsaProprieta
{
public:
    QVariant leggi(const QString &nome, const QVariant &predefinito) const;
    void scrivi(const QString &nome, const QVariant &valore, const QVariant &predefinito);

    bool contiene(const QString &nome) const;
    QStringList nomi() const; // as written, in alphabetical order of their lower-case form

private:
    struct Voce
    {
        QString nome;
        QVariant valore;
    };
    QMap<QString, Voce> m_voci; // by lower-case name
};
