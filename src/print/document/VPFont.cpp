/*
 * Turns a report's font request into an installed font and measures text with it in twips. A
 * VPStileFont describes the font; VPMetriche builds one VPMisureFont per distinct style and keeps
 * it, along with its cache of widths. Line breaking goes from cheap to dear: an estimate from the
 * widest character first, then the measured line, then word by word and letter by letter.
 * stileSenzaParoleSpezzate works on top of this, trying smaller sizes through the same VPMetriche.
 */
#include "print/document/VPFont.h"

#include "print/document/VPCostanti.h"

#include <QFontDatabase>
#include <QRegularExpression>
#include <cmath>

// Equal styles hash alike. Sizes are taken in hundredths of a point, so two very close ones may
// share a hash, and operator== then tells them apart.
size_t qHash(const VPStileFont &f, size_t seed)
{
    const int stili = int(f.grassetto) | int(f.corsivo) << 1 | int(f.sottolineato) << 2 | int(f.barrato) << 3;
    return qHashMulti(seed, f.nome, int(std::lround(f.dimensione * 100)), stili);
}

bool VPStileFont::impostaNome(const QString &n)
{
    if (n.trimmed().isEmpty())
        return false;
    nome = n.trimmed();
    return true;
}

bool VPStileFont::impostaDimensione(float punti)
{
    // Written as a negation so that NaN, for which both comparisons are false, is refused too.
    if (!(punti >= 1 && punti <= 1000))
        return false;
    dimensione = punti;
    return true;
}

QString famigliaInstallata(const QString &nome)
{
    const QString n = nome.trimmed().toLower();
    if (n == u"arial" || n.isEmpty())
        return QStringLiteral("Liberation Sans");
    if (n == u"arial narrow")
        return QStringLiteral("Liberation Sans Narrow");
    if (n == u"times new roman")
        return QStringLiteral("Liberation Serif");
    if (n == u"courier new")
        return QStringLiteral("Liberation Mono");
    if (n == u"ms sans serif" || n == u"system")
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return nome.trimmed();
}

QFont fontInTwips(const VPStileFont &stile)
{
    QFont f(famigliaInstallata(stile.nome));
    // One pixel stands for one twip, a twentieth of a point, so 10 points become 200 pixels. The
    // floor of 1 is there because Qt does not accept a pixel size of 0.
    f.setPixelSize(std::max(1, int(std::lround(stile.dimensione * VP::TwipsPerPunto))));
    f.setBold(stile.grassetto);
    f.setItalic(stile.corsivo);
    f.setUnderline(stile.sottolineato);
    f.setStrikeOut(stile.barrato);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

// The other measures are computed from m_font and m_metriche, so those two must stay declared
// first in the class.
VPMisureFont::VPMisureFont(const VPStileFont &stile)
    : m_font(fontInTwips(stile)), m_metriche(m_font), m_interlinea(m_metriche.lineSpacing()),
      m_larghezzaMassima(std::max(m_metriche.maxWidth(), m_metriche.averageCharWidth() * 2)),
      m_larghezzaCifra(0)
{
    for (char cifra = '0'; cifra <= '9'; ++cifra)
        m_larghezzaCifra = std::max(m_larghezzaCifra, m_metriche.horizontalAdvance(QLatin1Char(cifra)));
}

bool VPMisureFont::entraSicuramente(QStringView riga, double disponibile) const
{
    bool soloCifre = true;
    for (const QChar c : riga)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            soloCifre = false;
            break;
        }
    // False means only that the line must be measured. With digits 111 twips wide, ten of them
    // need 1110.
    return riga.size() * (soloCifre ? m_larghezzaCifra : m_larghezzaMassima) <= disponibile;
}

double VPMisureFont::larghezza(const QString &testo) const
{
    auto it = m_larghezze.constFind(testo);
    if (it != m_larghezze.constEnd())
        return *it;
    const double l = m_metriche.horizontalAdvance(testo);
    // Past 20000 texts the cache stops growing and new ones are measured each time, which bounds
    // its memory.
    if (m_larghezze.size() < 20000)
        m_larghezze.insert(testo, l);
    return l;
}

