/*
 * Gives FinestraAvanzamento the label, title and object name of a slip job and adds no behaviour
 * of its own.
 */
#pragma once

#include "core/forms/FinestraAvanzamento.h"

// The progress of a slip job.
class AvanzamentoSchedine final : public FinestraAvanzamento
{
public:
    explicit AvanzamentoSchedine(QWidget *parent)
        : FinestraAvanzamento(parent, QStringLiteral("Stampa delle schedine in corso..."),
                              QStringLiteral("Stampa Schedine"), QStringLiteral("frmAvanzamentoSchedine"))
    {}
};
