/*
 * Builds the common frame of the update windows, converting twips to pixels for the window itself.
 * It leaves both buttons unconnected, so each derived window gives them their effect.
 */
#include "update/forms/FinestraAggiornamento.h"

#include "core/forms/Twips.h"

#include <QPushButton>
#include <QSvgWidget>

FinestraAggiornamento::FinestraAggiornamento(const QString &testoConferma, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Ombracolino Update"));
    setFixedSize(pixelDaTwips(7410, this), pixelDaTwips(5745, this));
    auto *banner = new QSvgWidget(QStringLiteral(":/update/banner.svg"), this);
    // The banner is 90 twips wider than the 7410 of the window, so its right end is clipped.
    posiziona(banner, 0, 0, 7500, 900);
    m_annulla = new QPushButton(QStringLiteral("Annulla"), this);
    // Keeps Enter on the confirming button even while this one has the focus.
    m_annulla->setAutoDefault(false);
    posiziona(m_annulla, 150, 5220, 1095, 375);
    m_conferma = new QPushButton(testoConferma, this);
    m_conferma->setDefault(true);
    posiziona(m_conferma, 6135, 5220, 1095, 375);
}

void FinestraAggiornamento::posiziona(QWidget *figlio, int x, int y, int larghezza, int altezza) const
{
    figlio->setGeometry(pixelDaTwips(x, this), pixelDaTwips(y, this), pixelDaTwips(larghezza, this),
                        pixelDaTwips(altezza, this));
}
