/*
 * Builds a two-tab panel that supplies a draw, either from eleven edit boxes or from the archive
 * navigator m_archivio. prepara() fills both tabs and must run before the panel is read; from then
 * on the arrows go through sposta(), which redraws the archive labels or shuts the archive tab.
 * estrazione() reads whichever tab is selected, while testi() and conservaEstrazione() work on the
 * typed boxes whatever the tab. The event filter on the boxes handles focus and Enter.
 */
#include "checking/forms/PannelloEstrazione.h"

#include "archive/LettoreArchivio.h"
#include "checking/EstrazioneDigitata.h"
#include "checking/TestiSpoglio.h"
#include "conditions/StrisciaPronostico.h"
#include "core/forms/DigitazioneNumero.h"
#include "core/forms/Twips.h"
#include "model/clsDati.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Both the index of the Numerone's box and the count of the ordinary boxes before it, which have
// indexes 0 to 9.
constexpr int CasellaNumerone = 10;
// These measures are in twips, 1440 to the inch, and pass through pixelDaTwips before use: 375
// twips are 25 pixels at 96 dpi.
constexpr int larghezzaCasella = 375;
constexpr int spazioCaselle = 45;
constexpr int spazioNumerone = 285;

QLabel *etichetta(const QString &nome, const QString &testo, QWidget *parent)
{
    auto *l = new QLabel(testo, parent);
    l->setObjectName(nome);
    return l;
}

// A caption label and its value label on one row of the prizes' frame.
QLabel *rigaPremio(QGridLayout *griglia, int riga, const QString &nome, const QString &testo,
                   const QString &nomeValore)
{
    // The labels become children of the widget that owns the grid, so the grid must already be set
    // on its frame when this is called.
    QWidget *cornice = griglia->parentWidget();
    griglia->addWidget(etichetta(nome, testo, cornice), riga, 0);
    QLabel *valore = etichetta(nomeValore, QString(), cornice);
    valore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    griglia->addWidget(valore, riga, 1);
    return valore;
}

} // namespace

