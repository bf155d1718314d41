/*
 * Presets the shared association dialog to the mood kind; the base does the rest.
 */
#pragma once

#include "print/slips/forms/frmSelezioneAssociazione.h"

// "Associa Umore": a mood.
class frmSelezioneUmore : public frmSelezioneAssociazione
{
    Q_OBJECT
public:
    explicit frmSelezioneUmore(QWidget *parent = nullptr)
        : frmSelezioneAssociazione(TipoAssociazione::Umore, parent)
    {}
};