qsizetype VPMisureFont::righeSicure(QStringView testo, double disponibile) const
{
    qsizetype righe = 1, lunghezza = 0;
    bool soloCifre = true;
    auto entra = [&] {
        return lunghezza * (soloCifre ? m_larghezzaCifra : m_larghezzaMassima) <= disponibile;
    };
    for (const QChar c : testo) {
        if (c == QLatin1Char('\n')) {
            if (!entra())
                return 0;
            ++righe;
            lunghezza = 0;
            soloCifre = true;
            continue;
        }
        // A carriage return needs the line-end handling of righe(), so this shortcut gives up.
        if (c == QLatin1Char('\r'))
            return 0;
        ++lunghezza;
        soloCifre = soloCifre && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    }
    return entra() ? righe : 0;
}

QStringList VPMisureFont::righe(const QString &testo, double disponibile) const
{
    QStringList uscita;
    QString t = testo;
    // CR LF goes first: the other way round, each pair would become two line breaks.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList parti = t.split(QLatin1Char('\n'));
    for (const QString &riga : parti) {
        if (entraSicuramente(riga, disponibile))
            uscita.append(riga);
        else
            aCapo(riga, disponibile, uscita);
    }
    return uscita;
}

void VPMisureFont::aCapo(const QString &riga, double disponibile, QStringList &uscita) const
{
    if (larghezza(riga) <= disponibile) {
        uscita.append(riga);
        return;
    }
    QString corrente;
    // Repeated spaces give empty words here, which puts the spaces back inside a line but drops
    // them at its start.
    const QStringList parole = riga.split(QLatin1Char(' '));
    for (const QString &parola : parole) {
        const QString prova = corrente.isEmpty() ? parola : corrente + QLatin1Char(' ') + parola;
        if (larghezza(prova) <= disponibile) {
            corrente = prova;
            continue;
        }
        if (!corrente.isEmpty())
            uscita.append(corrente);
        corrente.clear();
        // A word wider than the line is cut where it must be, keeping at least one letter a line.
        for (const QChar c : parola) {
            if (!corrente.isEmpty() && larghezza(corrente + c) > disponibile) {
                uscita.append(corrente);
                corrente.clear();
            }
            corrente += c;
        }
    }
    uscita.append(corrente);
}

const VPMisureFont &VPMetriche::misure(const VPStileFont &stile)
{
    if (m_ultimeMisure && m_ultimoStile == stile)
        return *m_ultimeMisure;
    auto it = m_misure.find(stile);
    if (it == m_misure.end())
        it = m_misure.insert(stile, std::make_shared<VPMisureFont>(stile));
    m_ultimoStile = stile;
    // The measures live on the heap behind their shared_ptr, so this pointer stays valid when the
    // hash grows and moves its entries.
    m_ultimeMisure = it.value().get();
    return *m_ultimeMisure;
}

VPStileFont stileSenzaParoleSpezzate(VPMetriche &metriche, const VPStileFont &stile, const QString &testo,
                                     double disponibile)
{
    static const QRegularExpression spazi(QStringLiteral("\\s+"));
    const QStringList parole = testo.split(spazi, Qt::SkipEmptyParts);
    const auto piuLarga = [&](const VPStileFont &s) {
        const VPMisureFont &misure = metriche.misure(s);
        double larghezza = 0;
        for (const QString &parola : parole)
            larghezza = std::max(larghezza, misure.larghezza(parola));
        return larghezza;
    };
    const double larghezza = piuLarga(stile);
    // Past this check both widths are above 0, so the division below has no zero divisor.
    if (larghezza <= disponibile || disponibile <= 0)
        return stile;
    // Widths grow with the size: the first guess is near, and half points down make it fit.
    VPStileFont minore = stile;
    // At 10 points, with the widest word 1500 and 1000 available, the scaled size is 6.67;
    // doubled, floored to 13 and halved, it becomes 6.5.
    minore.dimensione = std::floor(stile.dimensione * float(disponibile / larghezza) * 2) / 2;
    while (minore.dimensione >= stile.dimensione / 2 && piuLarga(minore) > disponibile)
        minore.dimensione -= 0.5f;
    // If nothing down to half the size fits, the original style comes back and the wide word is
    // left to be broken.
    return minore.dimensione >= stile.dimensione / 2 ? minore : stile;
}
