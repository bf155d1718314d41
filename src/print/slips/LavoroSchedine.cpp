/*
 * Draws slips, coupons and text pages on a document lent by the caller, from the record copied
 * when the job begins. SKIniziaStampa comes first, then one SKStampa call a page, then
 * SKFineStampa or annulla. The document pointer doubles as the job's state: while it is null the
 * page methods and both endings do nothing. Font, colours and text angle live in the document and
 * carry over from page to page, so each page method leaves them as the next one expects. Failures
 * are thrown as numbered errors for the caller to catch.
 */
#include "print/slips/LavoroSchedine.h"

#include "core/ErroreNumerato.h"
#include "core/mkzFunzioniGeneriche.h"
#include "print/document/VPDocumento.h"
#include "print/document/VPSistemaStampa.h"
#include "print/document/VPStampaSenzaSistema.h"
#include "print/preview/mkzFunzioniVP.h"
#include "print/slips/GeometriaSchedina.h"
#include "print/slips/MarcaturaSchedina.h"
#include "print/slips/TestiSchedine.h"
#include "print/slips/TestoSuSchedina.h"
#include "print/slips/UscitaSchedine.h"
#include "print/slips/mkzFunzioniStampaSchedineCorvalindo.h"

#include <algorithm>

namespace {

constexpr double SpostamentoOrigine = 1000;
constexpr double LarghezzaRiquadro = 4000;
constexpr long Bianco = 0xFFFFFF;

[[noreturn]] void errore(const QString &descrizione)
{
    throw ErroreNumerato(0, QStringLiteral("mkzFunzioniStampaSchedineCorvalindo"), descrizione);
}

} // namespace

bool LavoroSchedine::SKIniziaStampa(VPDocumento &vp, const ImpostazioniVPSK &record,
                                    const QString &nomeLavoro)
{
    // Cleared first, so that a declined output or an error further down leaves the job not begun,
    // even if this object ran another one before.
    m_vp = nullptr;
    m_record = record;
    m_paginaIniziata = false;
    // A printer is checked against the printing system's own list, asked now: a printer it does not
    // have is told as such. While the system cannot be asked, the slips go to the file output in
    // its place, the record keeping it.
    const bool stampante = !m_record.Device.isEmpty() && m_record.Device != stampantePdf();
    const bool suFile = stampante && VPStampaSenzaSistema::suFile(m_record.Device);
    VPApplicaImpostazioniSK(vp, m_record);
    if (stampante && !suFile && vp.Device() != m_record.Device)
        errore(VPSistemaStampa::stampanteMancante(m_record.Device));
    // A margin under 1000 twips cannot become negative: the whole page moves instead.
    const double sinistra = vp.MarginLeft() - SpostamentoOrigine;
    // On each axis either the margin or the shift is zero: a margin of 1400 becomes 400 with no
    // shift, one of 600 becomes 0 with a shift of -400.
    const double alto = vp.MarginTop() - SpostamentoOrigine;
    vp.setMarginLeft(std::max(0.0, sinistra));
    vp.setMarginTop(std::max(0.0, alto));
    vp.setSpostamentoOrigine(std::min(0.0, sinistra), std::min(0.0, alto));
    if (!(suFile ? m_uscita.apriSuFile(vp, nomeLavoro) : m_uscita.apri(vp, nomeLavoro)))
        return false;
    vp.StartDoc();
    // Set only once the document has started. The job does not own it, so the caller must keep it
    // alive until SKFineStampa or annulla.
    m_vp = &vp;
    return true;
}

// The output reports trouble as a text to be asked for; an empty one means no error. Asking after
// each new page stops a long job at the page that failed instead of at its end.
void LavoroSchedine::controllaUscita()
{
    const QString motivo = m_uscita.errore();
    if (!motivo.isEmpty())
        errore(motivo);
}

// Asks for a new page only from the second slip on, so the job does not open with a blank one. The
// current position, read before anything is drawn, is the origin for the whole slip.
QPointF LavoroSchedine::iniziaPagina()
{
    if (m_paginaIniziata) {
        m_vp->NewPage();
        controllaUscita();
    }
    return {m_vp->CurrentX(), m_vp->CurrentY()};
}

// Must close each page method: without the flag the next slip would be drawn over this one, and
// without the reset a turned text would leave its angle to the next page.
void LavoroSchedine::finePagina()
{
    m_vp->setTextAngle(0);
    m_paginaIniziata = true;
}

