/*
 * Lets the user pick an association for a document and previews its pictures and texts. The
 * working state is m_scelta: RunMe loads it from the document, the list and the two variant boxes
 * change it, and each change calls anteprima, which refills the preview and has disponi place it.
 * The document is written only on OK. The type is fixed at construction, and only Zodiaco shows
 * the variant boxes.
 */
#include "print/slips/forms/frmSelezioneAssociazione.h"

#include "core/forms/Twips.h"
#include "engine/forms/FinestraDialogo.h"
#include "model/DocumentoAssociabile.h"
#include "print/preview/ImmaginiReport.h"
#include "print/slips/forms/ImmagineAssociazione.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr double LarghezzaRiquadro = 6915; // twips
constexpr double AltezzaRiquadro = 1725;
constexpr double DistanzaImmagini = 100;
// Both ends count, so a variant box offers eight values, 0 to 7.
constexpr int VarianteMassima = 7;

QLabel *etichetta(const char *nome, double punti, bool grassetto, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(nome));
    l->setAlignment(Qt::AlignCenter);
    // Lets the white of the preview box show behind the text.
    l->setAttribute(Qt::WA_TranslucentBackground);
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    l->setFont(f);
    return l;
}

QSpinBox *variante(const char *nome, QWidget *parent)
{
    auto *s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(nome));
    s->setRange(0, VarianteMassima);
    return s;
}

} // namespace

