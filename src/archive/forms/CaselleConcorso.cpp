#include "archive/forms/CaselleConcorso.h"

#include "archive/CopiaDatiSettimanali.h"
#include "archive/RecordEstrazione.h"
#include "core/Prompter.h"
#include "core/forms/DigitazioneNumero.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

QLineEdit *casellaCentrata(QWidget *parent, const QString &nome, int lunghezza)
{
    auto *c = new QLineEdit(parent);
    c->setObjectName(nome);
    c->setMaxLength(lunghezza);
    c->setAlignment(Qt::AlignCenter);
    c->setFixedWidth(QFontMetrics(c->font()).horizontalAdvance(QString(lunghezza + 2, QLatin1Char('0'))) + 8);
    return c;
}

QDateEdit *calendarioConcorso(QWidget *parent)
{
    auto *d = new QDateEdit(parent);
    d->setObjectName(QStringLiteral("calConcorso"));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

QHBoxLayout *rigaConcorso(QWidget *parent, QLineEdit *numero, const QString &testoData, QDateEdit *data,
                          const QString &testoOra, QComboBox *ora)
{
    auto *riga = new QHBoxLayout;
    riga->addWidget(new QLabel(QStringLiteral("Concorso N.:"), parent));
    riga->addWidget(numero);
    riga->addWidget(new QLabel(testoData, parent));
    riga->addWidget(data);
    riga->addWidget(new QLabel(testoOra, parent));
    riga->addWidget(ora);
    riga->addStretch();
    return riga;
}

QFrame *bandaEstrazione(QWidget *parent, std::array<QLineEdit *, 11> &caselle,
                        const QString &didascaliaNumerone)
{
    // A frame, not a label: a label sizes itself by its own text and would squeeze the boxes
    // its layout holds down to nothing.
    auto *banda = new QFrame(parent);
    banda->setObjectName(QStringLiteral("lblRuota0"));
    banda->setAutoFillBackground(true);
    QPalette colori = banda->palette();
    colori.setColor(QPalette::Window, QColor(0, 192, 0));
    colori.setColor(QPalette::WindowText, Qt::white);
    banda->setPalette(colori);
    auto *griglia = new QGridLayout(banda);
    for (std::size_t i = 0; i < caselle.size(); ++i) {
        caselle[i] = casellaCentrata(banda, QStringLiteral("txtEstrazione%1").arg(i), 2);
        DigitazioneNumero::applica(caselle[i]);
        griglia->addWidget(caselle[i], 1, int(i) + (i == 10 ? 1 : 0));
    }
    griglia->setColumnMinimumWidth(10, 12);
    griglia->addWidget(new QLabel(didascaliaNumerone, banda), 0, 11, Qt::AlignCenter);
    return banda;
}

bool numeriEstrazioneDistinti(const std::array<QLineEdit *, 11> &caselle)
{
    // A real draw never repeats a number, and every statistic counts what the data hold as ten
    // different numbers: a repeat is a typing slip, never stored. An incomplete draw is no
    // mistake and is stored as it is.
    RecordEstrazione letta;
    for (std::size_t i = 0; i < caselle.size(); ++i)
        letta.Numeri[i + 1] = uint8_t(numeroDaTesto(caselle[i]->text()));
    const int ripetuto = letta.NumeroRipetuto();
    if (ripetuto == 0)
        return true;
    Prompter::get().messaggio(QStringLiteral("Il numero %1 è ripetuto nell'estrazione: correggere i numeri "
                                             "prima di memorizzarla.")
                                  .arg(ripetuto),
                              Prompter::SoloOk, Prompter::Avviso, QStringLiteral("ATTENZIONE!"));
    // The user corrects the second of the two boxes, the one typed last.
    for (std::size_t i = 10; i-- > 0;)
        if (numeroDaTesto(caselle[i]->text()) == ripetuto) {
            caselle[i]->setFocus();
            caselle[i]->selectAll();
            break;
        }
    return false;
}
