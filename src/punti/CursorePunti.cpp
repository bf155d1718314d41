/*
 * Steps one cell index through the presence and recovery rows and reports which score a key
 * toggles. A key is handled by decoding the index into row and score, moving, and encoding it
 * again with the same highest score. The key handling repairs nothing itself: limita has to run
 * first when the range may have changed.
 */
#include "punti/CursorePunti.h"

namespace {

constexpr int kInvio = 13;
constexpr int kSpazio = 32;
constexpr int kSinistra = 37;
constexpr int kSu = 38;
constexpr int kDestra = 39;
constexpr int kGiu = 40;

int aDestra(int s, int minimo, int massimo)
{
    return s + 1 > massimo ? minimo : s + 1;
}

int aSinistra(int s, int minimo, int massimo)
{
    return s - 1 < minimo ? massimo : s - 1;
}

} // namespace

void CursorePunti::limita(int minimo, int massimo, bool recuperiAttivi)
{
    if (m_cella < minimo)
        m_cella = int16_t(minimo);
    // With a highest score of 10 the recovery cells run from 11 to 21.
    const int ultima = recuperiAttivi ? 2 * massimo + 1 : massimo;
    if (m_cella > ultima)
        m_cella = int16_t(ultima);
    // A recovery cell of a score that a raised lower bound has hidden.
    if (!inPresenze(massimo) && punteggio(massimo) < minimo)
        poniRecupero(minimo, massimo);
}

CursorePunti::EsitoTasto CursorePunti::tasto(int codiceTasto, int minimo, int massimo, bool recuperiAttivi)
{
    EsitoTasto esito;
    const bool presenze = inPresenze(massimo);
    const int s = punteggio(massimo);
    int nuovo = s;
    bool cambiaRiga = false;

    switch (codiceTasto) {
    case kInvio:
    case kSpazio:
        // The score reported is the one before the step: Enter on 10 in a range of 0 to 10 toggles
        // 10 and wraps to 0.
        esito.cambio = presenze ? Cambio::Presenza : Cambio::Recupero;
        esito.punteggio = s;
        nuovo = aDestra(s, minimo, massimo);
        break;
    case kSinistra: nuovo = aSinistra(s, minimo, massimo); break;
    case kDestra: nuovo = aDestra(s, minimo, massimo); break;
    case kSu:
    case kGiu:
        if (presenze && !recuperiAttivi)
            nuovo = aDestra(s, minimo, massimo);
        else
            cambiaRiga = true;
        break;
    default: return esito;
    }

    esito.mosso = true;
    const bool versoPresenze = cambiaRiga ? !presenze : presenze;
    if (versoPresenze)
        poniPresenza(nuovo);
    else
        poniRecupero(nuovo, massimo);
    return esito;
}
