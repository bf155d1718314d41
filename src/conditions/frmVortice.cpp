/*
 * Edits the two directions of the vortex condition, one tab each, with two score selectors, two
 * check boxes and two lists of positions per tab. The constructor calls costruisciScheda once per
 * direction, which appends selectors in the order of m_descrizioni, so one index serves both
 * vectors. The remaining settings go through campiVersi, a table of member pointers indexed like
 * m_versi. RunMe loads the widgets, runs the dialog and writes back on acceptance, while Cancella
 * resets the widgets alone.
 */
#include "conditions/frmVortice.h"

#include "conditions/PannelloGrassetto.h"
#include "conditions/SelettoreCondizione.h"
#include "conditions/logica/RegoleVortice.h"
#include "conditions/logica/TabellaEditoriPunti.h"
#include "model/clsSistema.h"
#include "punti/MkzPunti.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// With two selectors per tab, descriptions 0 and 1 belong to the first tab, 2 and 3 to the second.
constexpr int selettoriPerVerso = 2;

// The nine settings of one walk beside its two selectors.
struct CampiVerso
{
    // The members come in pairs, the getter and the setter of one setting: the kinds of position,
    // then the first and the last position of the field.
    int32_t (clsSistema::*segni)() const;
    void (clsSistema::*setSegni)(int32_t);
    int32_t (clsSistema::*campoMin)() const;
    void (clsSistema::*setCampoMin)(int32_t);
    int32_t (clsSistema::*campoMax)() const;
    void (clsSistema::*setCampoMax)(int32_t);
};

const std::array<CampiVerso, 2> campiVersi = {{
    {&clsSistema::CondAndVorticeDSegni, &clsSistema::setCondAndVorticeDSegni,
     &clsSistema::CondAndVorticeDCampoMin, &clsSistema::setCondAndVorticeDCampoMin,
     &clsSistema::CondAndVorticeDCampoMax, &clsSistema::setCondAndVorticeDCampoMax},
    {&clsSistema::CondAndVorticeISegni, &clsSistema::setCondAndVorticeISegni,
     &clsSistema::CondAndVorticeICampoMin, &clsSistema::setCondAndVorticeICampoMin,
     &clsSistema::CondAndVorticeICampoMax, &clsSistema::setCondAndVorticeICampoMax},
}};

} // namespace

frmVortice::frmVortice(QWidget *parent)
    : frmCondizioneAnd(QStringLiteral("Vortice Pari/Dispari Diretto e Inverso"), parent),
      m_descrizioni(editori_punti::vortice())
{
    auto *schede = new QTabWidget(areaPannelli());
    schede->setObjectName(QStringLiteral("SSTab1"));
    for (int j = 0; j < 2; ++j) {
        auto *scheda = new QWidget;
        costruisciScheda(j, scheda);
        schede->addTab(scheda, j == 0 ? QStringLiteral("Diretto") : QStringLiteral("Inverso"));
    }
    auto *layout = new QVBoxLayout(areaPannelli());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(schede);
}

// Calls must come in the order j = 0, then j = 1: push_back numbers the selectors by order of
// creation, while RunMe looks them up at j * selettoriPerVerso + s. For j = 1 and s = 0 that is
// entry 2.
void frmVortice::costruisciScheda(int j, QWidget *scheda)
{
    auto *griglia = new QGridLayout(scheda);
    for (int s = 0; s < selettoriPerVerso; ++s) {
        const SelettoreEditore &d = m_descrizioni[std::size_t(j * selettoriPerVerso + s)];
        auto *cornice = new PannelloGrassetto(d.nomeCornice, d.didascalia, scheda);
        m_selettori.push_back(
            SelettoreCondizione::crea(d.nomeSelettore, d.etichettaPresenze, d.minimo, cornice->interno()));
        griglia->addWidget(cornice, s, 0, 1, 2);
    }

    Verso &v = m_versi[std::size_t(j)];
    auto *segni =
        new PannelloGrassetto(QStringLiteral("fraSegni%1").arg(j), QStringLiteral("Tipo posizione:"), scheda);
    v.pari = new QCheckBox(QStringLiteral("Posizione PARI"), segni->interno());
    v.pari->setObjectName(QStringLiteral("chkSegniP%1").arg(j));
    v.dispari = new QCheckBox(QStringLiteral("Posizione DISPARI"), segni->interno());
    v.dispari->setObjectName(QStringLiteral("chkSegniD%1").arg(j));
    auto *layoutSegni = new QVBoxLayout(segni->interno());
    layoutSegni->addWidget(v.pari);
    layoutSegni->addWidget(v.dispari);

    auto *campo =
        new PannelloGrassetto(QStringLiteral("fraCampo%1").arg(j), QStringLiteral("Campo d'azione:"), scheda);
    v.dalla = new QComboBox(campo->interno());
    v.dalla->setObjectName(QStringLiteral("cboDalla%1").arg(j));
    v.alla = new QComboBox(campo->interno());
    v.alla->setObjectName(QStringLiteral("cboAlla%1").arg(j));
    auto *layoutCampo = new QVBoxLayout(campo->interno());
    layoutCampo->addWidget(v.dalla);
    layoutCampo->addWidget(v.alla);

    // Here selettoriPerVerso serves as the first free grid row: the selectors take rows 0 and 1
    // across both columns, and these two panels share row 2.
    griglia->addWidget(segni, selettoriPerVerso, 0);
    griglia->addWidget(campo, selettoriPerVerso, 1);
}