void LavoroSchedine::disegnaMarche(const MatriceSchedina &matrice, QPointF origine)
{
    const float H = float(m_record.SpaziaturaOrizzontale), V = float(m_record.SpaziaturaVerticale);
    for (int r = 1; r <= MatriceSchedina::Righe; ++r)
        for (int c = 1; c <= MatriceSchedina::Colonne; ++c)
            if (matrice.marcata(r, c)) {
                const QPointF p = angoloCasella(origine, r, c, H, V);
                VPDisegnaMarcatura(*m_vp, m_record.MarcaturaForma, m_record.MarcaturaDimensioni, float(p.x()),
                                   float(p.y()));
            }
}

void LavoroSchedine::impostaFont(const BloccoTestoSK &b)
{
    m_vp->setFontName(b.FontName);
    m_vp->setFontSize(float(b.FontSize));
    m_vp->setFontBold(b.FontBold);
    m_vp->setFontItalic(b.FontItalic);
    m_vp->setFontUnderline(b.FontUnderline);
    m_vp->setFontStrikethru(b.FontStrikethru);
    m_vp->setTextColor(b.FontColor);
    m_vp->setTextAngle(0);
}

void LavoroSchedine::ripristinaFontSchedina()
{
    // SKStampaSchedina sets no font of its own, so the other page methods put this one back before
    // they end.
    impostaFont(m_record.SDescrizione);
}

void LavoroSchedine::posa(const BloccoTestoSK &blocco, const QString &testo, QPointF origine,
                          QPointF standard)
{
    // The text is measured in the document's current font, so the block's font must be set before
    // this call or a centred text lands off its centre.
    const PosaTesto p = posaTesto(blocco, origine, standard, m_vp->TextWidth(testo), m_vp->TextHeight(testo));
    if (!p.stampa)
        return;
    m_vp->setTextAngle(p.angoloDecimi);
    stampaTestoA(*m_vp, testo, p.inizio);
}

void LavoroSchedine::posaPrezzo(const BloccoTestoSK &blocco, double prezzo, QPointF origine)
{
    const QString testo = importoSchedina(prezzo);
    // The price is measured here for its standard place and again in posa for a custom one; both
    // need the price font already set.
    posa(blocco, testo, origine,
         posizionePrezzo(origine, float(m_record.SpaziaturaVerticale), m_vp->TextWidth(testo),
                         m_vp->TextHeight(testo)));
}

void LavoroSchedine::SKStampaSchedina(const MatriceSchedina &matrice, const QString &descrizione)
{
    if (!m_vp)
        return;
    const QPointF origine = iniziaPagina();
    disegnaMarche(matrice, origine);
    posa(m_record.SDescrizione, descrizione, origine,
         posizioneDescrizione(origine, float(m_record.SpaziaturaVerticale)));
    finePagina();
}

void LavoroSchedine::SKStampaSchedinaBanco(const MatriceSchedina &matrice, const QString &descrizione,
                                           double prezzo)
{
    if (!m_vp)
        return;
    const QPointF origine = iniziaPagina();
    impostaFont(m_record.BDescrizione);
    disegnaMarche(matrice, origine);
    posa(m_record.BDescrizione, descrizione, origine,
         posizioneDescrizione(origine, float(m_record.SpaziaturaVerticale)));
    // Changed only after the description is placed, since from here on texts are measured and
    // printed in the price font.
    impostaFont(m_record.BPrezzo);
    posaPrezzo(m_record.BPrezzo, prezzo, origine);
    ripristinaFontSchedina();
    finePagina();
}

