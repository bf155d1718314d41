#pragma once

#include "checking/forms/FinestraStrumento.h"

#include <QStringList>

#include <cstdint>

// The progress window of joining column files.
//
//     frmSommaFile finestra(owner);
//     finestra.RunMe(destinazione, file, senzaUguali);
class frmSommaFile : public FinestraStrumento
{
    Q_OBJECT
public:
    explicit frmSommaFile(QWidget *parent = nullptr);

    // senzaUguali 1 drops the columns identical to one already written; any other value keeps them.
    void RunMe(const QString &destinazione, const QStringList &origini, int32_t &senzaUguali);

protected:
    EsitoStrumento lavora() override;

private:
    bool m_senzaUguali = false;
};
