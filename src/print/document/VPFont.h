#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

// One font as a report asks for it: family as written in the page records, size in points.
struct VPStileFont
{
    QString nome = QStringLiteral("Arial");
    float dimensione = 10.0f;
    bool grassetto = false;
    bool corsivo = false;
    bool sottolineato = false;
    bool barrato = false;

    // A family or size the font cannot take is refused and the font stays as it was.
    bool impostaNome(const QString &n);
    bool impostaDimensione(float punti);

    bool operator==(const VPStileFont &) const = default;
};

size_t qHash(const VPStileFont &f, size_t seed = 0);

// The installed family that stands for a family named in a page record: the metric twins of
// the classic Windows faces, and the platform's UI font for the system faces, so that a
// report has the same line breaks and page count on every machine.
QString famigliaInstallata(const QString &nome);

// A font whose pixel is one twip: measuring and drawing with it under a twips transform gives
// the same widths on screen, paper, PDF and image.
QFont fontInTwips(const VPStileFont &stile);

// Measures of one font, in twips.
class VPMisureFont
{
public:
    explicit VPMisureFont(const VPStileFont &stile);

    const QFont &font() const { return m_font; }
    double interlinea() const { return m_interlinea; }
    double larghezza(const QString &testo) const;
    // Whether a line surely fits without measuring it (most cells of a listing).
    bool entraSicuramente(QStringView riga, double disponibile) const;
    // The number of lines of a text split only at line feeds, when every line surely fits; 0 when
    // some line must be measured.
    qsizetype righeSicure(QStringView testo, double disponibile) const;
    // Breaks text into lines no wider than disponibile: at line feeds (CR LF counts as one),
    // then between words, and inside a word only when the word alone is too wide.
    QStringList righe(const QString &testo, double disponibile) const;

private:
    void aCapo(const QString &riga, double disponibile, QStringList &uscita) const;

    QFont m_font;
    QFontMetricsF m_metriche;
    double m_interlinea;
    double m_larghezzaMassima;
    double m_larghezzaCifra; // the widest digit: numbers are most of what reports print
    mutable QHash<QString, double> m_larghezze;
};

// The measures of every font one document uses, built once per font.
class VPMetriche
{
public:
    const VPMisureFont &misure(const VPStileFont &stile);

private:
    QHash<VPStileFont, std::shared_ptr<VPMisureFont>> m_misure;
    VPStileFont m_ultimoStile;
    const VPMisureFont *m_ultimeMisure = nullptr;
};

// The font, or the largest smaller one, by half points down to half its size, in which every word of the
// text fits the width: a heading such as "FREQUENZA" in a narrow column shrinks rather than break inside
// the word, and numbers given together shrink to one size. Only a word too wide even then is broken.
VPStileFont stileSenzaParoleSpezzate(VPMetriche &metriche, const VPStileFont &stile, const QString &testo,
                                     double disponibile);
