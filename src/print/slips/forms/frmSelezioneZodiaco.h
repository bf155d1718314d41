#pragma once

#include "print/slips/forms/frmSelezioneAssociazione.h"

// "Associa Zodiaco": a zodiac sign and the styles of its two pictures.
class frmSelezioneZodiaco : public frmSelezioneAssociazione
{
    Q_OBJECT
public:
    explicit frmSelezioneZodiaco(QWidget *parent = nullptr)
        : frmSelezioneAssociazione(TipoAssociazione::Zodiaco, parent)
    {}
};
