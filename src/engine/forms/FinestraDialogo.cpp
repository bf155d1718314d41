#include "engine/forms/FinestraDialogo.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

Qt::WindowFlags flagsDialogo(bool conChiusura)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (conChiusura)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

QPushButton *pulsanteComando(QWidget *parent, const QString &nome, const QString &testo)
{
    auto *p = new QPushButton(testo, parent);
    p->setObjectName(nome);
    p->setAutoDefault(false);
    return p;
}

QHBoxLayout *pulsantiOkAnnulla(QDialog *dialogo, const QString &testoOk, bool okPredefinito)
{
    auto *ok = pulsanteComando(dialogo, QStringLiteral("cmdOK"), testoOk);
    ok->setDefault(okPredefinito);
    QObject::connect(ok, &QPushButton::clicked, dialogo, &QDialog::accept);
    auto *annulla = pulsanteComando(dialogo, QStringLiteral("cmdAnnulla"), QStringLiteral("Annulla"));
    QObject::connect(annulla, &QPushButton::clicked, dialogo, &QDialog::reject);

    auto *riga = new QHBoxLayout;
    riga->addStretch();
    riga->addWidget(ok);
    riga->addWidget(annulla);
    return riga;
}

QIcon iconaTesto(const QString &segno, const QColor &colore)
{
    QPixmap immagine(28, 20);
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setBrush(colore);
    pittore.setPen(colore.darker(150));
    pittore.drawRoundedRect(QRectF(0.5, 0.5, 27, 19), 4, 4);
    QFont carattere = pittore.font();
    carattere.setBold(true);
    carattere.setPixelSize(11);
    pittore.setFont(carattere);
    pittore.setPen(Qt::white);
    pittore.drawText(immagine.rect(), Qt::AlignCenter, segno);
    return QIcon(immagine);
}
