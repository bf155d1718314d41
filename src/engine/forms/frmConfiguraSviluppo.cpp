/*
 * Shows the development settings of a system in a modal dialog and carries them both ways. The
 * constructor builds three frames of controls; RunMe then loads a ConfigurazioneSviluppo from the
 * system into them, runs the dialog, and gathers the controls into a new one that is written to
 * the system. While the dialog is open, the choice of type enables or disables the other controls
 * through applicaTipo, and text handlers correct some boxes as they change. The rules themselves
 * come from RegoleConfigurazione; this class only applies them.
 */
#include "engine/forms/frmConfiguraSviluppo.h"

#include "engine/forms/FinestraDialogo.h"
#include "engine/forms/UpDown.h"
#include "engine/setup/ConfigurazioneSviluppo.h"
#include "engine/setup/ListaGaranzie.h"
#include "engine/setup/RegoleConfigurazione.h"
#include "model/clsSistema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QLineEdit *casella(const char *nome, int lunghezza, Qt::Alignment allineamento, int larghezza,
                   QWidget *parent)
{
    auto *c = new QLineEdit(parent);
    c->setObjectName(QString::fromLatin1(nome));
    c->setMaxLength(lunghezza);
    // The length limit also cuts text set by code, not just what is typed.
    c->setAlignment(allineamento);
    c->setFixedWidth(larghezza);
    return c;
}

// The row is returned without a parent, so the caller must add it to another layout, which then
// owns it. The box and the arrows keep the parent widget they were created with.
QHBoxLayout *conFrecce(QLineEdit *c, UpDown *frecce)
{
    auto *riga = new QHBoxLayout;
    riga->setSpacing(0);
    riga->addWidget(c);
    riga->addWidget(frecce);
    riga->addStretch();
    return riga;
}

// Only the caption of the three main frames is bold, not what they hold.
void titoloGrassetto(QGroupBox *cornice)
{
    QFont normale = cornice->font();
    normale.setBold(false); // stated, so that the children do not inherit the bold caption
    QFont grassetto = normale;
    grassetto.setBold(true);
    cornice->setFont(grassetto);
    // Works only on children that exist at this moment, so each frame calls it last: a label added
    // afterwards would inherit the bold caption font. Direct children are enough, because the
    // nested speed frame passes the plain font on to its own contents.
    const auto figli = cornice->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *figlio : figli)
        figlio->setFont(normale);
}

QPushButton *pulsante(const char *nome, const QString &testo, QWidget *parent)
{
    auto *p = new QPushButton(testo, parent);
    p->setObjectName(QString::fromLatin1(nome));
    // No default button: Enter in a box must not start a development.
    p->setAutoDefault(false);
    return p;
}

} // namespace

