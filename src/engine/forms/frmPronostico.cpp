#include "engine/forms/frmPronostico.h"

#include "engine/forms/FinestraDialogo.h"
#include "engine/forms/GrigliaPronostico.h"
#include "engine/forms/IconaTesto.h"
#include "engine/forms/ListaNumerone.h"
#include "engine/forms/frmGeneratorePro.h"
#include "engine/setup/TestiPronostico.h"

#include "core/Casuale.h"
#include "core/Tabelle.h"
#include "core/forms/SpazioSchermo.h"
#include "core/forms/TitoliRiservati.h"
#include "model/clsSistema.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmPronostico::frmPronostico(QWidget *parent) : QDialog(parent, flagsDialogo(false))
{
    setWindowTitle(QStringLiteral("Pronostico"));

    m_abbonamenti = new QComboBox(this);
    m_abbonamenti->setObjectName(QStringLiteral("cboAbbonamenti"));
    m_giocata = new QComboBox(this);
    m_giocata->setObjectName(QStringLiteral("cboGiocata"));
    connect(m_giocata, &QComboBox::currentIndexChanged, this, &frmPronostico::aggiornaConteggi);

    auto *tipi = new QWidget(this);
    auto *layoutTipi = new QVBoxLayout(tipi);
    layoutTipi->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        m_tipoGiocata[i] = new QRadioButton(tipi);
        m_tipoGiocata[i]->setObjectName(QStringLiteral("optTipoGiocata%1").arg(i));
        layoutTipi->addWidget(m_tipoGiocata[i]);
    }

    // The lists under their captions, with no frame around them, and the functions on a row of their
    // own: framed, they made the window wider than the smallest screen at a desktop's text scale.
    auto *destra = new QVBoxLayout;
    sottoDidascalia(destra, QStringLiteral("Abbonamenti per le prossime estrazioni:"), m_abbonamenti);
    sottoDidascalia(destra, QStringLiteral("Sviluppo:"), m_giocata);
    destra->addWidget(costruisciFunzioni());
    destra->addStretch();

    auto *corpo = new QHBoxLayout;
    corpo->addWidget(costruisciPronostico());
    corpo->addLayout(destra);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(corpo);
    // The play types' long captions take the window's whole width, under the forecast: beside it
    // they made the window wider than a small screen at a large type.
    layout->addWidget(cornice(QStringLiteral("Scegli il tipo di giocata:"), tipi, this));
    layout->addLayout(pulsantiOkAnnulla(this, QStringLiteral("&OK"), false));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (eccessoSulloSchermo(*this).width() > 0)
        numeroneADestra(destra);
}

void frmPronostico::numeroneADestra(QVBoxLayout *destra)
{
    // The Numerone's list and the subscriptions' caption are the widest parts of the two columns:
    // where the screen has no room for both side by side, the list stands under the commands.
    auto *sinistra = static_cast<QVBoxLayout *>(m_cornicePronostico->layout());
    sinistra->removeWidget(m_numerone);
    sinistra->addStretch();
    destra->insertWidget(destra->count() - 1, m_numerone);
    // Tab still leads from the numbers to their Numerone.
    setTabOrder(m_griglia, m_numerone);
    rimisura(m_cornicePronostico);
}

QGroupBox *frmPronostico::costruisciPronostico()
{
    m_cornicePronostico = new QGroupBox(this);
    m_cornicePronostico->setObjectName(QStringLiteral("fraPronostico"));
    m_griglia = new GrigliaPronostico(m_impostazioni.editor, m_cornicePronostico);
    connect(m_griglia, &GrigliaPronostico::statiCambiati, this, &frmPronostico::aggiornaConteggi);
    m_numerone = creaListaNumerone(m_cornicePronostico);
    auto *layout = new QVBoxLayout(m_cornicePronostico);
    layout->addWidget(m_griglia);
    layout->addWidget(m_numerone);
    return m_cornicePronostico;
}

