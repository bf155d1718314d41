/*
 * Carries a condition setting into an MkzPunti and back out, taking care of levels the control
 * cannot show. carica stores the original level and whether it can be shown, and valore uses both
 * to decide which level to return.
 */
#include "conditions/SelettoreCondizione.h"

#include "conditions/logica/ListeScelta.h"
#include "punti/MkzPunti.h"

#include <QVBoxLayout>

namespace {
constexpr int ultimoLivello = 25;
}

// The selector becomes the parent, so this object is deleted along with it and needs no other
// owner.
SelettoreCondizione::SelettoreCondizione(MkzPunti *selettore) : QObject(selettore), m_selettore(selettore)
{
    // A level change counts as the user's choice only outside carica; otherwise filling the
    // control could pass for a pick and lose the stored level.
    connect(m_selettore, &MkzPunti::ChangeLivello, this, [this](int &) {
        if (!m_caricamento)
            m_livelloMostrabile = true;
    });
}

SelettoreCondizione *SelettoreCondizione::crea(const QString &nome, const QString &etichetta, int minimo,
                                               QWidget *contenitore)
{
    auto *selettore = new MkzPunti(contenitore);
    selettore->setObjectName(nome);
    selettore->setLabelPresenze(etichetta);
    selettore->setLabelRecuperi(QStringLiteral("R:"));
    selettore->setPunteggioMinimo(minimo);
    // The container must not have a layout yet, as a widget accepts only one.
    auto *layout = new QVBoxLayout(contenitore);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(selettore, 0, Qt::AlignLeft | Qt::AlignTop);
    return new SelettoreCondizione(selettore);
}

void SelettoreCondizione::carica(const ImpostazionePunti &valore)
{
    m_caricamento = true;
    m_livelloMemorizzato = valore.livello;
    m_livelloMostrabile = indiceLista(valore.livello, ultimoLivello) >= 0;
    m_selettore->setValuePunti(mascheraSelettore(valore.punti));
    m_selettore->setValueRecuperi(mascheraSelettore(valore.recuperi));
    // A level that cannot be shown appears as 0, while valore goes on returning the stored one.
    m_selettore->setValueLivello(m_livelloMostrabile ? valore.livello : 0);
    m_caricamento = false;
}

ImpostazionePunti SelettoreCondizione::valore() const
{
    return {m_selettore->ValuePunti(), m_selettore->ValueRecuperi(),
            m_livelloMostrabile ? m_selettore->ValueLivello() : m_livelloMemorizzato};
}

void SelettoreCondizione::azzera()
{
    // Without this, valore would still return an unshowable stored level after clearing.
    m_livelloMostrabile = true;
    m_selettore->setValuePunti(0);
    m_selettore->setValueRecuperi(0);
    m_selettore->setValueLivello(0);
}
