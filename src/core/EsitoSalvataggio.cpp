/*
 * Builds the outcome of a save and puts it before the user. The private constructor is reached
 * through the named builders, which fill the reason or the warning and leave the other empty, so
 * mostra() can choose its box from the flag alone.
 */
#include "core/EsitoSalvataggio.h"

EsitoSalvataggio::EsitoSalvataggio(bool riuscito, const QString &motivo, const QString &avviso)
    : m_riuscito(riuscito), m_motivo(motivo), m_avviso(avviso)
{}

EsitoSalvataggio EsitoSalvataggio::salvato(const QString &avviso)
{
    return EsitoSalvataggio(true, {}, avviso);
}

EsitoSalvataggio EsitoSalvataggio::fallito(const QString &motivo)
{
    return EsitoSalvataggio(false, motivo, {});
}

EsitoSalvataggio EsitoSalvataggio::daTesti(const QString &motivo, const QString &avviso)
{
    return motivo.isEmpty() ? salvato(avviso) : fallito(motivo);
}

QString EsitoSalvataggio::conMotivo(const QString &messaggio) const
{
    // The leading :: picks the free function; without it the name finds the one-argument member,
    // and the call does not compile.
    return ::conMotivo(messaggio, m_motivo);
}

bool EsitoSalvataggio::mostra(const QString &messaggio, Prompter::Icona icona, const QString &titolo) const
{
    // icona and titolo serve a failure only: a warning has its own.
    if (!m_riuscito)
        Prompter::get().messaggio(conMotivo(messaggio), Prompter::SoloOk, icona, titolo);
    else if (!m_avviso.isEmpty())
        Prompter::get().messaggio(m_avviso, Prompter::SoloOk, Prompter::Avviso,
                                  QStringLiteral("Attenzione!"));
    return m_riuscito;
}

QString conMotivo(const QString &messaggio, const QString &motivo)
{
    return motivo.isEmpty() ? messaggio : messaggio + QStringLiteral("\r\n\r\n") + motivo;
}
