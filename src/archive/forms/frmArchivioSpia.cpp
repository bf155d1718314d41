/*
 * Collects the settings for an analysis and starts it. The user marks numbers in the forecast
 * grid, by hand or from the latest draw, and chooses the type of play, where results are looked
 * for and how many draws to examine. The play type limits the choice of results, so both combo
 * boxes pass through limitaRisultati. Analizza then packs the settings into one parameter record
 * and runs the analysis window on it.
 */
#include "archive/forms/frmArchivioSpia.h"

#include "archive/EstrazioneInArchivio.h"
#include "archive/RegoleAnalisi.h"
#include "archive/forms/frmArchivioCreaSpia.h"
#include "core/Prompter.h"
#include "engine/forms/FinestraDialogo.h"
#include "engine/forms/GrigliaPronostico.h"
#include "engine/forms/UpDown.h"
#include "engine/setup/ValoreCasella.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmArchivioSpia::frmArchivioSpia(QWidget *parent)
    : ImpostazioneAnalisi(QStringLiteral("Numeri Spia"), parent), cboGiocata(new QComboBox(this)),
      cboRisultati(new QComboBox(this)), txtEstrazioni(new QLineEdit(QStringLiteral("6"), this))
{
    cboGiocata->setObjectName(QStringLiteral("cboGiocata"));
    cboGiocata->addItems(RegoleAnalisi::VociGiocata());
    cboRisultati->setObjectName(QStringLiteral("cboRisultati"));
    cboRisultati->addItems(RegoleAnalisi::VociRisultati());
    txtEstrazioni->setObjectName(QStringLiteral("txtEstrazioni"));
    txtEstrazioni->setReadOnly(true);
    txtEstrazioni->setMaxLength(2);
    txtEstrazioni->setAlignment(Qt::AlignCenter);
    txtEstrazioni->setFixedWidth(40);
    auto *frecce = new UpDown(txtEstrazioni, 1, 99, this);
    frecce->setObjectName(QStringLiteral("UpDownEstrazioni"));
    auto *carica =
        pulsanteComando(this, QStringLiteral("cmdCarica"), QStringLiteral("Carica ultima estrazione"));

    auto *cornice = new QGroupBox(this);
    auto *modulo = new QFormLayout(cornice);
    modulo->addRow(QStringLiteral("Tipo giocata:"), cboGiocata);
    modulo->addRow(QStringLiteral("Risultati in:"), cboRisultati);
    auto *estrazioni = new QHBoxLayout;
    estrazioni->addWidget(txtEstrazioni);
    estrazioni->addWidget(frecce);
    estrazioni->addStretch();
    modulo->addRow(QStringLiteral("Estrazioni da analizzare:"), estrazioni);
    modulo->addRow(carica);
    opzioni()->addWidget(cornice);

    // A new play type can make the chosen result inadmissible, so the result is corrected first
    // and the summary is refreshed afterwards.
    connect(cboGiocata, &QComboBox::currentIndexChanged, this, [this] {
        limitaRisultati();
        AggiornaRiepilogo();
    });
    connect(cboRisultati, &QComboBox::currentIndexChanged, this, &frmArchivioSpia::limitaRisultati);
    connect(carica, &QPushButton::clicked, this, &frmArchivioSpia::CaricaUltimaEstrazione);
}

void frmArchivioSpia::RunMe()
{
    // Each opening starts from an empty forecast, even if the same window was used before.
    impostaPronostico({});
    ColoraGriglia();
    exec();
}

int frmArchivioSpia::giocata() const
{
    // Plays count from 1 and the combo box from 0: the first entry gives 1.
    return cboGiocata->currentIndex() + 1;
}

void frmArchivioSpia::limitaRisultati()
{
    const int entro = RegoleAnalisi::RisultatiEntro(cboGiocata->currentIndex(), cboRisultati->currentIndex());
    // Setting the index emits the change signal and calls this method again; that pass does
    // nothing once the rule returns the index already selected.
    if (entro != cboRisultati->currentIndex())
        cboRisultati->setCurrentIndex(entro);
}

void frmArchivioSpia::CaricaUltimaEstrazione()
{
    const std::optional<RecordEstrazione> ultima = UltimaEstrazione();
    if (!ultima) {
        Prompter::get().messaggio(QStringLiteral("Attenzione! Impossibile caricare l'archivio estrazioni."),
                                  Prompter::SoloOk, Prompter::Critico, QStringLiteral("Errore!"));
        return;
    }
    // Clearing comes first so that numbers marked earlier do not mix with those of the draw. It
    // happens only after a successful read, so a failure leaves the forecast alone.
    tutti(EditorPronostico::Fuori);
    // Empty entries, and bytes that are no number, have no cell.
    for (int i = 1; i <= 10; ++i)
        if (const int n = ultima->Estratto(i); n > 0)
            m_editor.impostaStato(n, EditorPronostico::InGioco);
    // The grid and the summary are refreshed once, after all the numbers have been set.
    m_griglia->update();
    AggiornaRiepilogo();
}

void frmArchivioSpia::Analizza()
{
    ParametriSpia p;
    p.pronostico = pronostico();
    p.giocata = giocata();
    // The second entry of the results list, index 1, asks for pairs; any other leaves them off.
    p.ambi = cboRisultati->currentIndex() == 1;
    // Text that is not a number counts as 1, and EstrazioniEntro has the last word on the value
    // used.
    p.estrazioni = RegoleAnalisi::EstrazioniEntro(interoCasella(txtEstrazioni->text()).value_or(1));
    std::tie(p.filtroDa, p.filtroA) = stagioni();
    frmArchivioCreaSpia analisi(this);
    analisi.RunMe(p);
}
