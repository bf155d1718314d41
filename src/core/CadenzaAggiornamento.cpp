/*
 * Rate-limits callers by comparing each clock reading with the last accepted one.
 */
#include "core/CadenzaAggiornamento.h"

CadenzaAggiornamento::CadenzaAggiornamento(std::chrono::milliseconds intervallo, const Orologio &orologio)
    : m_intervallo(intervallo), m_orologio(&orologio)
{}

bool CadenzaAggiornamento::scaduta()
{
    const std::chrono::milliseconds adesso = m_orologio->adesso();
    if (m_ultima && adesso - *m_ultima < m_intervallo)
        return false;
    // Moved only on acceptance, so frequent refused calls cannot postpone the next due time.
    m_ultima = adesso;
    return true;
}
