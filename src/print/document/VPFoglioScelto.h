#pragma once

#include <QPageLayout>
#include <QString>

// The paper and orientation a print dialog ended on, as a report can be laid out on them: a
// standard paper (a size of the user's own counts as the standard paper of its very size) no
// smaller than the smallest the program's page set-up offers, A5, in either orientation. The
// document holds no size of its own making, and its reports are not made for smaller papers.
class VPFoglioScelto
{
public:
    // proprio: the report's own page; scelto: the one the dialog ended on.
    VPFoglioScelto(const QPageLayout &proprio, const QPageLayout &scelto);

    // Whether the dialog ended on another paper or orientation than the report's own.
    bool cambiato() const { return m_cambiato; }
    // Empty where the report can be laid out on the page picked; else why not, in Italian.
    const QString &rifiuto() const { return m_rifiuto; }
    // The paper picked (a QPageSize::PageSizeId) and its orientation (VP::Verticale or
    // VP::Orizzontale), for the document.
    int carta() const { return m_carta; }
    int orientamento() const { return m_orientamento; }

private:
    bool m_cambiato;
    int m_carta;
    int m_orientamento;
    QString m_rifiuto;
};
