/*
 * Builds a combo box with font, colours and entries already set, so the caller only has to place
 * it.
 */
#include "engine/forms/ListaNumerone.h"

#include "engine/setup/TestiPronostico.h"

#include <QComboBox>

QComboBox *creaListaNumerone(QWidget *parent)
{
    auto *lista = new QComboBox(parent);
    lista->setObjectName(QStringLiteral("cboNumerone"));
    QFont grassetto = lista->font();
    grassetto.setBold(true);
    grassetto.setPointSizeF(9.75);
    lista->setFont(grassetto);
    QPalette rosa = lista->palette();
    // Both roles get the colour, since styles differ in which one paints a closed list.
    rosa.setColor(QPalette::Button, QColor(0xFF, 0xC0, 0xC0));
    rosa.setColor(QPalette::Base, QColor(0xFF, 0xC0, 0xC0));
    lista->setPalette(rosa);
    lista->setAutoFillBackground(true);
    lista->addItems(TestiPronostico::vociNumerone());
    return lista;
}
