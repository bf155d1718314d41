/*
 * Runs a modal window for the page settings of a print document and carries them both ways between
 * its fields and that document. The constructor builds the fields once; RunMe fills them from the
 * document it is given, waits for the user and writes them back only after OK. The document's
 * margins are in twips and the boxes in millimetres, so they are converted on the way in and on
 * the way out. The four margin boxes are told apart by index alone: left, right, top, bottom.
 */
#include "print/preview/forms/frmImpostaPagina.h"

#include "core/forms/AreaScorrevole.h"
#include "print/document/VPFont.h"
#include "print/preview/forms/SceltaFoglio.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// An inch is 1440 twips and 25.4 mm, so one millimetre is about 56.69 twips.
constexpr double TwipsPerMm = 1440.0 / 25.4;

QDoubleSpinBox *creaMargine()
{
    auto *s = new QDoubleSpinBox;
    // The box holds its value to this range and to one decimal, also when it is set from code.
    s->setRange(0, 100);
    s->setDecimals(1);
    s->setSuffix(QStringLiteral(" mm"));
    return s;
}

} // namespace

frmImpostaPagina::frmImpostaPagina(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Imposta pagina"));
    auto *foglio = new QGroupBox(QStringLiteral("Foglio"));
    auto *formFoglio = new QFormLayout(foglio);
    m_foglio = std::make_unique<SceltaFoglio>(*formFoglio);
    const char *nomi[4] = {
        "Margine &sinistro:", "Margine &destro:", "Margine su&periore:", "Margine in&feriore:"};
    // Two margins a row, left and right, top and bottom: one a row, the window is taller than the
    // smallest screen with a desktop's larger type.
    auto *margini = new QGridLayout;
    // Row i / 2, column pair i % 2: the bottom margin, i = 3, has its label in row 1, column 2 and
    // its box in column 3.
    for (int i = 0; i < 4; ++i) {
        m_margini[i] = creaMargine();
        auto *etichetta = new QLabel(QString::fromUtf8(nomi[i]));
        // A grid does not tie a label to its field as QFormLayout does for a text label, and the &
        // shortcut needs that tie to reach the box.
        etichetta->setBuddy(m_margini[i]);
        margini->addWidget(etichetta, i / 2, 2 * (i % 2));
        margini->addWidget(m_margini[i], i / 2, 2 * (i % 2) + 1);
    }
    formFoglio->addRow(margini);

    auto *corpo = new QGroupBox(QStringLiteral("Carattere del testo"));
    m_corpo = creaCarattere();
    auto *formCorpo = new QFormLayout(corpo);
    formCorpo->addRow(QStringLiteral("&Carattere:"), m_corpo.famiglia);
    formCorpo->addRow(QStringLiteral("D&imensione:"), m_corpo.dimensione);
    formCorpo->addRow(m_corpo.grassetto, m_corpo.corsivo);

    auto *intestazione = new QGroupBox(QStringLiteral("Carattere di intestazione e piè di pagina"));
    m_intestazione = creaCarattere();
    auto *formIntestazione = new QFormLayout(intestazione);
    formIntestazione->addRow(QStringLiteral("C&arattere:"), m_intestazione.famiglia);
    formIntestazione->addRow(QStringLiteral("Di&mensione:"), m_intestazione.dimensione);
    formIntestazione->addRow(m_intestazione.grassetto, m_intestazione.corsivo);

    auto *pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    pulsanti->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The settings scroll where the screen is still too small for them, the buttons always in view.
    auto *contenuto = new QWidget;
    auto *impostazioni = new QVBoxLayout(contenuto);
    impostazioni->setContentsMargins(0, 0, 0, 0);
    impostazioni->addWidget(foglio);
    impostazioni->addWidget(corpo);
    impostazioni->addWidget(intestazione);
    m_area = new AreaScorrevole(contenuto, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_area);
    layout->addWidget(pulsanti);
}

// Defined here, where SceltaFoglio is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
frmImpostaPagina::~frmImpostaPagina() = default;

// The widgets are made without a parent; the form layout they are added to gives them one, which
// then deletes them. Body and header fonts both come from here, so they share the same limits.
frmImpostaPagina::Carattere frmImpostaPagina::creaCarattere()
{
    Carattere c;
    c.famiglia = new QFontComboBox;
    c.dimensione = new QDoubleSpinBox;
    c.dimensione->setRange(1, 200);
    c.dimensione->setDecimals(1);
    c.dimensione->setSingleStep(0.5);
    c.grassetto = new QCheckBox(QStringLiteral("Grassetto"));
    c.corsivo = new QCheckBox(QStringLiteral("Corsivo"));
    return c;
}

bool frmImpostaPagina::RunMe(VPDocumento &vp)
{
    m_foglio->mostra(vp);
    // The report's own margins: a printer that cannot print so near the paper's edges widens them for
    // itself alone.
    const QMarginsF impostati = vp.MarginiImpostati();
    const double margini[4] = {impostati.left(), impostati.right(), impostati.top(), impostati.bottom()};
    for (int i = 0; i < 4; ++i)
        m_margini[i]->setValue(margini[i] / TwipsPerMm);
    // The families the boxes open on, kept to tell after OK whether the user changed one. Compared
    // with the document's own name instead, a substitute shown in its place would count as a
    // choice and overwrite the stored name.
    const QString corpoInstallato = famigliaInstallata(vp.FontName());
    const QString intestazioneInstallata = famigliaInstallata(vp.HdrFontName());
    m_corpo.famiglia->setCurrentFont(QFont(corpoInstallato));
    m_corpo.dimensione->setValue(vp.FontSize());
    m_corpo.grassetto->setChecked(vp.FontBold());
    m_corpo.corsivo->setChecked(vp.FontItalic());
    m_intestazione.famiglia->setCurrentFont(QFont(intestazioneInstallata));
    m_intestazione.dimensione->setValue(vp.HdrFontSize());
    m_intestazione.grassetto->setChecked(vp.HdrFontBold());
    m_intestazione.corsivo->setChecked(vp.HdrFontItalic());

    adattaAlloSchermo(*this, {m_area});
    // Cancel, Esc and closing the window all leave here, before the first setter.
    if (exec() != QDialog::Accepted)
        return false;
    m_foglio->applica(vp);
    // Rounded to whole twips: 20 mm gives 1133.86, set as 1134, which is shown again as 20.0 mm.
    vp.setMarginLeft(std::round(m_margini[0]->value() * TwipsPerMm));
    vp.setMarginRight(std::round(m_margini[1]->value() * TwipsPerMm));
    vp.setMarginTop(std::round(m_margini[2]->value() * TwipsPerMm));
    vp.setMarginBottom(std::round(m_margini[3]->value() * TwipsPerMm));
    // A family the user did not touch keeps the name the profile stores (Arial, not its twin).
    if (m_corpo.famiglia->currentFont().family() != corpoInstallato)
        vp.setFontName(m_corpo.famiglia->currentFont().family());
    vp.setFontSize(float(m_corpo.dimensione->value()));
    vp.setFontBold(m_corpo.grassetto->isChecked());
    vp.setFontItalic(m_corpo.corsivo->isChecked());
    if (m_intestazione.famiglia->currentFont().family() != intestazioneInstallata)
        vp.setHdrFontName(m_intestazione.famiglia->currentFont().family());
    vp.setHdrFontSize(float(m_intestazione.dimensione->value()));
    vp.setHdrFontBold(m_intestazione.grassetto->isChecked());
    vp.setHdrFontItalic(m_intestazione.corsivo->isChecked());
    return true;
}
