/*
 * Keeps columns first come, first served, so the order of arrival decides which of two similar
 * columns survives.
 */
#include "engine/riduzione/ScartoMinimo.h"

#include "core/Prompter.h"
#include "engine/riduzione/Garanzia.h"
#include "engine/riduzione/PuntiInBlocco.h"

#include <QLocale>

#include <utility>

RiduzioneScartoMinimo::RiduzioneScartoMinimo(int limite, Avanzamento &avanzamento,
                                             std::function<void()> suServizio)
    : m_limite(limite), m_avanzamento(avanzamento), m_suServizio(std::move(suServizio))
{}

EsitoRiduzione RiduzioneScartoMinimo::accetta(Colonna colonna)
{
    colonna &= mascheraNumeri;
    const Colonna *kept = m_trattenute.data();
    const std::size_t quante = m_trattenute.size();
    uint32_t troppe = 0;
    // There is no early exit, which leaves the compiler free to vectorise the loop. With a limit
    // of 7, one kept column sharing 8 numbers is enough to reject, while 7 shared are allowed.
    for (std::size_t i = 0; i < quante; ++i)
        troppe |= uint32_t(int(puntiInBlocco(colonna, kept[i])) > m_limite);
    if (troppe != 0)
        return EsitoRiduzione::Completata;

    // Tested after the rejection, so a full list stops the run only when another column would
    // really be kept.
    if (m_trattenute.size() >= std::size_t(massimoColonneRidotte)) {
        Prompter::get().messaggio(QStringLiteral("Memoria esaurita!\nIl numero massimo di colonne per questa "
                                                 "operazione è %1")
                                      .arg(QLocale().toString(massimoColonneRidotte)),
                                  Prompter::SoloOk, Prompter::Critico, QStringLiteral("Errore!"));
        return EsitoRiduzione::Annullata;
    }
    m_trattenute.push_back(colonna);
    // Rejected columns return earlier, so a cancel is noticed only at every fiftieth column kept.
    if (m_trattenute.size() % 50 == 0) {
        m_avanzamento.pompa();
        if (m_avanzamento.annullato())
            return EsitoRiduzione::Annullata;
        if (m_suServizio)
            m_suServizio();
    }
    return EsitoRiduzione::Completata;
}