bool frmVortice::RunMe(clsSistema &sistema)
{
    mostraPronostico(sistema);
    const int giocata = sistema.Giocata();
    // Each selector's highest score depends on Giocata, so it is set before the stored values are
    // loaded.
    for (std::size_t i = 0; i < m_selettori.size(); ++i)
        m_selettori[i]->selettore()->setPunteggioMassimo(m_descrizioni[i].massimo(giocata));
    for (Verso &v : m_versi) {
        for (int posizione = 1; posizione <= giocata; ++posizione) {
            // The field cannot start at the last position: with Giocata 10 the first list gets
            // positions 1 to 9 and the second 1 to 10. Both are filled before the loading loop,
            // since an index can only be selected once its entry exists.
            if (posizione < giocata)
                v.dalla->addItem(voceDalla(posizione));
            v.alla->addItem(voceAlla(posizione));
        }
    }
    for (std::size_t j = 0; j < m_versi.size(); ++j) {
        const CampiVerso &c = campiVersi[j];
        for (int s = 0; s < selettoriPerVerso; ++s) {
            const auto i = j * selettoriPerVerso + std::size_t(s);
            m_selettori[i]->carica(m_descrizioni[i].accesso.leggi(sistema));
        }
        const auto [pari, dispari] = caselleDaSegni((sistema.*c.segni)());
        m_versi[j].pari->setChecked(pari);
        m_versi[j].dispari->setChecked(dispari);
        const auto [dalla, alla] = indiciCampo((sistema.*c.campoMin)(), (sistema.*c.campoMax)(), giocata);
        m_versi[j].dalla->setCurrentIndex(dalla);
        m_versi[j].alla->setCurrentIndex(alla);
    }

    if (!esegui())
        return false;
    for (std::size_t j = 0; j < m_versi.size(); ++j) {
        const CampiVerso &c = campiVersi[j];
        const Verso &v = m_versi[j];
        for (int s = 0; s < selettoriPerVerso; ++s) {
            const auto i = j * selettoriPerVerso + std::size_t(s);
            m_descrizioni[i].accesso.scrivi(sistema, m_selettori[i]->valore());
        }
        (sistema.*c.setSegni)(segniDaCaselle(v.pari->isChecked(), v.dispari->isChecked()));
        // The conversion back uses the giocata read before the dialog opened, the same value that
        // filled the lists and gave the initial indices.
        const auto [minimo, massimo] =
            campoDaIndici(v.dalla->currentIndex(), v.alla->currentIndex(), giocata);
        (sistema.*c.setCampoMin)(minimo);
        (sistema.*c.setCampoMax)(massimo);
    }
    return true;
}

void frmVortice::Cancella()
{
    for (SelettoreCondizione *s : m_selettori)
        s->azzera();
    // The reset accepts both kinds of position and takes the widest field. With Giocata 10, index
    // 0 and index 9 select positions 1 to 10. The system keeps its settings until the dialog is
    // accepted.
    for (Verso &v : m_versi) {
        v.pari->setChecked(true);
        v.dispari->setChecked(true);
        v.dalla->setCurrentIndex(0);
        v.alla->setCurrentIndex(v.alla->count() - 1);
    }
}