PannelloEstrazione::PannelloEstrazione(bool conPronostico, QWidget *parent)
    : QWidget(parent), m_schede(new QTabWidget(this)), m_archivio(percorsoArchivioEstrazioni())
{
    m_schede->setObjectName(QStringLiteral("SSTabEstrazioni"));
    // The order of the tabs matters: daArchivio(), prepara() and disabilitaArchivio() count on the
    // typed tab being 0 and the archive tab 1.
    m_schede->addTab(creaDigitata(conPronostico), QStringLiteral("Digita i numeri"));
    m_schede->addTab(creaArchivio(), QStringLiteral("Numeri da archivio"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_schede);
}

QWidget *PannelloEstrazione::creaDigitata(bool conPronostico)
{
    auto *scheda = new QWidget(m_schede);
    auto *layout = new QVBoxLayout(scheda);
    auto *fraEstrazione = new QGroupBox(QStringLiteral("Estrazione:"), scheda);
    fraEstrazione->setObjectName(QStringLiteral("fraEstrazione"));
    auto *griglia = new QGridLayout(fraEstrazione);
    griglia->setHorizontalSpacing(pixelDaTwips(spazioCaselle, this));

    QLabel *ruota = etichetta(QStringLiteral("lblRuota0"), QString(), fraEstrazione);
    // A label does not fill its background by default; without this the green Window colour would
    // not show.
    ruota->setAutoFillBackground(true);
    QPalette colori = ruota->palette();
    colori.setColor(QPalette::Window, QColor(0, 192, 0));
    colori.setColor(QPalette::WindowText, Qt::white);
    ruota->setPalette(colori);
    ruota->setFixedHeight(pixelDaTwips(120, this));
    // Spans the 12 columns of the grid: 0 to 9 for the numbers, 10 left empty as the gap, 11 for
    // the Numerone.
    griglia->addWidget(ruota, 0, 0, 1, CasellaNumerone + 2);
    griglia->addWidget(etichetta(QStringLiteral("Label3"), QStringLiteral("numerone"), fraEstrazione), 1,
                       CasellaNumerone + 1, Qt::AlignCenter);
    // A wider gap before the Numerone's box.
    griglia->setColumnMinimumWidth(CasellaNumerone, pixelDaTwips(spazioNumerone - spazioCaselle, this));
    for (int i = 0; i <= CasellaNumerone; ++i) {
        auto *casella = new QLineEdit(fraEstrazione);
        casella->setObjectName(QStringLiteral("txtEstrazione%1").arg(i));
        casella->setFixedWidth(pixelDaTwips(larghezzaCasella, this));
        casella->setAlignment(Qt::AlignCenter);
        DigitazioneNumero::applica(casella);
        // Sends the box's events through eventFilter(), which finds the box by its place in
        // m_caselle; that place must therefore follow the order of entry.
        casella->installEventFilter(this);
        // Boxes 0 to 9 sit in the column of their index; box 10 skips the gap and goes to column
        // 11.
        griglia->addWidget(casella, 2, i < CasellaNumerone ? i : CasellaNumerone + 1);
        m_caselle[std::size_t(i)] = casella;
    }
    layout->addWidget(fraEstrazione);
    if (conPronostico) {
        // Created only on request, so m_pronostico stays null otherwise and mostraPronostico()
        // checks for it.
        m_pronostico = new StrisciaPronostico(scheda);
        layout->addWidget(m_pronostico, 0, Qt::AlignLeft);
    }
    layout->addStretch();
    return scheda;
}

QWidget *PannelloEstrazione::creaArchivio()
{
    auto *scheda = new QWidget(m_schede);
    auto *layout = new QGridLayout(scheda);

    auto *frame2 = new QGroupBox(scheda);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto *navigazione = new QGridLayout(frame2);
    // The position of each arrow is cast to NavigazioneArchivio::Freccia below, so this order must
    // match the values of that enumeration.
    const QString frecce[] = {QStringLiteral("<<"), QStringLiteral("<"), QStringLiteral(">"),
                              QStringLiteral(">>")};
    for (int i = 0; i < 4; ++i) {
        auto *freccia = new QPushButton(frecce[i], frame2);
        freccia->setObjectName(QStringLiteral("cmdFreccia%1").arg(i));
        // Keeps an arrow that has the focus from becoming the dialog's default button and taking
        // Enter.
        freccia->setAutoDefault(false);
        connect(freccia, &QPushButton::clicked, this, [this, i] { sposta(NavigazioneArchivio::Freccia(i)); });
        navigazione->addWidget(freccia, 0, i);
    }
    navigazione->addWidget(etichetta(QStringLiteral("Label1"), QStringLiteral("Numero estrazione:"), frame2),
                           1, 0, 1, 2);
    m_conc = etichetta(QStringLiteral("lblConc"), QStringLiteral("000"), frame2);
    navigazione->addWidget(m_conc, 1, 2, 1, 2);
    m_data = etichetta(QStringLiteral("lblData"), QString(), frame2);
    navigazione->addWidget(m_data, 2, 0, 1, 4);
    layout->addWidget(frame2, 0, 0);

    auto *frame3 = new QGroupBox(scheda);
    frame3->setObjectName(QStringLiteral("Frame3"));
    auto *premi = new QGridLayout(frame3);
    const QString descrizioni[] = {QStringLiteral("10+ / 0+ Realizzati :"),
                                   QStringLiteral("Vincita Cat. 10/0 :"),
                                   QStringLiteral("Vincita Cat. 9/1 :"), QStringLiteral("Vincita Cat. 8/2 :"),
                                   QStringLiteral("Vincita Cat. 7/3 :")};
    // Entries 0 to 4 of m_val fill rows 0 to 4, and MostraEstrazione() relies on the same order as
    // these captions.
    for (int i = 0; i < 5; ++i)
        m_val[std::size_t(i)] = rigaPremio(premi, i, QStringLiteral("lblDesc%1").arg(i), descrizioni[i],
                                           QStringLiteral("lblVal%1").arg(i));
    const QString piu[] = {QStringLiteral("Vincita Cat. 9+/1+ :"), QStringLiteral("Vincita Cat. 8+/2+ :"),
                           QStringLiteral("Vincita Cat. 7+/3+ :")};
    // These fill rows 5 to 7, but their object names count from 2: the first pair is lblDescPiu2
    // and lblValPiu2.
    for (int i = 0; i < 3; ++i)
        m_valPiu[std::size_t(i)] = rigaPremio(premi, 5 + i, QStringLiteral("lblDescPiu%1").arg(i + 2), piu[i],
                                              QStringLiteral("lblValPiu%1").arg(i + 2));
    // Entry 5 of m_val stands in row 8, below the three rows of m_valPiu, so index and row differ
    // here.
    m_val[5] = rigaPremio(premi, 8, QStringLiteral("lblDesc5"), QStringLiteral("Montepremi :"),
                          QStringLiteral("lblVal5"));
    layout->addWidget(frame3, 0, 1, 2, 1);

    auto *frame4 = new QGroupBox(QStringLiteral("Estrazione:"), scheda);
    frame4->setObjectName(QStringLiteral("Frame4"));
    auto *estrazione = new QGridLayout(frame4);
    m_estratti = etichetta(QStringLiteral("lblArchEstratti"), QString(), frame4);
    QFont grassetto = m_estratti->font();
    grassetto.setBold(true);
    m_estratti->setFont(grassetto);
    estrazione->addWidget(m_estratti, 0, 0, 1, 2);
    estrazione->addWidget(etichetta(QStringLiteral("Label2"), QStringLiteral("Numerone:  "), frame4), 1, 0);
    m_numerone = etichetta(QStringLiteral("lblNumerone"), QString(), frame4);
    m_numerone->setFont(grassetto);
    estrazione->addWidget(m_numerone, 1, 1);
    layout->addWidget(frame4, 1, 0);
    return scheda;
}

void PannelloEstrazione::prepara(bool caricaArchivio)
{
    const QStringList testi = TestiUltimaEstrazione(gDati);
    // value() gives an empty string past the end of the list, so a shorter list leaves the
    // remaining boxes blank.
    for (int i = 0; i <= CasellaNumerone; ++i)
        m_caselle[std::size_t(i)]->setText(testi.value(i));
    m_schede->setCurrentIndex(0);
    // The archive is not read at all when caricaArchivio is false; that case and a failed load end
    // the same way, with the archive tab disabled.
    if (caricaArchivio && m_archivio.CaricaUltimaEstrazione())
        MostraEstrazione();
    else
        disabilitaArchivio();
}

void PannelloEstrazione::mostraPronostico(const std::array<int, 21> &pronostico)
{
    if (m_pronostico)
        m_pronostico->mostra(pronostico);
}

bool PannelloEstrazione::daArchivio() const
{
    return m_schede->currentIndex() == 1;
}

QStringList PannelloEstrazione::testi() const
{
    // The ten numbers in order, then the Numerone last. Empty boxes keep their place as empty
    // strings, so the list has eleven entries.
    QStringList t;
    for (const QLineEdit *casella : m_caselle)
        t.append(casella->text());
    return t;
}

EstrazioneLetta PannelloEstrazione::estrazione(bool conNumerone) const
{
    // The archive's draw is taken as it stands, and conNumerone has no effect on it; the flag
    // matters only for the typed boxes.
    if (daArchivio())
        return {EstrazioneDaArchivio(m_archivio.Estrazione()), {}};
    return LeggiEstrazioneDigitata(testi(), conNumerone);
}

void PannelloEstrazione::conservaEstrazione() const
{
    // The typed texts go into gDati first, so that the save that follows includes them. The method
    // is const for the panel only: it changes the global weekly data.
    ConservaEstrazioneDigitata(testi(), gDati);
    SalvaDatiSettimanali();
}

void PannelloEstrazione::sposta(NavigazioneArchivio::Freccia freccia)
{
    // A move that fails is treated like a missing archive: the panel returns to the typed tab and
    // the other one is disabled.
    if (m_archivio.sposta(freccia))
        MostraEstrazione();
    else
        disabilitaArchivio();
}

void PannelloEstrazione::MostraEstrazione()
{
    const TestiEstrazioneArchivio t = DescriviEstrazione(m_archivio.Estrazione());
    m_data->setText(t.data);
    m_conc->setText(t.numero);
    m_val[0]->setText(t.realizzati);
    // Entry 0 of m_val is already taken by the count of winners, hence the shift by one:
    // vincite[2] goes to m_val[3], the row captioned "Vincita Cat. 8/2 :".
    for (std::size_t i = 0; i < 4; ++i)
        m_val[i + 1]->setText(t.vincite[i]);
    for (std::size_t i = 0; i < 3; ++i)
        m_valPiu[i]->setText(t.vincitePiu[i]);
    m_val[5]->setText(t.montepremi);
    m_estratti->setText(t.estratti);
    m_numerone->setText(t.numerone);
}

void PannelloEstrazione::disabilitaArchivio()
{
    // The typed tab is selected first, so that the page being disabled is not the current one.
    // Nothing in this class enables it again.
    m_schede->setCurrentIndex(0);
    m_schede->setTabEnabled(1, false);
}

bool PannelloEstrazione::eventFilter(QObject *oggetto, QEvent *evento)
{
    const auto trovata = std::find(m_caselle.begin(), m_caselle.end(), oggetto);
    if (trovata == m_caselle.end())
        return QWidget::eventFilter(oggetto, evento);
    QLineEdit *casella = *trovata;
    // The box is the timer's context object, so the call is dropped if the box is destroyed in the
    // meantime. Returning false lets the box handle the focus as usual.
    if (evento->type() == QEvent::FocusIn) {
        // After the click that gave the focus has placed the cursor.
        QTimer::singleShot(0, casella, &QLineEdit::selectAll);
        return false;
    }
    if (evento->type() != QEvent::KeyPress)
        return false;
    // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter; both move on.
    const int tasto = static_cast<QKeyEvent *>(evento)->key();
    if (tasto != Qt::Key_Return && tasto != Qt::Key_Enter)
        return false;
    const auto indice = std::size_t(trovata - m_caselle.begin());
    // From box 3 the focus goes to box 4, from box 9 to the Numerone, and from the Numerone to the
    // start button if one was set.
    if (indice < CasellaNumerone)
        m_caselle[indice + 1]->setFocus(Qt::TabFocusReason);
    else if (m_avvio)
        m_avvio->setFocus(Qt::TabFocusReason);
    // The key is consumed even when there is no button to move to, so Enter in a box does not
    // press the window's default button.
    return true;
}
