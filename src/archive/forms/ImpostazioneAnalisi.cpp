/*
 * Builds the common set-up window around m_editor, which holds the states of the 20 numbers. The
 * grid works on it, two buttons fill or clear it, and pronostico() turns it into the array an
 * analysis takes. After a change AggiornaRiepilogo renews the caption, the "Analizza >" button and
 * the derived window's options. A derived window loads its states with impostaPronostico and then
 * calls ColoraGriglia, since loading by itself asks for no repaint.
 */
#include "archive/forms/ImpostazioneAnalisi.h"

#include "archive/RegoleAnalisi.h"
#include "archive/forms/CorniciStagioni.h"
#include "core/Globali.h"
#include "core/forms/TitoliRiservati.h"
#include "engine/forms/FinestraDialogo.h"
#include "engine/forms/GrigliaPronostico.h"
#include "engine/forms/IconaTesto.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// As the forecast editor draws its buttons that clear and fill the grid.
QToolButton *pulsanteImmagine(QWidget *parent, const QString &nome, const QString &segno,
                              const QColor &colore, const QString &descrizione)
{
    auto *p = new QToolButton(parent);
    p->setObjectName(nome);
    p->setIcon(iconaTesto(segno, colore));
    p->setIconSize(QSize(28, 20));
    p->setToolTip(descrizione);
    return p;
}

} // namespace

// giocata() is pure virtual here, so the constructor must not reach AggiornaRiepilogo: the first
// refresh is left to the derived window. m_editor is declared before m_griglia, so it is already
// built when the grid takes it.
ImpostazioneAnalisi::ImpostazioneAnalisi(const QString &titolo, QWidget *parent)
    : QDialog(parent, flagsDialogo(true)), m_griglia(new GrigliaPronostico(m_editor, this)),
      fraGriglia(new QGroupBox(this)), m_stagioni(new CorniciStagioni(this)), m_opzioni(new QVBoxLayout),
      cmdAnalizza(pulsanteComando(this, QStringLiteral("cmdAnalizza"), QStringLiteral("Analizza >")))
{
    setWindowTitle(titolo);
    fraGriglia->setObjectName(QStringLiteral("fraGriglia"));
    auto *dentroGriglia = new QVBoxLayout(fraGriglia);
    // The frame did not exist yet when the grid was made, as members are built in the order of
    // their declaration, so the grid moves into it here.
    m_griglia->setParent(fraGriglia);
    dentroGriglia->addWidget(m_griglia);
    connect(m_griglia, &GrigliaPronostico::statiCambiati, this, &ImpostazioneAnalisi::AggiornaRiepilogo);

    auto *nessuno = pulsanteImmagine(this, QStringLiteral("cmdAzzeraTutti"), QStringLiteral("0"),
                                     QColor(0x80, 0x80, 0x80), QStringLiteral("Nessun numero in gioco"));
    auto *tuttiNumeri = pulsanteImmagine(this, QStringLiteral("cmdSelezionaTutti"), QStringLiteral("20"),
                                         QColor(0x00, 0xA0, 0x00), QStringLiteral("Tutti i numeri in gioco"));
    connect(nessuno, &QToolButton::clicked, this, [this] { tutti(EditorPronostico::Fuori); });
    connect(tuttiNumeri, &QToolButton::clicked, this, [this] { tutti(EditorPronostico::InGioco); });

    auto *cmdAnnulla = pulsanteComando(this, QStringLiteral("cmdAnnulla"), QStringLiteral("Annulla"));
    connect(cmdAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    // The call is virtual and made at the click, when the derived window's Analizza is in place.
    connect(cmdAnalizza, &QPushButton::clicked, this, [this] { Analizza(); });

    // The seasons under the grid, and the grid's buttons on the row of the window's own: beside the
    // options and under the grid on a row of their own, they made the window taller than the
    // smallest screen at a desktop's text scale.
    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(fraGriglia);
    sinistra->addWidget(m_stagioni);
    sinistra->addStretch();
    auto *destra = new QVBoxLayout;
    // Takes in the options layout, which had no owner until here; derived windows add to it later.
    destra->addLayout(m_opzioni);
    destra->addStretch();
    auto *sopra = new QHBoxLayout;
    sopra->addLayout(sinistra);
    sopra->addLayout(destra);
    auto *sotto = new QHBoxLayout;
    sotto->addWidget(nessuno);
    sotto->addWidget(tuttiNumeri);
    sotto->addStretch();
    sotto->addWidget(cmdAnnulla);
    sotto->addWidget(cmdAnalizza);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(sopra);
    layout->addLayout(sotto);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The caption grows with the numbers chosen on the grid: the window has room for the longest
    // from the start, and keeps its size while the user chooses.
    ensurePolished();
    riservaTitoli(*fraGriglia, RegoleAnalisi::RiepiloghiPossibili());

    // The archive's filter is the starting range. It is read once, so a later change to it does
    // not reach a window already built.
    m_stagioni->mostra(gArchivioFiltroDa, gArchivioFiltroA);
}

void ImpostazioneAnalisi::impostaPronostico(const std::array<int16_t, 21> &stati)
{
    // Index 0 is not used. A state other than 1 or 2 counts as 0: 3 becomes 0, 2 stays 2.
    for (int n = 1; n <= 20; ++n)
        m_editor.impostaStato(
            n, stati[std::size_t(n)] == 1 || stati[std::size_t(n)] == 2 ? stati[std::size_t(n)] : 0);
}

void ImpostazioneAnalisi::ColoraGriglia()
{
    m_griglia->portaCursore(0, 0);
    m_griglia->update();
    AggiornaRiepilogo();
}

void ImpostazioneAnalisi::AggiornaRiepilogo()
{
    // Read once, so that the caption and the button judge the same combination size.
    const int k = giocata();
    fraGriglia->setTitle(RegoleAnalisi::Riepilogo(m_editor, k));
    cmdAnalizza->setEnabled(RegoleAnalisi::Analizzabile(m_editor, k));
    aggiornaOpzioni();
}

std::pair<int32_t, int32_t> ImpostazioneAnalisi::stagioni() const
{
    const auto [prima, da] = m_stagioni->prima();
    const auto [ultima, a] = m_stagioni->ultima();
    return RegoleAnalisi::Stagioni(prima, da, ultima, a);
}

std::array<int16_t, 21> ImpostazioneAnalisi::pronostico() const
{
    return RegoleAnalisi::Stati(m_editor);
}

// Any state but Fuori fills the grid. The editor is changed directly, so the repaint and the
// summary are asked for here, and the focus goes from the button back to the grid.
void ImpostazioneAnalisi::tutti(int stato)
{
    if (stato == EditorPronostico::Fuori)
        m_editor.tuttiFuori();
    else
        m_editor.tuttiInGioco();
    m_griglia->update();
    AggiornaRiepilogo();
    m_griglia->setFocus();
}
