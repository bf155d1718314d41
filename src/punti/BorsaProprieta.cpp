/*
 * Keys each property by its lower-case name but keeps the spelling last stored, which `nomi`
 * returns.
 */
#include "punti/BorsaProprieta.h"

QVariant BorsaProprieta::leggi(const QString &nome, const QVariant &predefinito) const
{
    const auto voce = m_voci.constFind(nome.toLower());
    return voce == m_voci.constEnd() ? predefinito : voce->valore;
}

void BorsaProprieta::scrivi(const QString &nome, const QVariant &valore, const QVariant &predefinito)
{
    // Writing the default removes any earlier entry, so a later read falls back on the default its
    // own caller passes.
    if (valore == predefinito)
        m_voci.remove(nome.toLower());
    else
        m_voci.insert(nome.toLower(), Voce{nome, valore});
}

bool BorsaProprieta::contiene(const QString &nome) const
{
    return m_voci.contains(nome.toLower());
}

QStringList BorsaProprieta::nomi() const
{
    QStringList nomi;
    for (const Voce &voce : m_voci)
        nomi.append(voce.nome);
    return nomi;
}