frmSelezioneAssociazione::frmSelezioneAssociazione(TipoAssociazione tipo, QWidget *parent)
    : QDialog(parent, flagsDialogo(true))
{
    // Set first, because the title and the other texts below are asked of m_scelta.
    m_scelta.tipo = tipo;
    setWindowTitle(m_scelta.titolo());

    auto *cornice = new QFrame(this);
    cornice->setObjectName(QStringLiteral("Frame1"));
    cornice->setFrameShape(QFrame::StyledPanel);
    auto *richiesta = new QLabel(m_scelta.richiesta(), cornice);
    richiesta->setObjectName(QStringLiteral("Label1"));
    m_elenco = new QComboBox(cornice);
    m_elenco->setObjectName(QStringLiteral("cboSegno"));
    QFont grande = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    grande.setPointSize(12);
    grande.setBold(true);
    m_elenco->setFont(grande);
    richiesta->setBuddy(m_elenco);
    auto *rigaElenco = new QHBoxLayout(cornice);
    rigaElenco->addWidget(richiesta);
    rigaElenco->addWidget(m_elenco, 1);
    connect(m_elenco, &QComboBox::currentIndexChanged, this, [this](int i) { sceltaValore(i); });

    m_varianteSinistra = variante("UpDownL", this);
    m_varianteDestra = variante("UpDownR", this);
    connect(m_varianteSinistra, &QSpinBox::valueChanged, this, [this](int v) {
        m_scelta.sinistra = v;
        anteprima();
    });
    connect(m_varianteDestra, &QSpinBox::valueChanged, this, [this](int v) {
        m_scelta.destra = v;
        anteprima();
    });
    auto *rigaVarianti = new QHBoxLayout;
    rigaVarianti->addWidget(m_varianteSinistra);
    rigaVarianti->addStretch();
    rigaVarianti->addWidget(m_varianteDestra);
    const bool zodiaco = tipo == TipoAssociazione::Zodiaco;
    m_varianteSinistra->setVisible(zodiaco);
    m_varianteDestra->setVisible(zodiaco);

    m_riquadro = new QFrame(this);
    m_riquadro->setObjectName(QStringLiteral("pic"));
    m_riquadro->setFixedSize(pixelDaTwips(LarghezzaRiquadro, this), pixelDaTwips(AltezzaRiquadro, this));
    m_riquadro->setAutoFillBackground(true);
    QPalette bianco = m_riquadro->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    bianco.setColor(QPalette::WindowText, Qt::black);
    m_riquadro->setPalette(bianco);
    m_sinistra = new ImmagineAssociazione(m_riquadro);
    m_sinistra->setObjectName(QStringLiteral("imgLeft"));
    m_destra = new ImmagineAssociazione(m_riquadro);
    m_destra->setObjectName(QStringLiteral("imgRight"));
    m_intestazione = etichetta("lblZodiaco", 9.75, true, m_riquadro);
    m_nome = etichetta("lblSegno", 18, true, m_riquadro);
    m_riga = etichetta("lblDate", 9.75, false, m_riquadro);
    m_intestazione->setText(m_scelta.intestazione());
    // For the other types this line is set once here; for Zodiaco anteprima sets it again at each
    // change.
    if (!zodiaco)
        m_riga->setText(m_scelta.riga());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(cornice);
    layout->addLayout(rigaVarianti);
    layout->addWidget(m_riquadro);
    layout->addLayout(pulsantiOkAnnulla(this, QStringLiteral("OK"), true));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Rebuilds the choice from the document, keeping only the type, and returns true once the accepted
// choice is written back. On a cancel the document is untouched.
bool frmSelezioneAssociazione::RunMe(DocumentoAssociabile &documento)
{
    m_scelta = SceltaAssociazione::da(m_scelta.tipo, documento);
    {
        // Adding the first entry to the empty list selects it; unblocked, that would run
        // sceltaValore(0) and lose the value just loaded.
        const QSignalBlocker fermo(m_elenco);
        m_elenco->clear();
        m_elenco->addItem(m_scelta.nessuna());
        // Entry 0 stands for no association, so entry n is value n: 12 values make 13 entries.
        for (int32_t n = 1; n <= m_scelta.quanti(); ++n)
            m_elenco->addItem(m_scelta.nome(n));
        m_elenco->setCurrentIndex(-1);
    }
    // A stored value without an entry leaves the list unselected and the value as it is.
    if (m_scelta.valore >= 0 && m_scelta.valore <= m_scelta.quanti())
        m_elenco->setCurrentIndex(m_scelta.valore);
    for (auto [casella, valore] :
         {std::pair{m_varianteSinistra, m_scelta.sinistra}, std::pair{m_varianteDestra, m_scelta.destra}}) {
        // Blocked so that limiting the display does not alter the choice: a stored 9 shows as 7
        // but stays 9 in m_scelta until the user changes the box.
        const QSignalBlocker fermo(casella);
        casella->setValue(std::clamp(valore, 0, VarianteMassima));
    }
    // Called directly because a value without an entry sends no signal, and the blocked variant
    // boxes send none either.
    anteprima();
    if (exec() != QDialog::Accepted)
        return false;
    m_scelta.scriviIn(documento);
    return true;
}

void frmSelezioneAssociazione::sceltaValore(int posizione)
{
    // -1 means that nothing is selected, so the value is kept.
    if (posizione < 0)
        return;
    m_scelta.valore = posizione;
    anteprima();
}

// Shows the current choice. With a value of 0 or less it hides the pictures and labels, leaving
// the box white, and loads nothing.
void frmSelezioneAssociazione::anteprima()
{
    const bool mostra = m_scelta.valore > 0;
    for (QWidget *w : std::initializer_list<QWidget *>{m_sinistra, m_destra, m_intestazione, m_nome, m_riga})
        w->setVisible(mostra);
    if (!mostra)
        return;
    m_sinistra->carica(ImmagineReport(m_scelta.immagineSinistra()));
    m_destra->carica(ImmagineReport(m_scelta.immagineDestra()));
    m_nome->setText(m_scelta.nomeMostrato());
    if (m_scelta.tipo == TipoAssociazione::Zodiaco)
        m_riga->setText(m_scelta.riga());
    // Comes last because carica may resize the pictures, and disponi works from their sizes.
    disponi();
}

// Puts one picture at each side and gives the three labels the space between them, one above the
// other.
void frmSelezioneAssociazione::disponi()
{
    const int larghezza = m_riquadro->width(), altezza = m_riquadro->height();
    const int margine = pixelDaTwips(DistanzaImmagini, this);
    // The margin taken off lifts the picture above the middle: a box of 115, a picture of 96 and a
    // margin of 7 give 6 above and 13 below.
    m_sinistra->move(margine, (altezza - m_sinistra->height() - margine) / 2);
    m_destra->move(larghezza - m_destra->width() - margine, (altezza - m_destra->height() - margine) / 2);
    const int testoDa = m_sinistra->x() + m_sinistra->width();
    const int testoA = m_destra->x();
    // Three equal bands: a height of 115 gives 38 each, starting at 0, 38 and 76.
    const int fascia = altezza / 3;
    int y = 0;
    for (QLabel *l : {m_intestazione, m_nome, m_riga}) {
        // Pictures wide enough to meet leave the labels a width of 0 and not a negative one.
        l->setGeometry(testoDa, y, std::max(0, testoA - testoDa), fascia);
        y += fascia;
    }
}