QWidget *frmPronostico::costruisciFunzioni()
{
    auto *c = new QWidget(this);
    auto *layout = new QHBoxLayout(c);
    layout->setContentsMargins(0, 0, 0, 0);
    const struct
    {
        const char *segno;
        QColor colore;
        const char *descrizione;
    } funzioni[] = {
        {"+1", QColor(0x2E, 0x8B, 0x57), "Aggiungi un numero casuale"},
        {"?", QColor(0x6A, 0x5A, 0xCD), "Pronostico casuale da picchetto"},
        {"20", QColor(0x00, 0xA0, 0x00), "Tutti i numeri in gioco"},
        {"0", QColor(0x80, 0x80, 0x80), "Nessun numero in gioco"},
        {"%", QColor(0xCD, 0x85, 0x3F), "Analisi archivio del pronostico"},
    };
    for (int i = 0; i < 5; ++i) {
        m_funzioni[i] = new QPushButton(c);
        m_funzioni[i]->setObjectName(QStringLiteral("cmdFunzioni%1").arg(i));
        m_funzioni[i]->setIcon(iconaTesto(QString::fromLatin1(funzioni[i].segno), funzioni[i].colore));
        m_funzioni[i]->setIconSize(QSize(28, 20));
        m_funzioni[i]->setToolTip(QString::fromLatin1(funzioni[i].descrizione));
        m_funzioni[i]->setAutoDefault(false);
        layout->addWidget(m_funzioni[i]);
    }
    EditorPronostico &editor = m_impostazioni.editor;
    connect(m_funzioni[0], &QPushButton::clicked, this, [this, &editor] {
        editor.aggiungiCasuale(Casuale::globale());
        mostraStati();
    });
    connect(m_funzioni[1], &QPushButton::clicked, this, &frmPronostico::pronosticoDaPicchetto);
    connect(m_funzioni[2], &QPushButton::clicked, this, [this, &editor] {
        editor.tuttiInGioco();
        mostraStati();
        m_griglia->setFocus();
    });
    connect(m_funzioni[3], &QPushButton::clicked, this, [this, &editor] {
        editor.tuttiFuori();
        mostraStati();
        m_griglia->setFocus();
    });
    connect(m_funzioni[4], &QPushButton::clicked, this, &frmPronostico::apriAnalisiArchivio);
    m_funzioni[4]->setEnabled(false);
    return c;
}

void frmPronostico::setAnalisiArchivio(AnalisiArchivio analisi)
{
    m_analisi = std::move(analisi);
    m_funzioni[4]->setEnabled(bool(m_analisi));
}

void frmPronostico::mostraStati()
{
    m_griglia->update();
    aggiornaConteggi();
}

void frmPronostico::aggiornaConteggi()
{
    const EditorPronostico &editor = m_impostazioni.editor;
    m_cornicePronostico->setTitle(TestiPronostico::rigaConteggi(editor.numeriGiocati(), editor.numeriFissi(),
                                                                m_giocata->currentIndex() + 10));
}

void frmPronostico::pronosticoDaPicchetto()
{
    int quanti = 0;
    int picchetto = 0;
    frmGeneratorePro generatore(this);
    if (!generatore.RunMe(quanti, picchetto, *m_sistema))
        return;
    std::array<int, 20> pesi{};
    for (int n = 1; n <= 20; ++n)
        pesi[size_t(n - 1)] = m_sistema->DatiPicchettoValore(picchetto, n);
    m_impostazioni.editor.pronosticoPesato(pesi, quanti, Casuale::globale());
    mostraStati();
}

void frmPronostico::apriAnalisiArchivio()
{
    std::array<int16_t, 21> stati{};
    for (int n = 1; n <= 20; ++n)
        stati[size_t(n)] = int16_t(m_impostazioni.editor.stato(n));
    m_analisi(stati, int16_t(m_giocata->currentIndex() + 10 - 1));
}

void frmPronostico::RunMe(clsSistema &sistema)
{
    m_sistema = &sistema;
    m_impostazioni = ImpostazioniPronostico::daSistema(sistema);

    m_tipoGiocata[0]->setText(TestiPronostico::didascaliaTipoGiocata(sistema.CostoColonna(), false));
    m_tipoGiocata[1]->setText(TestiPronostico::didascaliaTipoGiocata(sistema.CostoColonna(), true));
    m_tipoGiocata[m_impostazioni.doppia ? 1 : 0]->setChecked(true);
    m_abbonamenti->clear();
    for (const QString &descrizione : gAbbonamentoDescrizione)
        m_abbonamenti->addItem(descrizione);
    m_abbonamenti->setCurrentIndex(m_impostazioni.abbonamento);
    m_numerone->setCurrentIndex(m_impostazioni.numerone);
    {
        const QSignalBlocker fermo(m_giocata);
        m_giocata->clear();
        m_giocata->addItems(TestiPronostico::vociGiocata());
        m_giocata->setCurrentIndex(m_impostazioni.giocata);
    }
    m_impostazioni.editor.spostaCursore(0, 0);
    mostraStati();
    m_griglia->setFocus();
    // The window takes before it is shown the size of all it can show: the counts line grows with
    // the numbers in play and the fixed ones, and the captions and lists just filled sit in boxes
    // whose layouts would tell the window only once it is on the screen. It does not grow there.
    ensurePolished();
    // The numbers per column of the list are 10 and up.
    riservaTitoli(*m_cornicePronostico,
                  TestiPronostico::righeConteggiPossibili(10, 10 + int(m_giocata->count()) - 1));
    rimisuraFinestra(*this);

    if (exec() == QDialog::Accepted) {
        m_impostazioni.giocata = m_giocata->currentIndex();
        m_impostazioni.doppia = m_tipoGiocata[1]->isChecked();
        m_impostazioni.abbonamento = m_abbonamenti->currentIndex();
        m_impostazioni.numerone = m_numerone->currentIndex();
        m_impostazioni.scriviIn(sistema);
    }
    m_sistema = nullptr;
}
