#pragma once

#include "print/document/VPFont.h"

#include <QRgb>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <vector>

// Which cells a table setting reaches; an index of 0 means "all" (rows or columns).
struct VPCelle
{
    int riga1 = 0, colonna1 = 0, riga2 = 0, colonna2 = 0;
};

namespace VP {
inline VPCelle tutte()
{
    return {};
}
inline VPCelle riga(int r)
{
    return {r, 0, r, 0};
}
inline VPCelle righe(int r1, int r2)
{
    return {r1, 0, r2, 0};
}
inline VPCelle colonna(int c)
{
    return {0, c, 0, c};
}
inline VPCelle cella(int r, int c)
{
    return {r, c, r, c};
}
inline VPCelle celle(int r1, int c1, int r2, int c2)
{
    return {r1, c1, r2, c2};
}
} // namespace VP

// A table while a report defines it: its cells, spans and sizes. Row heights that the report
// leaves automatic follow the cells' text, and can be read before the table is ended, which
// the keep-whole rule needs.
class VPTabella
{
public:
    struct Cella
    {
        QString testo;
        VPStileFont stile;
        QRgb coloreTesto = 0xFF000000;
        QRgb sfondo = 0xFFFFFFFF;
        bool haSfondo = false;
        bool regolaDopo = false;
        uint8_t allineamento = 0;
        uint8_t allineamentoImmagine = 4;
        int spanColonne = 1;
        int spanRighe = 1;
        int immagine = -1; // picture index of the document
        QSizeF misuraImmagine;
    };

    VPTabella(const VPStileFont &stile, QRgb coloreTesto, int bordo, double larghezzaStampabile,
              VPMetriche &metriche);

    // Applies one setting; false when the setting or its value is not understood.
    bool imposta(int impostazione, const VPCelle &celle, const QVariant &valore);
    QVariant valore(int impostazione, int riga, int colonna) const;
    // Places a picture the document has already registered.
    bool impostaImmagine(const VPCelle &celle, int immagine, QSizeF misura);

    int righe() const { return m_righe; }
    int colonne() const { return m_colonne; }
    int bordo() const { return m_bordo; }
    double larghezzaColonna(int c) const; // c from 0
    double altezzaRiga(int r) const;      // r from 0, automatic when not set
    double larghezza() const;
    // How far right of the left margin the table stands: the indent, or the centring.
    double rientro() const;
    bool regolaSopra(int r) const { return m_regolaSopra[size_t(r)]; }
    const Cella &cella(int r, int c) const { return m_celle[indice(r, c)]; }
    // The cell whose span covers (r, c), itself when not covered.
    std::pair<int, int> origine(int r, int c) const;
    // The text of a cell as it is drawn, broken to its width.
    QString testoAcapo(int r, int c) const;
    // The last row bound to row r by a row span starting at or above it.
    int fineGruppo(int r) const;
    // How many of the first rows head every page the table goes on over: those set, and the rows a
    // span among them binds to them.
    int righeIntestazione() const;
    // The font a cell's text is drawn in: its own, or a smaller one where a word of the text is wider
    // than the cell, so that no word is broken.
    const VPStileFont &stileDisegnato(int r, int c) const;

    static double twipsDaMisura(const QVariant &valore, bool *ok = nullptr);

    static constexpr double MargineOrizzontale = 50;
    static constexpr double MargineVerticale = 20;

private:
    size_t indice(int r, int c) const { return size_t(r) * size_t(m_colonne) + size_t(c); }
    void ridimensiona(int righe, int colonne);
    bool intervallo(const VPCelle &celle, int &r1, int &c1, int &r2, int &c2) const;
    void calcola() const;
    double larghezzaCella(int r, int c) const;

    VPStileFont m_stile;
    QRgb m_coloreTesto;
    int m_bordo;
    double m_larghezzaStampabile;
    VPMetriche &m_metriche;
    int m_righe = 0;
    int m_colonne = 0;
    std::vector<Cella> m_celle;
    std::vector<double> m_larghezze; // 0 = an equal share of the printable width
    std::vector<double> m_altezze;   // 0 = automatic
    std::vector<bool> m_regolaSopra;
    double m_rientro = 0;
    bool m_centrata = false;
    int m_righeIntestazione = 0;

    mutable bool m_calcolata = false;
    mutable std::vector<double> m_altezzeCalcolate;
    mutable std::vector<QString> m_testiAcapo;
    mutable std::vector<VPStileFont> m_stiliDisegnati;
    mutable std::vector<int> m_copertura; // index of the covering cell, or -1
    mutable std::vector<int> m_fineGruppo;
};
