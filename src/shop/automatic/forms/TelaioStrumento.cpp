/*
 * Builds the window the shop tools share and keeps its forecast page in step with m_editor, which
 * holds the state of the 20 numbers. A change made on the grid or by a function button ends in
 * AggiornaNumeri and then in the pronosticoCambiato hook, where a derived window can react. The
 * constructor creates the controls but leaves the lists empty: CaricaElenchi fills them, and
 * adattaPronostico fits the page to the screen once the content is final.
 */
#include "shop/automatic/forms/TelaioStrumento.h"

#include "core/Casuale.h"
#include "core/Globali.h"
#include "core/Tabelle.h"
#include "core/forms/AreaScorrevole.h"
#include "engine/forms/FinestraDialogo.h"
#include "engine/forms/GrigliaPronostico.h"
#include "engine/forms/IconaTesto.h"
#include "engine/forms/ListaNumerone.h"
#include "engine/forms/PronosticoGenerato.h"
#include "engine/setup/TestiPronostico.h"
#include "model/clsDati.h"
#include "shop/automatic/TestiBanco.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Icon text, icon colour and tooltip of one function button; its position in Funzioni is the index
// that funzione(int) switches on.
struct Funzione
{
    // Both texts are read with fromLatin1, so an accented letter stored as UTF-8 would come out
    // garbled.
    const char *segno;
    QColor colore;
    const char *descrizione;
};

// Buttons 0..4 by their index; the screen shows them as 3, 0, 2, 1, 4.
const Funzione Funzioni[] = {
    {"+1", QColor(0x2E, 0x8B, 0x57), "Aggiungi un numero casuale"},
    {"?", QColor(0x6A, 0x5A, 0xCD), "Pronostico casuale da picchetto"},
    {"20", QColor(0x00, 0xA0, 0x00), "Tutti i numeri in gioco"},
    {"0", QColor(0x80, 0x80, 0x80), "Nessun numero in gioco"},
    {"%", QColor(0xCD, 0x85, 0x3F), "Analisi archivio del pronostico"},
};
// Changing this order only moves the buttons on screen: object names, cmdFunzioni and funzione go
// by the index. The first button shown is therefore cmdFunzioni3, "Nessun numero in gioco".
constexpr int OrdineFunzioni[] = {3, 0, 2, 1, 4};

// The archive analysis opens on this entry of its play-size list.
constexpr int16_t GiocataAnalisi = 9;

} // namespace

