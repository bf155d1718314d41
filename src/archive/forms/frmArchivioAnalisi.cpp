/*
 * Sets up and starts the combination analysis. The two lists steer each other: cboSviluppo gives
 * the combination size and proposes an entry for cboGiocata, whose own handler keeps that entry
 * within what the size allows. Both ways of opening load the number states first, then Inizializza
 * sets the lists and refreshes, and exec shows the window. Analizza gathers the choices into a
 * ParametriAnalisi and hands it to the progress window.
 */
#include "archive/forms/frmArchivioAnalisi.h"

#include "archive/RegoleAnalisi.h"
#include "archive/forms/frmArchivioCreaAnalisi.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

frmArchivioAnalisi::frmArchivioAnalisi(QWidget *parent)
    : ImpostazioneAnalisi(QStringLiteral("Analisi"), parent), cboSviluppo(new QComboBox(this)),
      cboGiocata(new QComboBox(this)),
      fraOrdinamento(new QGroupBox(QStringLiteral("Visualizza i 1000 risultati con..."), this))
{
    cboSviluppo->setObjectName(QStringLiteral("cboSviluppo"));
    cboSviluppo->addItems(RegoleAnalisi::VociSviluppo());
    cboGiocata->setObjectName(QStringLiteral("cboGiocata"));
    cboGiocata->addItems(RegoleAnalisi::VociGiocata());
    auto *modulo = new QFormLayout;
    modulo->addRow(QStringLiteral("Tipo sviluppo:"), cboSviluppo);
    modulo->addRow(QStringLiteral("Giocata:"), cboGiocata);
    opzioni()->addLayout(modulo);

    auto *tipo = new QGroupBox(QStringLiteral("Tipo di analisi:"), this);
    auto *dentroTipo = new QVBoxLayout(tipo);
    const char *const tipi[2] = {"Sulla giocata", "Su ciascuna combinazione"};
    for (std::size_t i = 0; i < optTipo.size(); ++i) {
        optTipo[i] = new QRadioButton(QString::fromLatin1(tipi[i]), tipo);
        optTipo[i]->setObjectName(QStringLiteral("optTipo%1").arg(i));
        dentroTipo->addWidget(optTipo[i]);
        // A change of choice toggles two buttons, one going off and one coming on; reacting just
        // to the one coming on avoids a double refresh.
        connect(optTipo[i], &QRadioButton::toggled, this, [this](bool acceso) {
            if (acceso)
                AggiornaRiepilogo();
        });
    }
    // Fires the handler above, which reaches aggiornaOpzioni and reads optTipo[1] and
    // fraOrdinamento, so both buttons must exist by now.
    optTipo[0]->setChecked(true);
    opzioni()->addWidget(tipo);

    fraOrdinamento->setObjectName(QStringLiteral("fraOrdinamento"));
    // Two by two, the delay's pair above the frequency's: the room it keeps while hidden then leaves
    // the window within the smallest screen at the desktop's larger text.
    auto *dentroOrdine = new QGridLayout(fraOrdinamento);
    const char *const ordini[4] = {"Più ritardo", "Meno ritardo", "Più frequenza", "Meno frequenza"};
    for (std::size_t i = 0; i < optOrdinamento.size(); ++i) {
        optOrdinamento[i] = new QRadioButton(QString::fromUtf8(ordini[i]), fraOrdinamento);
        optOrdinamento[i]->setObjectName(QStringLiteral("optOrdinamento%1").arg(i));
        dentroOrdine->addWidget(optOrdinamento[i], int(i / 2), int(i % 2));
    }
    optOrdinamento[2]->setChecked(true);
    // Shown only for the choices that have more results than it shows: its room stays while it is
    // hidden, so that a choice does not resize the window under the pointer.
    QSizePolicy politica = fraOrdinamento->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    fraOrdinamento->setSizePolicy(politica);
    opzioni()->addWidget(fraOrdinamento);

    connect(cboSviluppo, &QComboBox::currentIndexChanged, this, [this](int i) {
        cboGiocata->setCurrentIndex(RegoleAnalisi::GiocataPerSviluppo(i));
        AggiornaRiepilogo();
    });
    connect(cboGiocata, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Correcting the entry calls this handler again; it stops there as long as GiocataEntro
        // leaves its own result unchanged.
        const int entro = RegoleAnalisi::GiocataEntro(i, cboSviluppo->currentIndex());
        if (entro != i)
            cboGiocata->setCurrentIndex(entro);
    });
}

void frmArchivioAnalisi::Inizializza(int sviluppo)
{
    // Passing through -1 makes the change signal fire even when the wanted entry was already
    // chosen.
    cboSviluppo->setCurrentIndex(-1);
    // An entry beyond the list becomes the last one: 12 in a list of 10 gives 9. The list must not
    // be empty.
    cboSviluppo->setCurrentIndex(std::clamp(sviluppo, 0, cboSviluppo->count() - 1));
    // Replaces the entry proposed by the cboSviluppo handler, so it must come after the line that
    // fires it.
    cboGiocata->setCurrentIndex(0);
    ColoraGriglia();
}

void frmArchivioAnalisi::RunMe()
{
    impostaPronostico({});
    Inizializza(0);
    exec();
}

void frmArchivioAnalisi::RunMePronostico(const std::array<int16_t, 21> &stati, int giocataIndice)
{
    impostaPronostico(stati);
    Inizializza(giocataIndice);
    exec();
}

int frmArchivioAnalisi::giocata() const
{
    // Entry 0 means combinations of 1 number; with no entry chosen the result is 0.
    return cboSviluppo->currentIndex() + 1;
}

void frmArchivioAnalisi::aggiornaOpzioni()
{
    fraOrdinamento->setVisible(RegoleAnalisi::SceltaRisultati(m_editor, giocata(), optTipo[1]->isChecked()));
}

void frmArchivioAnalisi::Analizza()
{
    ParametriAnalisi p;
    p.pronostico = pronostico();
    p.giocata = giocata();
    // The numbers a draw must hold come from cboGiocata, whereas giocata() reads cboSviluppo.
    p.esatti = cboGiocata->currentIndex() + 1;
    p.perCombinazione = optTipo[1]->isChecked();
    // The order is read even while its frame is hidden, so the last choice still goes along.
    for (std::size_t i = 0; i < optOrdinamento.size(); ++i)
        if (optOrdinamento[i]->isChecked())
            p.ordinamento = int(i);
    std::tie(p.filtroDa, p.filtroA) = stagioni();
    frmArchivioCreaAnalisi analisi(this);
    analisi.RunMe(p);
}
