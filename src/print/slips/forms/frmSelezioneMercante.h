/*
 * Presets the shared association dialog to the lucky image kind and adds nothing else to it.
 */
#pragma once

#include "print/slips/forms/frmSelezioneAssociazione.h"

// "Associa Immagine": a lucky image.
class frmSelezioneMercante : public frmSelezioneAssociazione
{
    Q_OBJECT
public:
    explicit frmSelezioneMercante(QWidget *parent = nullptr)
        : frmSelezioneAssociazione(TipoAssociazione::Mercante, parent)
    {}
};
