#pragma once

#include <QList>
#include <QString>

#include <utility>

class VPDocumento;
struct VPSceltaStampa;

// The pages a print dialog's user picked by their numbers (a range, or pages typed), as the document
// held them then: as the preview showed them. A print laid out anew, for a printer that cannot print
// so near the paper's edges or on another paper, holds the pages picked only where each of them
// reads as it did; the odd or the even pages of the whole document, and every page, are no pages
// picked by their numbers.
class VPPagineViste
{
public:
    VPPagineViste(const VPDocumento &documento, const VPSceltaStampa &scelta);

    // Whether the document, as laid out now, holds the pages picked as they were seen.
    bool come(const VPDocumento &documento) const;

    // Why a print laid out anew cannot print the pages picked, in Italian: dove names where it was laid
    // out ("Sulla stampante <Ufficio>"), pagine the pages it has there.
    static QString altrePagine(const QString &dove, int pagine);

private:
    // Each page picked, with what it read.
    QList<std::pair<int, size_t>> m_impronte;
};