void LavoroSchedine::SKStampaCedola(const MatriceSchedina &matrice, const QString &titolo, double prezzo,
                                    const QString &righe)
{
    if (!m_vp)
        return;
    // A copy, because the numbers printed as digits are taken out of it below while the caller's
    // matrix stays whole.
    MatriceSchedina lavoro = matrice;
    const QPointF origine = iniziaPagina();
    impostaFont(m_record.CDescrizione);
    QList<int> numeri;
    // With a non-zero type, numbers 1 to 20 are printed as digits in place of their marks. They
    // are unmarked before disegnaMarche runs, so they do not appear twice; marks in other boxes
    // are still drawn.
    if (m_record.CTipoPronostico != 0)
        for (int n = 1; n <= 20; ++n) {
            const auto [r, c] = SKCasellaNumero(n);
            if (lavoro.marcata(r, c)) {
                numeri.append(n);
                lavoro.marca(r, c, false);
            }
        }
    disegnaMarche(lavoro, origine);
    if (m_record.CTipoPronostico != 0) {
        m_vp->setFontName(QStringLiteral("Arial"));
        m_vp->setFontBold(true);
        m_vp->setFontItalic(false);
        m_vp->setFontUnderline(false);
        m_vp->setFontStrikethru(false);
        m_vp->setFontSize(20);
        // Box (1, 1) has no row or column steps before it, so zero spacings give its true corner.
        const QPointF primaCasella = angoloCasella(origine, 1, 1, 0, 0);
        // Three digits' width for numbers of at most two leaves a gap between neighbours.
        const double cella = m_vp->TextWidth(QStringLiteral("111"));
        const double riga = m_vp->TextHeight(QStringLiteral("1"));
        QPointF punto = primaCasella;
        for (qsizetype k = 0; k < numeri.size(); ++k) {
            stampaTestoA(*m_vp, QString::number(numeri[k]), punto);
            punto.rx() += cella;
            // After every fifth number the line goes back to the first column, one text height
            // lower: 12 numbers make lines of 5, 5 and 2.
            if ((k + 1) % 5 == 0)
                punto = QPointF(primaCasella.x(), punto.y() + riga);
        }
        // The digits changed the font, and posa measures and prints the title with whatever is
        // set.
        impostaFont(m_record.CDescrizione);
    }
    posa(m_record.CDescrizione, titolo, origine,
         posizioneDescrizione(origine, float(m_record.SpaziaturaVerticale)));
    impostaFont(m_record.CPrezzo);
    posaPrezzo(m_record.CPrezzo, prezzo, origine);

    impostaFont(m_record.CDescrizione2);
    // Kept to be put back at the end, so that the white set for the text box does not pass to the
    // next page's drawing.
    const long penna = m_vp->PenColor(), pennello = m_vp->BrushColor();
    m_vp->setPenColor(Bianco);
    m_vp->setBrushColor(Bianco);
    // Placed like the other blocks but not through posa, because these lines go into a box of
    // fixed width instead of being printed as plain text.
    const PosaTesto p = posaTesto(m_record.CDescrizione2, origine,
                                  posizioneRigheCedola(origine, float(m_record.SpaziaturaVerticale)),
                                  m_vp->TextWidth(righe), m_vp->TextHeight(righe));
    if (p.stampa) {
        m_vp->setTextAngle(p.angoloDecimi);
        m_vp->TextBox(righe, p.inizio.x(), p.inizio.y(), LarghezzaRiquadro, 0, true);
    }
    ripristinaFontSchedina();
    m_vp->setPenColor(penna);
    m_vp->setBrushColor(pennello);
    finePagina();
}

// Prints a page of text alone at the corner of the first box, in a fixed font and size; the
// record's placements play no part.
void LavoroSchedine::SKStampaTesto(const QString &testo)
{
    if (!m_vp)
        return;
    const QPointF origine = iniziaPagina();
    const long penna = m_vp->PenColor(), pennello = m_vp->BrushColor();
    m_vp->setPenColor(Bianco);
    m_vp->setBrushColor(Bianco);
    m_vp->setTextAngle(0);
    m_vp->setFontSize(12);
    m_vp->setFontName(QStringLiteral("Arial"));
    const QPointF angolo = angoloCasella(origine, 1, 1, 0, 0);
    m_vp->setCurrentX(angolo.x());
    m_vp->setCurrentY(angolo.y());
    m_vp->TextBox(testo, angolo.x(), angolo.y(), LarghezzaRiquadro, 0, true);
    ripristinaFontSchedina();
    m_vp->setPenColor(penna);
    m_vp->setBrushColor(pennello);
    finePagina();
}

void LavoroSchedine::SKFineStampa(Avanzamento *avanzamento)
{
    if (!m_vp)
        return;
    m_vp->EndDoc();
    // Let go of before the output is closed: if closing fails and throws, a later annulla finds no
    // job and does not cancel an output already closed.
    m_vp = nullptr;
    if (!m_uscita.chiudi(avanzamento))
        errore(m_uscita.errore());
}

// Drops the output without ending the document. A second call, or one after SKFineStampa, does
// nothing.
void LavoroSchedine::annulla()
{
    if (!m_vp)
        return;
    m_uscita.annulla();
    m_vp = nullptr;
}
