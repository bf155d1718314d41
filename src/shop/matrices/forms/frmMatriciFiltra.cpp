/*
 * Turns a FiltroMatrici into six list positions and back. The constructor fills the lists from one
 * table, and RunMe selects the present values, waits for a button and rewrites the caller's filter
 * only on acceptance. Five lists use the item's index as the value, with 0 for "any"; the sixth is
 * shifted by one, because 0 conditioned numbers is a real choice.
 */
#include "shop/matrices/forms/frmMatriciFiltra.h"

#include "engine/forms/FinestraDialogo.h"
#include "shop/matrices/ElencoMatriciUtente.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Describes one list: object name, text of the "any" item, the words around each number, and the
// first and last number, both included.
struct Lista
{
    const char *nome;
    const char *qualsiasi;
    const char *prima, *dopo;
    int da, a;
};

// Item k after the first means k; the conditioned numbers list starts from 0.
const Lista Liste[] = {
    {"cboNumeri", " Tutti i possibili numeri in gioco ", " ", " numeri in gioco ", 1, 90},
    {"cboGaranzia", " Qualsiasi garanzia di vincita ", " Garanzia ", " punti ", 1, 15},
    {"cboEstratti", " Qualsiasi quantità di numeri esatti ", " ", " numeri esatti ", 1, 20},
    {"cboTipoGiocata", " Qualsiasi tipo di giocata ", " ", " numeri in colonna ", 1, 15},
    {"cboVincite", " Qualsiasi numero di vincite garantite ", " ", " vincite garantite ", 1, 255},
    {"cboCondizionati", " Qualsiasi tipo di condizione", " ", " numeri condizionati ", 0, 20},
};

} // namespace

frmMatriciFiltra::frmMatriciFiltra(QWidget *parent) : QDialog(parent, flagsDialogo(false))
{
    setWindowTitle(QStringLiteral("Filtro Matrici"));
    auto *layout = new QVBoxLayout(this);
    for (std::size_t i = 0; i < m_liste.size(); ++i) {
        // Table and m_liste share their positions, and RunMe counts on them: reordering the table
        // means changing RunMe as well.
        const Lista &l = Liste[i];
        auto *lista = new QComboBox(this);
        lista->setObjectName(QString::fromLatin1(l.nome));
        // UTF-8 here, because one of these texts has an accented letter; the others are plain
        // ASCII.
        lista->addItem(QString::fromUtf8(l.qualsiasi));
        for (int k = l.da; k <= l.a; ++k)
            lista->addItem(QString::fromLatin1(l.prima) + QString::number(k) + QString::fromLatin1(l.dopo));
        layout->addWidget(lista);
        m_liste[i] = lista;
    }
    auto *applica = new QPushButton(QStringLiteral("Applica"), this);
    applica->setObjectName(QStringLiteral("cmdApplica"));
    applica->setDefault(true);
    auto *rimuovi = new QPushButton(QStringLiteral("Rimuovi"), this);
    rimuovi->setObjectName(QStringLiteral("cmdRimuovi"));
    rimuovi->setAutoDefault(false);
    auto *annulla = new QPushButton(QStringLiteral("Annulla"), this);
    annulla->setObjectName(QStringLiteral("cmdAnnulla"));
    annulla->setAutoDefault(false);
    connect(applica, &QPushButton::clicked, this, [this] {
        // Both buttons accept the dialog, so its result alone cannot tell them apart; this flag
        // does.
        m_rimuovi = false;
        accept();
    });
    connect(rimuovi, &QPushButton::clicked, this, [this] {
        m_rimuovi = true;
        accept();
    });
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(applica);
    pulsanti->addWidget(rimuovi);
    pulsanti->addWidget(annulla);
    layout->addLayout(pulsanti);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool frmMatriciFiltra::RunMe(FiltroMatrici &filtro)
{
    // In the order of the first five lists. The first has 91 items: a value of 90 selects the
    // last, 91 falls back to item 0.
    const std::array<uint8_t, 5> valori = {filtro.numeri, filtro.garanzia, filtro.estratti,
                                           filtro.tipoGiocata, filtro.garanziaNumero};
    // A value no list offers shows as "any".
    for (std::size_t i = 0; i < valori.size(); ++i)
        m_liste[i]->setCurrentIndex(valori[i] < m_liste[i]->count() ? valori[i] : 0);
    // Shifted past the "any" item: 0 selects item 1 and 20 selects item 21, the last.
    const int condizionati =
        filtro.condizionati == FiltroMatrici::QualsiasiCondizione ? 0 : filtro.condizionati + 1;
    m_liste[5]->setCurrentIndex(condizionati < m_liste[5]->count() ? condizionati : 0);
    if (exec() != QDialog::Accepted)
        return false;
    if (m_rimuovi) {
        filtro = FiltroMatrici{};
        return true;
    }
    // The highest index in these lists is 255, in the fifth, so no cast to uint8_t loses anything.
    filtro.numeri = uint8_t(m_liste[0]->currentIndex());
    filtro.garanzia = uint8_t(m_liste[1]->currentIndex());
    filtro.estratti = uint8_t(m_liste[2]->currentIndex());
    filtro.tipoGiocata = uint8_t(m_liste[3]->currentIndex());
    filtro.garanziaNumero = uint8_t(m_liste[4]->currentIndex());
    const int scelta = m_liste[5]->currentIndex();
    // Undoes the shift: item 1 gives 0, item 21 gives 20.
    filtro.condizionati = scelta == 0 ? FiltroMatrici::QualsiasiCondizione : uint8_t(scelta - 1);
    return true;
}
