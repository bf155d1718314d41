/*
 * Runs a settings dialog for one or more score controls. `SelectionChanged` fills the fields from
 * the first control, user edits mark the page as modified, and `ApplyChanges` checks the range
 * before writing the fields to every selected control. All writes go through a replaceable
 * function, `m_scrittura`. OK and Applica share the same checks, and a refused range leaves the
 * dialog open.
 */
#include "punti/CPGenerale.h"

#include "core/NumeroIniziale.h"
#include "punti/AvvisoPunti.h"
#include "punti/ImmaginiPunti.h"
#include "punti/MkzPunti.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Highest maximum accepted, 30 itself included.
constexpr int kPunteggioLimite = 30;

// There are 1440 twips to the inch, so 4800 twips at 96 dpi give 4800 * 96 / 1440 = 320 pixels.
int pixel(int twips, int dpi)
{
    return int(std::nearbyint(twips * dpi / 1440.0));
}

// `T` must have a constructor taking a text and a parent. The parent owns the new widget, and the
// object name lets it be found from outside.
template <typename T>
T *crea(QWidget *genitore, const char *nome, const QString &testo = QString())
{
    auto *parte = new T(testo, genitore);
    parte->setObjectName(QString::fromLatin1(nome));
    return parte;
}

// The control keeps the classic check-box values: 0 unchecked, 1 checked, 2 greyed.
Qt::CheckState statoCasella(int valore)
{
    switch (valore) {
    case 0: return Qt::Unchecked;
    case 1: return Qt::Checked;
    default: return Qt::PartiallyChecked;
    }
}

// Inverse of `statoCasella` for 0, 1 and 2; any other stored value is shown greyed and comes back
// as 2.
int valoreCasella(Qt::CheckState stato)
{
    switch (stato) {
    case Qt::Unchecked: return 0;
    case Qt::Checked: return 1;
    default: return 2;
    }
}

} // namespace

