/*
 * Builds fifteen rows, each with a parity list and a recovery-level list, and moves the choices
 * between them and the system's conditions on positions. RunMe fills the rows in play, waits in
 * esegui() and writes back only when that returns true. Rows past m_giocata get no list items, so
 * filling, clearing and reading all stop at that count.
 */
#include "conditions/frmPosizioniPD.h"

#include "conditions/SpazioRiservato.h"

#include "conditions/logica/ListeScelta.h"
#include "model/clsSistema.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace {

// Highest index in the parity list: 0 is not conditioned, 1 PARI, 2 DISPARI.
constexpr int ultimaParita = 2;

void sfondo(QLabel *etichetta, const QColor &colore)
{
    QPalette colori = etichetta->palette();
    colori.setColor(QPalette::Window, colore);
    etichetta->setPalette(colori);
}

} // namespace

frmPosizioniPD::frmPosizioniPD(QWidget *parent)
    : frmCondizioneAnd(QStringLiteral("Posizioni Pari & Dispari"), parent)
{
    auto *griglia = new QGridLayout(areaPannelli());
    griglia->setContentsMargins(0, 0, 0, 0);
    griglia->setVerticalSpacing(3);
    // Object names count from 0 and captions from 1: the row titled POSIZIONE 1 holds
    // cboPosizione0 and cboLivello0.
    for (int i = 0; i < Posizioni; ++i) {
        auto *titolo = new QLabel(QStringLiteral(" POSIZIONE %1 :").arg(i + 1), areaPannelli());
        titolo->setObjectName(QStringLiteral("lblOR%1").arg(i));
        titolo->setAutoFillBackground(true);
        sfondo(titolo, QColor(255, 192, 192));
        auto *parita = new QComboBox(areaPannelli());
        parita->setObjectName(QStringLiteral("cboPosizione%1").arg(i));
        auto *recuperi = new QLabel(QStringLiteral("Recuperi:"), areaPannelli());
        recuperi->setObjectName(QStringLiteral("lblRec%1").arg(i));
        auto *livello = new QComboBox(areaPannelli());
        livello->setObjectName(QStringLiteral("cboLivello%1").arg(i));
        griglia->addWidget(titolo, i, 0);
        griglia->addWidget(parita, i, 1);
        griglia->addWidget(recuperi, i, 2);
        griglia->addWidget(livello, i, 3);
        m_titoli[std::size_t(i)] = titolo;
        m_parita[std::size_t(i)] = parita;
        m_recuperi[std::size_t(i)] = recuperi;
        m_livelli[std::size_t(i)] = livello;
    }
    auto *linea = new QFrame(areaPannelli());
    linea->setFrameShape(QFrame::HLine);
    griglia->addWidget(linea, Posizioni, 0, 1, 4);
}

bool frmPosizioniPD::RunMe(clsSistema &sistema)
{
    mostraPronostico(sistema);
    // The count indexes arrays of fifteen, so it is held to 0..15: a Giocata of 18 gives 15 rows.
    m_giocata = std::clamp(sistema.Giocata(), 0, Posizioni);
    for (int i = 0; i < Posizioni; ++i) {
        const auto k = std::size_t(i);
        const bool mostrata = i < m_giocata;
        mostraTenendoPosto({m_titoli[k], m_parita[k], m_recuperi[k], m_livelli[k]}, mostrata);
        if (!mostrata)
            continue;
        // No recovery takes index 0, so Livello A is index 1 and Livello Z index 26.
        m_livelli[k]->addItem(QStringLiteral("Nessuno"));
        for (char lettera = 'A'; lettera <= 'Z'; ++lettera)
            m_livelli[k]->addItem(QStringLiteral("Livello ") + QChar(lettera));
        sfondo(m_titoli[k], QColor(192, 255, 192));
        m_parita[k]->addItems(
            {QStringLiteral("Non condizionata"), QStringLiteral("PARI"), QStringLiteral("DISPARI")});
        const int p = i + 1;
        m_livelli[k]->setCurrentIndex(indiceLivelloPosizione(sistema.CondAndPosizionePDRecupero(p),
                                                             sistema.CondAndPosizionePDLivello(p)));
        m_parita[k]->setCurrentIndex(indiceLista(sistema.CondAndPosizionePD(p), ultimaParita));
    }

    if (!esegui())
        return false;
    // Runs over all fifteen positions, not just those in play: with a Giocata of 10, positions 11
    // to 15 have their three values set to 0, whatever they held before.
    for (int p = 1; p <= Posizioni; ++p) {
        const auto k = std::size_t(p - 1);
        if (p > m_giocata) {
            sistema.setCondAndPosizionePDRecupero(p, 0);
            sistema.setCondAndPosizionePDLivello(p, 0);
            sistema.setCondAndPosizionePD(p, 0);
            continue;
        }
        // The stored pair is an input beside the list index, so both values are read here, before
        // the setters below replace them.
        const auto [recupero, livello] =
            recuperoPosizione(m_livelli[k]->currentIndex(), sistema.CondAndPosizionePDRecupero(p),
                              sistema.CondAndPosizionePDLivello(p));
        sistema.setCondAndPosizionePDRecupero(p, recupero);
        sistema.setCondAndPosizionePDLivello(p, livello);
        sistema.setCondAndPosizionePD(
            p, valoreLista(m_parita[k]->currentIndex(), sistema.CondAndPosizionePD(p)));
    }
    return true;
}

// Changes only the lists; the system keeps its values until the window is confirmed. Rows past
// m_giocata are skipped because their lists are empty and have no index 0.
void frmPosizioniPD::Cancella()
{
    for (int i = 0; i < m_giocata; ++i) {
        m_livelli[std::size_t(i)]->setCurrentIndex(0);
        m_parita[std::size_t(i)]->setCurrentIndex(0);
    }
}
