/*
 * Lays out the general page and binds its controls to the options model. The text boxes made by
 * casella and the folder pickers copy each change into the model string they were given, and the
 * port list and price buttons store the user's choice as a number from 1. mostra goes the other
 * way, filling the controls from the model and only then putting the typing limits on the boxes.
 * The captions of the price buttons follow the cost, decimals and symbol boxes through
 * AggiornaPrezzi.
 */
#include "options/forms/SchedaGenerale.h"

#include "engine/forms/UpDown.h"
#include "options/RegoleOpzioni.h"
#include "options/forms/LimiteDigitazione.h"
#include "options/forms/SelettoreCartella.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QGroupBox *cornice(const char *nome, const QString &titolo, QWidget *parent)
{
    auto *c = new QGroupBox(titolo, parent);
    c->setObjectName(QLatin1String(nome));
    return c;
}

} // namespace

SchedaGenerale::SchedaGenerale(ModelloOpzioni &modello, QWidget *parent) : QWidget(parent), m_modello(modello)
{
    auto *terminale = cornice("Frame11", QStringLiteral("Impostazione terminale Calvesa"), this);
    m_porta = new QComboBox(terminale);
    m_porta->setObjectName(QStringLiteral("cboPortaCalvesa"));
    m_porta->addItems(
        {QStringLiteral("COM 1"), QStringLiteral("COM 2"), QStringLiteral("COM 3"), QStringLiteral("COM 4")});
    (new QVBoxLayout(terminale))->addWidget(m_porta);
    // The port is stored from 1 while rows count from 0: picking "COM 3", row 2, stores 3.
    // activated comes from the user's choice only, so the setCurrentIndex in mostra writes nothing
    // back.
    connect(m_porta, &QComboBox::activated, this, [this](int riga) { m_modello.porta = riga + 1; });

    auto *matrici = cornice("Frame4", QStringLiteral("Matrici:"), this);
    m_matrici = casella(QStringLiteral("txtMatriciMinimoNonFisse"), 1, m_modello.matriciMinimo);
    auto *formMatrici = new QFormLayout(matrici);
    formMatrici->addRow(QStringLiteral("Numeri minimi non fissi:"), m_matrici);

    // The two columns are about as tall, so that the page fits a small screen.
    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(costruisciPrezzi());
    sinistra->addWidget(matrici);
    sinistra->addStretch();
    auto *destra = new QVBoxLayout;
    destra->addWidget(terminale);
    destra->addWidget(costruisciDati());
    destra->addStretch();
    auto *alto = new QHBoxLayout;
    alto->addLayout(sinistra, 1);
    alto->addLayout(destra, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(alto);
    layout->addWidget(costruisciPercorsi());
}

// Makes a box whose text is copied into valore at each change; valore is captured by reference and
// must live as long as the page. A limit above 0 is only noted in m_limiti, for mostra to apply
// later, and 0 means no limit. The box starts as a child of the page and moves into its group when
// a layout there takes it.
QLineEdit *SchedaGenerale::casella(const QString &nome, int limite, QString &valore)
{
    auto *c = new QLineEdit(this);
    c->setObjectName(nome);
    if (limite > 0)
        m_limiti.emplace_back(c, limite);
    connect(c, &QLineEdit::textChanged, this, [&valore](const QString &testo) { valore = testo; });
    return c;
}

QWidget *SchedaGenerale::costruisciPrezzi()
{
    auto *prezzi = cornice("fraPrezzi", QStringLiteral("Prezzi:"), this);
    m_costo = casella(QStringLiteral("txtCostoColonna"), 5, m_modello.costo);
    m_tipoGiocata[0] = new QRadioButton(prezzi);
    m_tipoGiocata[0]->setObjectName(QStringLiteral("optTipoGiocata0"));
    m_tipoGiocata[1] = new QRadioButton(prezzi);
    m_tipoGiocata[1]->setObjectName(QStringLiteral("optTipoGiocata1"));
    auto *gruppo = new QButtonGroup(this);
    gruppo->addButton(m_tipoGiocata[0], 0);
    gruppo->addButton(m_tipoGiocata[1], 1);
    // The ids 0 and 1 match the indices of m_tipoGiocata and are stored as 1 and 2. idClicked
    // reports the user's clicks, not the setChecked in mostra.
    connect(gruppo, &QButtonGroup::idClicked, this, [this](int k) { m_modello.tipoGiocata = k + 1; });

    auto *valuta = cornice("fraValuta", QStringLiteral("Valuta:"), prezzi);
    m_valuta = casella(QStringLiteral("txtValutaDesc"), 10, m_modello.valuta);
    m_simbolo = casella(QStringLiteral("txtValutaDescAbb"), 1, m_modello.simbolo);
    m_decimali = casella(QStringLiteral("txtValutaDecimali"), 1, m_modello.decimali);
    auto *frecce = new UpDown(m_decimali, 0, 5, valuta);
    frecce->setObjectName(QStringLiteral("UpDown1"));
    auto *righeDecimali = new QHBoxLayout;
    righeDecimali->addWidget(m_decimali);
    righeDecimali->addWidget(frecce);
    righeDecimali->addStretch();
    auto *formValuta = new QFormLayout(valuta);
    formValuta->addRow(QStringLiteral("Decrizione:"), m_valuta);
    formValuta->addRow(QStringLiteral("Simbolo:"), m_simbolo);
    formValuta->addRow(QStringLiteral("Decimali:"), righeDecimali);

    auto *griglia = new QGridLayout(prezzi);
    auto *etichettaCosto = new QLabel(QStringLiteral("Costo Colonna:"), prezzi);
    etichettaCosto->setBuddy(m_costo);
    griglia->addWidget(etichettaCosto, 0, 0);
    griglia->addWidget(m_costo, 0, 1);
    griglia->addWidget(new QLabel(QStringLiteral("Default Costo:"), prezzi), 1, 0);
    griglia->addWidget(m_tipoGiocata[0], 1, 1);
    griglia->addWidget(m_tipoGiocata[1], 2, 1);
    griglia->addWidget(valuta, 0, 2, 3, 1);

    // The box with the currency's name is left out because the captions use its symbol only.
    for (QLineEdit *c : {m_costo, m_decimali, m_simbolo})
        connect(c, &QLineEdit::textChanged, this, &SchedaGenerale::AggiornaPrezzi);
    return prezzi;
}

QWidget *SchedaGenerale::costruisciDati()
{
    auto *dati = cornice("fraDati", QStringLiteral("Dati personali:"), this);
    auto *layout = new QVBoxLayout(dati);
    // The three lines use elements 1 to 3 on both sides, so element 0 of m_dati stays null and
    // must not be used.
    for (size_t i = 1; i <= 3; ++i) {
        m_dati[i] = casella(QStringLiteral("txtDatiPersonali%1").arg(i), 0, m_modello.datiPersonali[i]);
        layout->addWidget(m_dati[i]);
    }
    m_abbreviati = casella(QStringLiteral("txtDatiAbbreviati"), 12, m_modello.datiAbbreviati);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Dati personali abbreviati:"), m_abbreviati);
    layout->addLayout(form);
    return dati;
}

QWidget *SchedaGenerale::costruisciPercorsi()
{
    auto *percorsi = cornice("fraPercorsi", QStringLiteral("Percorsi:"), this);
    auto *layout = new QFormLayout(percorsi);
    // Entry k is tied to element k of the model's folders, so changing the order here would show
    // and store folders under the wrong caption. The loop runs over m_percorsi, which means this
    // list needs an entry for each of its five elements.
    const std::tuple<const char *, const char *, bool> voci[] = {
        {"mkzPathDefault", "Percorso sistemi:", true}, {"mkzPathDefaultColonne", "Percorso colonne:", true},
        {"mkzConsole", "Percorso comune:", false},     {"mkzArchivi", "Percorso archivi:", true},
        {"mkzMatrici", "Percorso matrici:", true},
    };
    for (size_t k = 0; k < m_percorsi.size(); ++k) {
        const auto &[nome, didascalia, separatore] = voci[k];
        m_percorsi[k] = new SelettoreCartella(separatore, percorsi);
        m_percorsi[k]->setObjectName(QLatin1String(nome));
        QString &valore = m_modello.percorsi[k];
        connect(m_percorsi[k], &SelettoreCartella::percorsoCambiato, this,
                [&valore](const QString &p) { valore = p; });
        layout->addRow(QString::fromUtf8(didascalia), m_percorsi[k]);
    }
    return percorsi;
}

void SchedaGenerale::mostra()
{
    for (size_t i = 1; i <= 3; ++i)
        m_dati[i]->setText(m_modello.datiPersonali[i]);
    m_abbreviati->setText(m_modello.datiAbbreviati);
    m_costo->setText(m_modello.costo);
    m_valuta->setText(m_modello.valuta);
    m_simbolo->setText(m_modello.simbolo);
    m_decimali->setText(m_modello.decimali);
    // Called here as well as from the boxes, because setText raises no textChanged when the text
    // stays the same: with all three stored texts empty, the buttons would otherwise be left
    // without captions.
    AggiornaPrezzi();
    // Only 2 selects the second button. Another value shows the first one, and the model keeps it
    // until the user clicks.
    m_tipoGiocata[m_modello.tipoGiocata == 2 ? 1 : 0]->setChecked(true);
    for (size_t k = 0; k < m_percorsi.size(); ++k)
        m_percorsi[k]->setPercorso(m_modello.percorsi[k]);
    m_matrici->setText(m_modello.matriciMinimo);
    // Port 1 is row 0; a stored 0 gives -1, which leaves nothing selected.
    m_porta->setCurrentIndex(m_modello.porta - 1);
    // Comes last because a validator takes the text its box shows as the starting length, so that
    // a stored text beyond the limit can still be edited in place.
    for (const auto &[casella, limite] : m_limiti)
        LimiteDigitazione::applica(casella, limite);
}

// Works from the text in the boxes, not from the model. With a cost of 0.5, 2 decimals and the
// symbol €, an Italian locale gives "0,50 €" and "1,00 €".
void SchedaGenerale::AggiornaPrezzi()
{
    const auto [singola, doppia] = didascaliePrezzi(m_costo->text(), m_decimali->text(), m_simbolo->text());
    m_tipoGiocata[0]->setText(singola);
    m_tipoGiocata[1]->setText(doppia);
}
