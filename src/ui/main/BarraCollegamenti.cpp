#include "ui/main/BarraCollegamenti.h"

BarraCollegamenti::BarraCollegamenti(const QString &nome, QWidget *parent) : QToolBox(parent)
{
    setObjectName(nome);
}

void BarraCollegamenti::aggiungiGruppo(const QString &chiave, const QString &testo, const QString &nome,
                                       QWidget *pannello)
{
    pannello->setProperty("chiaveGruppo", chiave);
    pannello->setProperty("nomeGruppo", nome);
    addItem(pannello, testo);
}

void BarraCollegamenti::apriGruppo(const QString &chiave)
{
    for (int i = 0; i < count(); ++i) {
        if (widget(i)->property("chiaveGruppo").toString() == chiave)
            setCurrentIndex(i);
    }
}

QString BarraCollegamenti::gruppoAperto() const
{
    return currentWidget() ? currentWidget()->property("chiaveGruppo").toString() : QString();
}