CPGenerale::CPGenerale(QWidget *genitore) : QDialog(genitore)
{
    setWindowTitle(QStringLiteral("Generale"));
    // By default a write sets the Qt property of that name, so the names in `ApplyChanges` must
    // match the control's properties.
    m_scrittura = [](MkzPunti *controllo, const char *nome, const QVariant &valore) {
        controllo->setProperty(nome, valore);
    };

    auto *pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("pagina"));
    pagina->setMinimumSize(pixel(4800, logicalDpiX()), pixel(3600, logicalDpiY()));
    costruisciPagina(pagina);

    m_pulsanti = new QDialogButtonBox(this);
    m_pulsanti->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("cmdOK"));
    m_pulsanti->addButton(QStringLiteral("Annulla"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cmdAnnulla"));
    m_applica = m_pulsanti->addButton(QStringLiteral("Applica"), QDialogButtonBox::ApplyRole);
    m_applica->setObjectName(QStringLiteral("cmdApplica"));
    m_applica->setEnabled(false);
    // The box emits `accepted` and `rejected` for the OK and Annulla roles only; a button with the
    // apply role needs its own `clicked` connection.
    connect(m_pulsanti, &QDialogButtonBox::accepted, this, &CPGenerale::conferma);
    connect(m_pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_applica, &QPushButton::clicked, this, [this] {
        // The result can be ignored: on failure `ApplyChanges` has already shown its message, and
        // the page stays modified.
        if (m_modificata)
            ApplyChanges();
    });

    auto *colonna = new QVBoxLayout(this);
    colonna->addWidget(pagina);
    colonna->addWidget(m_pulsanti);
    // Ties the dialog to its size hint, so the user cannot resize it.
    colonna->setSizeConstraint(QLayout::SetFixedSize);
}

// The page keeps the arrangement of the classic one, laid out by the font in use so that no
// caption is cut.
void CPGenerale::costruisciPagina(QWidget *pagina)
{
    auto *intervallo = crea<QGroupBox>(pagina, "fraIntervalli", QStringLiteral("Intervallo"));
    m_txtPunteggioMin = crea<QLineEdit>(intervallo, "txtPunteggioMin");
    m_txtPunteggioMax = crea<QLineEdit>(intervallo, "txtPunteggioMax");
    // Room for four digits in the current font plus 12 pixels for the frame and margins.
    const int larghezzaNumero = fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12;
    auto *righeIntervallo = new QGridLayout(intervallo);
    righeIntervallo->addWidget(crea<QLabel>(intervallo, "lblPunMin", QStringLiteral("Punteggio minimo:")), 0,
                               0);
    righeIntervallo->addWidget(m_txtPunteggioMin, 0, 1);
    righeIntervallo->addWidget(crea<QLabel>(intervallo, "lblPunMax", QStringLiteral("Punteggio massimo:")), 1,
                               0);
    righeIntervallo->addWidget(m_txtPunteggioMax, 1, 1);
    for (QLineEdit *casella : {m_txtPunteggioMin, m_txtPunteggioMax})
        casella->setFixedWidth(larghezzaNumero);

    auto *stile = crea<QGroupBox>(pagina, "fraStileLed", QStringLiteral("Stile Led"));
    m_optSpera = crea<QRadioButton>(stile, "optSpera", QStringLiteral("Sfera"));
    m_optRettangoli = crea<QRadioButton>(stile, "optRettangoli", QStringLiteral("Rettangolo"));
    m_optQuadrato = crea<QRadioButton>(stile, "optQuadrato", QStringLiteral("Quadrato"));
    m_picStyleLed = crea<QLabel>(stile, "picStyleLed");
    m_picStyleLed->setFixedSize(pixel(480, logicalDpiX()), pixel(150, logicalDpiY()));
    auto *righeStile = new QGridLayout(stile);
    righeStile->addWidget(m_optSpera, 0, 0);
    righeStile->addWidget(m_picStyleLed, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    righeStile->addWidget(m_optRettangoli, 1, 0);
    righeStile->addWidget(m_optQuadrato, 2, 0);
    // The button ids are the LED style values themselves, so a style finds its button directly and
    // the checked id can be written back without conversion.
    m_stili = new QButtonGroup(this);
    m_stili->addButton(m_optSpera, MkzPunti::mkzLSSfera);
    m_stili->addButton(m_optRettangoli, MkzPunti::mkzLSRettangolo);
    m_stili->addButton(m_optQuadrato, MkzPunti::mkzLSQuadrato);

    m_chkDisattivaRecuperi =
        crea<QCheckBox>(pagina, "chkDisattivaRecuperi", QStringLiteral("Disattiva recuperi"));
    m_chkDisattivaRecuperi->setToolTip(QStringLiteral("Disattiva la gestione dei punteggi a recupero"));

    auto *etichette = crea<QGroupBox>(pagina, "fraEtichette", QStringLiteral("Impostazione etichette"));
    m_txtPresenze = crea<QLineEdit>(etichette, "txtPresenze");
    m_txtRecuperi = crea<QLineEdit>(etichette, "txtRecuperi");
    m_txtLivello = crea<QLineEdit>(etichette, "txtLivello", QStringLiteral("Livello:"));
    auto *righeEtichette = new QGridLayout(etichette);
    righeEtichette->addWidget(crea<QLabel>(etichette, "lblPresenze", QStringLiteral("Etichetta presenze")), 0,
                              0);
    righeEtichette->addWidget(m_txtPresenze, 1, 0);
    righeEtichette->addWidget(crea<QLabel>(etichette, "lblRecuperi", QStringLiteral("Etichetta recuperi")), 2,
                              0);
    righeEtichette->addWidget(m_txtRecuperi, 3, 0);
    righeEtichette->addWidget(crea<QLabel>(etichette, "lblLivello", QStringLiteral("Etichetta livello")), 0,
                              1);
    righeEtichette->addWidget(m_txtLivello, 1, 1);

    auto *griglia = new QGridLayout(pagina);
    griglia->setContentsMargins(0, 0, 0, 0);
    griglia->addWidget(intervallo, 0, 0);
    griglia->addWidget(stile, 0, 1);
    griglia->addWidget(m_chkDisattivaRecuperi, 1, 0, 1, 2);
    griglia->addWidget(etichette, 2, 0, 1, 2);

    // Each call links a pair that starts where the previous one ended; breaking the chain would
    // lose the order. The style buttons come last, although they are created before the label
    // fields.
    QWidget::setTabOrder(m_txtPunteggioMin, m_txtPunteggioMax);
    QWidget::setTabOrder(m_txtPunteggioMax, m_chkDisattivaRecuperi);
    QWidget::setTabOrder(m_chkDisattivaRecuperi, m_txtPresenze);
    QWidget::setTabOrder(m_txtPresenze, m_txtRecuperi);
    QWidget::setTabOrder(m_txtRecuperi, m_txtLivello);
    QWidget::setTabOrder(m_txtLivello, m_optSpera);
    QWidget::setTabOrder(m_optSpera, m_optRettangoli);
    QWidget::setTabOrder(m_optRettangoli, m_optQuadrato);

    // `textEdited` fires for the user's typing but not for `setText`, so filling the page in
    // `SelectionChanged` does not mark it as modified.
    for (QLineEdit *casella :
         {m_txtPunteggioMin, m_txtPunteggioMax, m_txtPresenze, m_txtRecuperi, m_txtLivello})
        connect(casella, &QLineEdit::textEdited, this, &CPGenerale::segnaModificata);
    connect(m_chkDisattivaRecuperi, &QCheckBox::clicked, this, &CPGenerale::segnaModificata);
    // `idClicked` is likewise silent when a button is checked by code, which is why
    // `SelectionChanged` draws the preview itself.
    connect(m_stili, &QButtonGroup::idClicked, this, [this](int id) {
        mostraAnteprima(id);
        segnaModificata();
    });
}

// The function must be callable, since `ApplyChanges` invokes it without a test. It replaces the
// default property write for every later apply.
void CPGenerale::impostaScrittura(Scrittura scrittura)
{
    m_scrittura = std::move(scrittura);
}

void CPGenerale::segnaModificata()
{
    m_modificata = true;
    m_applica->setEnabled(true);
}

void CPGenerale::mostraAnteprima(int stile)
{
    // Integer division turns the style into an offset from the first preview image:
    // `mkzLSRettangolo` itself gives 1, and a smaller style that is not negative gives 0.
    const int numero = kPrimaAnteprima + stile / MkzPunti::mkzLSRettangolo;
    m_picStyleLed->setPixmap(ImmaginePunti(numero, m_picStyleLed->size()));
}

// The page opens on the first control's settings with nothing to apply.
void CPGenerale::SelectionChanged(const QList<MkzPunti *> &selezionati)
{
    // The controls are not owned and must stay alive while selected. An empty selection is stored
    // too, so a later apply writes to none, but the fields keep what they showed.
    m_selezionati = selezionati;
    if (selezionati.isEmpty())
        return;
    // Only the first control is shown, yet an apply writes all fields to every control, so
    // differing values in the others are overwritten.
    const MkzPunti *primo = selezionati.constFirst();
    m_txtPunteggioMin->setText(QString::number(primo->PunteggioMinimo()));
    m_txtPunteggioMax->setText(QString::number(primo->PunteggioMassimo()));
    m_chkDisattivaRecuperi->setCheckState(statoCasella(primo->DisattivaRecuperi()));
    m_txtPresenze->setText(primo->LabelPresenze());
    m_txtRecuperi->setText(primo->LabelRecuperi());
    m_txtLivello->setText(primo->LabelLivello());
    // A style without a button gives null; the earlier choice and preview then remain.
    if (QAbstractButton *opzione = m_stili->button(primo->LedStyle())) {
        opzione->setChecked(true);
        mostraAnteprima(primo->LedStyle());
    }
    m_modificata = false;
    m_applica->setEnabled(false);
}

bool CPGenerale::ApplyChanges()
{
    const double minimo = NumeroIniziale(m_txtPunteggioMin->text());
    const double massimo = NumeroIniziale(m_txtPunteggioMax->text());
    // A reversed range is blamed on the minimum: 5 and 3 give the minimum's message and focus.
    // Once past this test, both bounds are known to be at least 0.
    if (minimo < 0 || massimo < minimo) {
        AvvisoPunti::mostra(this, kMessaggioMinimo);
        m_txtPunteggioMin->setFocus();
        return false;
    }
    if (massimo > kPunteggioLimite) {
        AvvisoPunti::mostra(this, kMessaggioMassimo);
        m_txtPunteggioMax->setFocus();
        return false;
    }

    // Rounding cannot reverse the bounds or lift the maximum above 30. In the default rounding
    // mode halves go to the even number, so 2.5 becomes 2 and 3.5 becomes 4.
    const int minimoIntero = int(std::nearbyint(minimo));
    const int massimoIntero = int(std::nearbyint(massimo));
    // Reached only after both checks, so a refused range changes no control at all.
    // `std::as_const` keeps the loop from detaching the shared list.
    for (MkzPunti *controllo : std::as_const(m_selezionati)) {
        m_scrittura(controllo, "DisattivaRecuperi", valoreCasella(m_chkDisattivaRecuperi->checkState()));
        m_scrittura(controllo, "LabelPresenze", m_txtPresenze->text());
        m_scrittura(controllo, "LabelRecuperi", m_txtRecuperi->text());
        m_scrittura(controllo, "LabelLivello", m_txtLivello->text());
        scriviIntervallo(controllo, minimoIntero, massimoIntero);
        // With no style button checked, the id is -1 and each control keeps its own style.
        if (m_stili->checkedId() != -1)
            m_scrittura(controllo, "LedStyle", m_stili->checkedId());
    }
    m_modificata = false;
    m_applica->setEnabled(false);
    return true;
}

// A range the page accepted must not be refused by the control for the order of its two
// writes: the bound that makes room goes first.
void CPGenerale::scriviIntervallo(MkzPunti *controllo, int minimo, int massimo)
{
    // From 0-5 to 8-12 the maximum must go first, as 8 would exceed the old 5. From 8-12 to 0-5
    // the minimum goes first, and the maximum 5 then lies above the new 0.
    if (minimo > controllo->PunteggioMassimo()) {
        m_scrittura(controllo, "PunteggioMassimo", massimo);
        m_scrittura(controllo, "PunteggioMinimo", minimo);
    } else {
        m_scrittura(controllo, "PunteggioMinimo", minimo);
        m_scrittura(controllo, "PunteggioMassimo", massimo);
    }
}

void CPGenerale::conferma()
{
    // An unmodified page closes without writing anything; a refused range returns before `accept`,
    // leaving the dialog open for correction.
    if (m_modificata && !ApplyChanges())
        return;
    accept();
}
