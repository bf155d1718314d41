#include "punti/AvvisoPunti.h"

#include <QGuiApplication>
#include <QMessageBox>

AvvisoPunti::Mostra &AvvisoPunti::attuale()
{
    static Mostra mostra;
    return mostra;
}

void AvvisoPunti::installa(Mostra mostra)
{
    attuale() = std::move(mostra);
}

void AvvisoPunti::mostra(QWidget *genitore, const QString &testo)
{
    if (attuale()) {
        attuale()(genitore, testo);
        return;
    }
    // The messages carry no title of their own: the application's name stands in.
    QMessageBox::critical(genitore, QGuiApplication::applicationDisplayName(), testo, QMessageBox::Ok);
}