frmConfiguraSviluppo::frmConfiguraSviluppo(QWidget *parent) : QDialog(parent, flagsDialogo(false))
{
    setWindowTitle(QStringLiteral("Configurazione sviluppo"));

    auto *prova = pulsante("cdmElabora", QStringLiteral("Elaborazione in prova"), this);
    prova->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    auto *sviluppo = pulsante("cmdSviluppo", QStringLiteral("Sviluppo sistema"), this);
    sviluppo->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    auto *chiudi = pulsante("cmdChiudi", QStringLiteral("Chiudi"), this);
    // The code given to done() is what exec() returns in RunMe. Chiudi and Esc go through reject,
    // whose result 0 equals the enum value Chiudi.
    connect(prova, &QPushButton::clicked, this, [this] { done(ElaborazioneInProva); });
    connect(sviluppo, &QPushButton::clicked, this, [this] { done(SviluppoSistema); });
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(prova);
    pulsanti->addWidget(sviluppo);
    pulsanti->addStretch();
    pulsanti->addWidget(chiudi);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(costruisciTipo());
    auto *opzioni = new QHBoxLayout;
    opzioni->addWidget(costruisciOpzioni());
    opzioni->addWidget(costruisciAvanzate());
    layout->addLayout(opzioni);
    layout->addLayout(pulsanti);
    // The window follows the layout's size hint and cannot be resized by hand, so it still fits
    // after RunMe has filled the list of guarantees.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QGroupBox *frmConfiguraSviluppo::costruisciTipo()
{
    auto *cornice = new QGroupBox(QStringLiteral("Tipo di sviluppo"), this);
    cornice->setObjectName(QStringLiteral("fraTipoSviluppo"));
    const QString testi[] = {QStringLiteral("Non ridotto"), QStringLiteral("Ridotto"),
                             QStringLiteral("Ridotto a Massima Rappresentatività")};
    auto *griglia = new QGridLayout(cornice);
    for (int i = 0; i < 3; ++i) {
        m_tipo[i] = new QRadioButton(testi[i], cornice);
        m_tipo[i]->setObjectName(QStringLiteral("optTipoSviluppo%1").arg(i));
        // A change of choice fires toggled twice, for the button released and for the one taken,
        // so applicaTipo must be harmless to repeat. No button is checked during construction: the
        // handler also uses m_opzioni and m_avanzate, which are created after this frame.
        connect(m_tipo[i], &QRadioButton::toggled, this, &frmConfiguraSviluppo::applicaTipo);
    }
    m_garanzia = new QComboBox(cornice);
    m_garanzia->setObjectName(QStringLiteral("cmbGaranzia"));
    m_etichettaScarto = new QLabel(QStringLiteral("Scarto:"), cornice);
    m_etichettaScarto->setObjectName(QStringLiteral("Label1"));
    m_scarto = casella("txtScartoMR", 2, Qt::AlignCenter, 36, cornice);
    m_frecceScarto = new UpDown(m_scarto, 0, 15, cornice);
    m_frecceScarto->setObjectName(QStringLiteral("UpDown1"));
    // The correction depends on m_giocata, read when the text changes, which is why this box has
    // its own handler instead of using correggi. Writing the corrected text fires textChanged
    // again; the comparison ends the recursion once the rule returns its input unchanged.
    connect(m_scarto, &QLineEdit::textChanged, this, [this] {
        const QString corretto = RegoleConfigurazione::correggiScarto(m_scarto->text(), m_giocata);
        if (corretto != m_scarto->text())
            m_scarto->setText(corretto);
    });

    griglia->addWidget(m_tipo[0], 0, 0, 1, 2);
    // The guarantees' long names beside their choice, on a row of their own that the other choices'
    // columns do not widen: under it, the window was taller than the smallest screen at a desktop's
    // text scale.
    auto *garanzia = new QHBoxLayout;
    garanzia->addWidget(m_tipo[1]);
    garanzia->addWidget(m_garanzia);
    garanzia->addStretch();
    griglia->addLayout(garanzia, 1, 0, 1, 2);
    griglia->addWidget(m_tipo[2], 2, 0);
    auto *scarto = new QHBoxLayout;
    scarto->addWidget(m_etichettaScarto);
    scarto->addLayout(conFrecce(m_scarto, m_frecceScarto));
    griglia->addLayout(scarto, 2, 1);
    titoloGrassetto(cornice);
    return cornice;
}

QGroupBox *frmConfiguraSviluppo::costruisciOpzioni()
{
    m_opzioni = new QGroupBox(QStringLiteral("Opzioni di riduzione"), this);
    m_opzioni->setObjectName(QStringLiteral("fraOpzioni"));
    m_vincite = casella("txtVincite", 3, Qt::AlignRight, 48, m_opzioni);
    auto *frecceVincite = new UpDown(m_vincite, 1, 999, m_opzioni);
    frecceVincite->setObjectName(QStringLiteral("UpDown2"));
    m_modalita = new QComboBox(m_opzioni);
    m_modalita->setObjectName(QStringLiteral("cboModalita"));
    // The setting holds the index, not the number shown: " N. 1" is index 0 and " N. 4" is index
    // 3.
    for (int i = 1; i <= 4; ++i)
        m_modalita->addItem(QStringLiteral(" N. %1").arg(i));

    auto *velocita = new QGroupBox(QStringLiteral("Velocità di riduzione"), m_opzioni);
    velocita->setObjectName(QStringLiteral("fraVelocita"));
    m_velocita = new QSlider(Qt::Horizontal, velocita);
    m_velocita->setObjectName(QStringLiteral("SliderVelox"));
    m_velocita->setRange(0, 10);
    // With Qt's default page step of 10, one click beside the handle would cross the whole range
    // of 0 to 10.
    m_velocita->setPageStep(1);
    m_velocita->setTickPosition(QSlider::TicksBelow);
    m_valoreVelocita = new QLabel(velocita);
    m_valoreVelocita->setObjectName(QStringLiteral("lblVelox"));
    m_valoreVelocita->setMinimumWidth(20);
    connect(m_velocita, &QSlider::valueChanged, m_valoreVelocita,
            [this](int valore) { m_valoreVelocita->setText(QString::number(valore)); });
    auto *rigaVelocita = new QHBoxLayout(velocita);
    rigaVelocita->addWidget(new QLabel(QStringLiteral("Min"), velocita));
    rigaVelocita->addWidget(m_velocita);
    rigaVelocita->addWidget(new QLabel(QStringLiteral("Max"), velocita));
    rigaVelocita->addWidget(m_valoreVelocita);

    m_ottimizzata = new QCheckBox(QStringLiteral("Riduzione ottimizzata"), m_opzioni);
    m_ottimizzata->setObjectName(QStringLiteral("chkOttimizzata"));

    auto *griglia = new QGridLayout(m_opzioni);
    griglia->addWidget(new QLabel(QStringLiteral("Vincite garantite:"), m_opzioni), 0, 0);
    griglia->addLayout(conFrecce(m_vincite, frecceVincite), 0, 1);
    griglia->addWidget(new QLabel(QStringLiteral("Modalità operativa:"), m_opzioni), 1, 0);
    griglia->addWidget(m_modalita, 1, 1);
    griglia->addWidget(velocita, 2, 0, 1, 2);
    griglia->addWidget(m_ottimizzata, 3, 0, 1, 2);
    titoloGrassetto(m_opzioni);
    return m_opzioni;
}

QGroupBox *frmConfiguraSviluppo::costruisciAvanzate()
{
    m_avanzate = new QGroupBox(QStringLiteral("Opzioni avanzate di riduzione"), this);
    m_avanzate->setObjectName(QStringLiteral("fraAvanzate"));
    m_primato = new QCheckBox(QStringLiteral("Ricerca primato"), m_avanzate);
    m_primato->setObjectName(QStringLiteral("chkPrimato"));
    m_superRidotto = new QCheckBox(QStringLiteral("Abilita ricerca SuperRidotto"), m_avanzate);
    m_superRidotto->setObjectName(QStringLiteral("chkSuperRidotto"));
    m_calcoloVincite = new QCheckBox(QStringLiteral("Calcolo vincite garantite"), m_avanzate);
    m_calcoloVincite->setObjectName(QStringLiteral("chkCalcoloVincite"));
    // Nine digits make at most 999999999, which still fits a 32-bit int.
    m_tentativo = casella("txtTentativo", 9, Qt::AlignRight, 90, m_avanzate);
    m_percentuale = casella("txtPercentuale", 3, Qt::AlignCenter, 40, m_avanzate);
    auto *freccePercentuale = new UpDown(m_percentuale, 1, 100, m_avanzate);
    freccePercentuale->setObjectName(QStringLiteral("UpDown3"));
    connect(m_tentativo, &QLineEdit::textChanged, this,
            [this] { correggi(m_tentativo, &RegoleConfigurazione::correggiTentativo); });
    connect(m_percentuale, &QLineEdit::textChanged, this,
            [this] { correggi(m_percentuale, &RegoleConfigurazione::correggiPercentuale); });

    auto *griglia = new QGridLayout(m_avanzate);
    griglia->addWidget(m_primato, 0, 0, 1, 2);
    griglia->addWidget(m_superRidotto, 1, 0, 1, 2);
    griglia->addWidget(m_calcoloVincite, 2, 0, 1, 2);
    griglia->addWidget(new QLabel(QStringLiteral("Tentativo primato:"), m_avanzate), 3, 0);
    griglia->addWidget(m_tentativo, 3, 1);
    griglia->addWidget(new QLabel(QStringLiteral("Garanzia %:"), m_avanzate), 4, 0);
    griglia->addLayout(conFrecce(m_percentuale, freccePercentuale), 4, 1);
    titoloGrassetto(m_avanzate);
    return m_avanzate;
}

// Runs from textChanged and may set the text itself, which calls it again. The rule must therefore
// accept its own result: the second call then finds nothing to change and stops.
void frmConfiguraSviluppo::correggi(QLineEdit *c, QString (*correzione)(const QString &))
{
    const QString corretto = correzione(c->text());
    if (corretto != c->text())
        c->setText(corretto);
}

void frmConfiguraSviluppo::applicaTipo()
{
    // With no button checked the type stays not reduced.
    int tipo = RegoleConfigurazione::tipoNonRidotto;
    if (m_tipo[1]->isChecked())
        tipo = RegoleConfigurazione::tipoRidotto;
    else if (m_tipo[2]->isChecked())
        tipo = RegoleConfigurazione::tipoMassimaRappresentativita;
    const bool riduzione = RegoleConfigurazione::opzioniRiduzioneAbilitate(tipo);
    m_garanzia->setEnabled(riduzione);
    // Disabling a frame disables everything inside it but keeps the values, so RunMe still reads
    // and writes back the settings of a greyed frame.
    m_opzioni->setEnabled(riduzione);
    m_avanzate->setEnabled(riduzione);
    const bool scarto = RegoleConfigurazione::scartoAbilitato(tipo);
    m_etichettaScarto->setEnabled(scarto);
    m_scarto->setEnabled(scarto);
    m_frecceScarto->setEnabled(scarto);
}

int frmConfiguraSviluppo::RunMe(clsSistema &sistema)
{
    // Must come before the boxes are filled, because the handler of m_scarto corrects against this
    // value.
    m_giocata = sistema.Giocata();
    const auto c = ConfigurazioneSviluppo::daSistema(sistema);
    // Emptied first, or a second call on the same dialog would list the guarantees twice.
    m_garanzia->clear();
    const ListaGaranzie garanzie(sistema.Giocata());
    // Entries keep the order of voci(), so the index in the list is the position of the guarantee
    // there.
    for (const auto &voce : garanzie.voci())
        m_garanzia->addItem(voce.testo);
    m_velocita->setValue(c.velocita);
    // The slider signals only a change: if it already stands at this value, for instance 0 on a
    // new dialog, the label would otherwise stay empty.
    m_valoreVelocita->setText(QString::number(c.velocita));
    m_tentativo->setText(c.tentativo);
    // The type doubles as the index of its button, so it must be 0, 1 or 2.
    m_tipo[c.tipo]->setChecked(true);
    // Checking a button that is already checked sends no signal, as when the dialog is run again
    // with the same type, so the enabling is applied explicitly.
    applicaTipo();
    m_garanzia->setCurrentIndex(c.garanzia);
    // Setting the text triggers the box's correction, so a loaded value may already be changed
    // when the window appears.
    m_scarto->setText(c.scarto);
    m_vincite->setText(c.vincite);
    m_modalita->setCurrentIndex(c.modalita);
    m_ottimizzata->setChecked(c.ottimizzata);
    m_superRidotto->setChecked(c.superRidotto);
    m_primato->setChecked(c.primato);
    m_calcoloVincite->setChecked(c.calcoloVincite);
    m_percentuale->setText(c.percentuale);

    const int esito = exec();

    ConfigurazioneSviluppo scelta;
    // Same numbering as the buttons' indexes used for loading above: 0, 1, 2.
    scelta.tipo = m_tipo[1]->isChecked() ? 1 : m_tipo[2]->isChecked() ? 2 : 0;
    scelta.garanzia = m_garanzia->currentIndex();
    scelta.scarto = m_scarto->text();
    scelta.vincite = m_vincite->text();
    scelta.modalita = m_modalita->currentIndex();
    scelta.ottimizzata = m_ottimizzata->isChecked();
    scelta.superRidotto = m_superRidotto->isChecked();
    scelta.velocita = m_velocita->value();
    scelta.primato = m_primato->isChecked();
    scelta.calcoloVincite = m_calcoloVincite->isChecked();
    scelta.percentuale = m_percentuale->text();
    scelta.tentativo = m_tentativo->text();
    scelta.scriviIn(sistema);
    // Any result other than the two run codes becomes Chiudi, so the caller has three values to
    // handle.
    return esito == ElaborazioneInProva || esito == SviluppoSistema ? esito : Chiudi;
}