TelaioStrumento::TelaioStrumento(const QString &titolo, const QString &titoloSecondaScheda, bool conCasuale,
                                 QWidget *parent)
    : QDialog(parent, flagsDialogo(true))
{
    setWindowTitle(titolo);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // What of the forecast page the smallest screen has no room for at a desktop's text scale
    // scrolls sideways, the bottom buttons staying in view (adattaPronostico).
    m_areaPronostico = new AreaScorrevole(costruisciPronostico(), SSTab1);
    SSTab1->addTab(m_areaPronostico, QStringLiteral("Pronostico"));
    m_secondaScheda = new QWidget(SSTab1);
    SSTab1->addTab(m_secondaScheda, titoloSecondaScheda);
    // Without conCasuale the pointer stays null, so code that uses chkRandomize must test it
    // first, as the layout below and CaricaElenchi do.
    if (conCasuale) {
        chkRandomize = new QCheckBox(QStringLiteral("Genera colonne diverse ad ogni sviluppo"), this);
        chkRandomize->setObjectName(QStringLiteral("chkRandomize"));
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    // Above "Genera" rather than beside it: with the buttons on one row, a desktop's larger type
    // would make the window wider than the smallest screen.
    if (chkRandomize)
        layout->addWidget(chkRandomize, 0, Qt::AlignRight);
    layout->addLayout(costruisciPulsanti());
    // The window takes the size its layout asks for: it follows changes of content, and the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Returns the page without a parent, for the constructor to hand to the scroll area, and sets the
// control members on the way. Griglia, lblNumeri and the lists are null until it has run.
QWidget *TelaioStrumento::costruisciPronostico()
{
    auto *pagina = new QWidget;
    // Under the grid rather than beside it, as the picchetto: beside it, with the lists on the
    // right, the page is wider than the smallest screen at a desktop's text scale.
    auto *funzioni = new QHBoxLayout;
    for (const int i : OrdineFunzioni) {
        auto *pulsante = new QPushButton(pagina);
        pulsante->setObjectName(QStringLiteral("cmdFunzioni%1").arg(i));
        pulsante->setIcon(iconaTesto(QString::fromLatin1(Funzioni[i].segno), Funzioni[i].colore));
        pulsante->setIconSize(QSize(28, 20));
        pulsante->setToolTip(QString::fromLatin1(Funzioni[i].descrizione));
        // Push buttons in a dialog are auto-default in Qt, so without this Enter could press one
        // of them.
        pulsante->setAutoDefault(false);
        funzioni->addWidget(pulsante);
        connect(pulsante, &QPushButton::clicked, this, [this, i] { funzione(i); });
        cmdFunzioni[std::size_t(i)] = pulsante;
    }
    // funzione(4) calls m_analisi without testing it, and calling an empty std::function throws.
    // The button is therefore enabled only while setAnalisiArchivio has supplied a callback.
    cmdFunzioni[4]->setEnabled(false);

    auto *fraPronostico = new QGroupBox(pagina);
    Griglia = new GrigliaPronostico(m_editor, fraPronostico);
    Griglia->setObjectName(QStringLiteral("Griglia"));
    // The same two calls, in the same order, close funzione, which edits m_editor directly. The
    // label is thus already up to date when the derived window's hook runs.
    connect(Griglia, &GrigliaPronostico::statiCambiati, this, [this] {
        AggiornaNumeri();
        pronosticoCambiato();
    });
    lblNumeri = new QLabel(fraPronostico);
    lblNumeri->setObjectName(QStringLiteral("lblNumeri"));
    lblNumeri->setAlignment(Qt::AlignCenter);
    auto *layoutGriglia = new QVBoxLayout(fraPronostico);
    layoutGriglia->addWidget(Griglia);
    layoutGriglia->addWidget(lblNumeri);

    cboPicchetto = new QComboBox(pagina);
    cboPicchetto->setObjectName(QStringLiteral("cboPicchetto"));
    cboNumerone = creaListaNumerone(pagina);
    cboNumerone->setObjectName(QStringLiteral("cboNumerone"));
    auto *tipi = new QWidget(pagina);
    auto *layoutTipi = new QVBoxLayout(tipi);
    layoutTipi->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < optTipoGiocata.size(); ++i) {
        optTipoGiocata[i] = new QRadioButton(tipi);
        optTipoGiocata[i]->setObjectName(QStringLiteral("optTipoGiocata%1").arg(i));
        layoutTipi->addWidget(optTipoGiocata[i]);
        // clicked comes from the user and not from setChecked, and m_guardia starts false, so a
        // derived window must switch it on before the hook can run.
        connect(optTipoGiocata[i], &QRadioButton::clicked, this, [this] {
            if (m_guardia)
                tipoGiocataCambiato();
        });
    }
    cboAbbonamenti = new QComboBox(pagina);
    cboAbbonamenti->setObjectName(QStringLiteral("cboAbbonamenti"));

    auto *picchetto = new QHBoxLayout;
    picchetto->addWidget(new QLabel(QStringLiteral("Picchetto:"), pagina));
    picchetto->addWidget(cboPicchetto, 1);
    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(fraPronostico);
    sinistra->addLayout(funzioni);
    sinistra->addLayout(picchetto);
    sinistra->addStretch();
    auto *destra = new QVBoxLayout;
    destra->addWidget(cornice(QStringLiteral("Numerone"), cboNumerone, pagina));
    destra->addWidget(cornice(QStringLiteral("Scegli il tipo di giocata:"), tipi, pagina));
    destra->addWidget(
        cornice(QStringLiteral("Abbonamenti per le prossime estrazioni:"), cboAbbonamenti, pagina));
    destra->addStretch();

    auto *layout = new QHBoxLayout(pagina);
    layout->addLayout(sinistra);
    layout->addLayout(destra);
    return pagina;
}

QHBoxLayout *TelaioStrumento::costruisciPulsanti()
{
    auto *riga = new QHBoxLayout;
    // Buttons line up in the order of the calls; the stretch added before cmdEsegui pushes that
    // one to the right edge.
    const auto pulsante = [this, riga](const char *nome, const char *testo) {
        auto *p = new QPushButton(QString::fromUtf8(testo), this);
        p->setObjectName(QString::fromLatin1(nome));
        p->setAutoDefault(false);
        riga->addWidget(p);
        return p;
    };
    cmdNuovo = pulsante("cmdNuovo", "Nuovo sistema");
    cmdCambia = pulsante("cmdCambia", "Cambia nome");
    cmdApri = pulsante("cmdApri", "Apri sistema");
    cmdEsci = pulsante("cmdEsci", "Esci");
    riga->addStretch();
    // Starts without a caption and disabled: the derived window has to give it both its text and
    // its moment of use.
    cmdEsegui = pulsante("cmdEsegui", "");
    cmdEsegui->setEnabled(false);
    connect(cmdEsci, &QPushButton::clicked, this, &QDialog::reject);
    return riga;
}

void TelaioStrumento::adattaPronostico()
{
    adattaAlloSchermo(*this, {m_areaPronostico});
}

void TelaioStrumento::setAnalisiArchivio(AnalisiArchivio analisi)
{
    m_analisi = std::move(analisi);
    cmdFunzioni[4]->setEnabled(bool(m_analisi));
}

// Entries are appended without clearing, so a second call would list each picchetto and
// subscription twice.
void TelaioStrumento::CaricaElenchi()
{
    // Entry order matters: picchetto() turns the list index back into the number, index 0 being
    // picchetto 1.
    for (int i = 1; i <= 20; ++i)
        cboPicchetto->addItem(QStringLiteral("%1 - ").arg(i) + gDati.PicchettoDescrizione(i));
    if (chkRandomize)
        chkRandomize->setChecked(true);
    for (std::size_t i = 0; i < optTipoGiocata.size(); ++i)
        optTipoGiocata[i]->setText(TestiPronostico::didascaliaTipoGiocata(double(gCostoColonna), i == 1));
    for (const QString &testo : gAbbonamentoDescrizione)
        cboAbbonamenti->addItem(testo);
}

void TelaioStrumento::MostraPronostico()
{
    Griglia->portaCursore(0, 0);
    Griglia->update();
}

void TelaioStrumento::AggiornaNumeri()
{
    lblNumeri->setText(TestiBanco::numeriInGioco(m_editor.numeriGiocati()));
}

bool TelaioStrumento::doppia() const
{
    return optTipoGiocata[1]->isChecked();
}

// The picchetto number, 1 to 20. With nothing selected Qt reports index -1, which gives 0 here.
int TelaioStrumento::picchetto() const
{
    return cboPicchetto->currentIndex() + 1;
}

// Runs the function button with index i. The cases that change the forecast leave the switch by
// break and reach the shared refresh at the end; the others return before it.
void TelaioStrumento::funzione(int i)
{
    switch (i) {
    case 0:
        m_editor.aggiungiCasuale(Casuale::globale());
        Griglia->update();
        break;
    case 1:
        // A false result leaves the window as it is, with no repaint and no pronosticoCambiato.
        if (!PronosticoDaGeneratore(this, m_editor))
            return;
        MostraPronostico();
        break;
    case 2:
    case 3:
        if (i == 2)
            m_editor.tuttiInGioco();
        else
            m_editor.tuttiFuori();
        MostraPronostico();
        Griglia->setFocus();
        break;
    default: {
        // The analysis gets a local copy, numbered from 1 like the editor, so whatever it writes
        // there leaves the forecast alone. Nothing has changed in the window, hence the return
        // without a refresh.
        std::array<int16_t, 21> stati{};
        for (int n = 1; n <= 20; ++n)
            stati[std::size_t(n)] = int16_t(m_editor.stato(n));
        m_analisi(stati, GiocataAnalisi);
        return;
    }
    }
    AggiornaNumeri();
    pronosticoCambiato();
}
