/*
 * Shows a range of scores as columns of a presence button, an LED and a recovery button, and keeps
 * the marks of each row as a bit mask in which bit s stands for score s. Accepted property writes,
 * loading and resetting end in Disegna, which adjusts the number of columns, applies colours and
 * layout, and finally refreshes the LEDs. That last step also trims the masks to the range, so a
 * score is then marked in at most one row. m_caricamento and m_costruito keep font changes made
 * during loading or redrawing from being reported as edits.
 */
#include "punti/MkzPunti.h"

#include "punti/AvvisoPunti.h"
#include "punti/BorsaProprieta.h"
#include "punti/BottonePunto.h"
#include "punti/ColoreOle.h"
#include "punti/ImmaginiPunti.h"
#include "punti/LayoutPunti.h"
#include "punti/MascheraIntervallo.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <cmath>

namespace {

// Scores are bits of an int32_t: bit 30 is the highest that leaves a mask non-negative, and the
// value setters refuse negative numbers.
constexpr int kPunteggioLimite = 30;
// Index of Z in the list filled with A to Z, where A is 0.
constexpr int kUltimoLivello = 25;
constexpr int kImmagineSpenta = 101;
const QString kLivelloPredefinito = QStringLiteral("Livello:");

// At 96 dpi a button of 315 twips is 21 pixels wide.
int pixel(double twips, int dpi)
{
    return int(std::nearbyint(twips * dpi / 1440.0));
}

double twips(double pixel, int dpi)
{
    return pixel * 1440.0 / dpi;
}

// Neighbouring parts share their edges, so each edge is rounded once.
QRect rettangoloPixel(const QRectF &t, int dpiX, int dpiY)
{
    const int sinistra = pixel(t.left(), dpiX);
    const int alto = pixel(t.top(), dpiY);
    // Taking the size from the rounded edges leaves no gaps. At 120 dpi, buttons starting at 60,
    // 375 and 690 twips get the edges 5, 31, 58 and 84, so they are 26, 27 and 26 pixels wide.
    return QRect(sinistra, alto, pixel(t.right(), dpiX) - sinistra, pixel(t.bottom(), dpiY) - alto);
}

bool stileConosciuto(int stile)
{
    return stile == MkzPunti::mkzLSSfera || stile == MkzPunti::mkzLSRettangolo ||
           stile == MkzPunti::mkzLSQuadrato;
}

// The filter object sees the part's events before the part does. Without WA_NoMousePropagation, a
// mouse event the part ignores would also travel on to its parent, the control.
void preparaParte(QWidget *parte, const QString &nome, QObject *filtro)
{
    parte->setObjectName(nome);
    parte->installEventFilter(filtro);
    parte->setAttribute(Qt::WA_NoMousePropagation);
    parte->setMouseTracking(true);
}

} // namespace

MkzPunti::MkzPunti(QWidget *genitore) : QWidget(genitore)
{
    setMouseTracking(true);
    setAutoFillBackground(true);

    // A bare child that takes the keyboard focus for the whole control; the focus proxy sends
    // setFocus calls on to it.
    m_picKey = new QWidget(this);
    m_picKey->setObjectName(QStringLiteral("picKey"));
    m_picKey->setFocusPolicy(Qt::StrongFocus);
    m_picKey->installEventFilter(this);
    setFocusProxy(m_picKey);

    m_cboLivelli = new QComboBox(this);
    preparaParte(m_cboLivelli, QStringLiteral("cboLivelli"), this);
    for (char lettera = 'A'; lettera <= 'Z'; ++lettera)
        m_cboLivelli->addItem(QString(QChar(lettera)));
    // Connected after the list is filled, because the first item added already changes the current
    // index.
    connect(m_cboLivelli, &QComboBox::currentIndexChanged, this, &MkzPunti::ScegliLivello);

    m_lblLivello = new QLabel(this);
    preparaParte(m_lblLivello, QStringLiteral("lblLivello"), this);
    m_lblDescrizionePresenze = new QLabel(this);
    preparaParte(m_lblDescrizionePresenze, QStringLiteral("lblDescrizionePresenze"), this);
    m_lblDescrizioneRecuperi = new QLabel(this);
    preparaParte(m_lblDescrizioneRecuperi, QStringLiteral("lblDescrizioneRecuperi"), this);

    CreaColonna(0);
    InizializzaProprieta();
}

MkzPunti::~MkzPunti() = default;

// The vectors are indexed by score and grow only at the end, so punteggio must equal their current
// size. m_parti leads from a part back to its row and score.
void MkzPunti::CreaColonna(int punteggio)
{
    auto *presenza = new BottonePunto(QString::number(punteggio), this);
    preparaParte(presenza, QStringLiteral("cmdPre_%1").arg(punteggio), this);
    auto *led = new QLabel(this);
    preparaParte(led, QStringLiteral("imgLed_%1").arg(punteggio), this);
    auto *recupero = new BottonePunto(QString::number(punteggio), this);
    preparaParte(recupero, QStringLiteral("cmdRec_%1").arg(punteggio), this);

    // The release of a left click on a button is its own click, raised after the press's.
    connect(presenza, &QAbstractButton::clicked, this, &MkzPunti::Click);
    connect(recupero, &QAbstractButton::clicked, this, &MkzPunti::Click);

    m_parti.insert(presenza, Parte{Riga::Presenze, punteggio});
    m_parti.insert(led, Parte{Riga::Led, punteggio});
    m_parti.insert(recupero, Parte{Riga::Recuperi, punteggio});
    m_cmdPre.push_back(presenza);
    m_imgLed.push_back(led);
    m_cmdRec.push_back(recupero);
    for (QWidget *parte :
         {static_cast<QWidget *>(presenza), static_cast<QWidget *>(led), static_cast<QWidget *>(recupero)})
        parte->show();
}

// Drops the end of each vector with pop_back, so punteggio must be the highest score present.
// Disegna therefore counts downwards.
void MkzPunti::RimuoviColonna(int punteggio)
{
    for (QWidget *parte : {static_cast<QWidget *>(m_cmdPre[std::size_t(punteggio)]),
                           static_cast<QWidget *>(m_imgLed[std::size_t(punteggio)]),
                           static_cast<QWidget *>(m_cmdRec[std::size_t(punteggio)])}) {
        m_parti.remove(parte);
        if (m_premuto == parte)
            m_premuto = nullptr;
        // The part may be the one whose press is being handled: it goes once that is over.
        parte->hide();
        // Detached at once, so that a part of the same name made before the deletion is the only
        // one among the children. Having no parent, it is freed by deleteLater alone.
        parte->setParent(nullptr);
        parte->deleteLater();
    }
    m_cmdPre.pop_back();
    m_imgLed.pop_back();
    m_cmdRec.pop_back();
    // A LED made again later must receive its picture again.
    m_immagineLed[std::size_t(punteggio)] = 0;
}

// ---- values -------------------------------------------------------------------------------

void MkzPunti::setValuePunti(int valore)
{
    if (valore < 0)
        return;
    const int32_t recuperiPrima = m_recuperi;
    m_punti = valore;
    // Presence wins over recovery: with recoveries 6, writing 2 leaves recoveries 4.
    m_recuperi &= ~valore;
    // Runs before the signals because it trims both masks to the range; the signals carry the
    // trimmed values.
    Disegna();
    emit ChangePunti(m_punti);
    // The other row is reported only when its mask changed; Change follows once, after both.
    if (m_recuperi != recuperiPrima)
        emit ChangeRecuperi(m_recuperi);
    emit Change();
}

// Mirror of setValuePunti in which recovery wins: writing 2 over presences 3 leaves presences 1.
void MkzPunti::setValueRecuperi(int valore)
{
    if (valore < 0)
        return;
    const int32_t puntiPrima = m_punti;
    m_recuperi = valore;
    m_punti &= ~valore;
    Disegna();
    emit ChangeRecuperi(m_recuperi);
    if (m_punti != puntiPrima)
        emit ChangePunti(m_punti);
    emit Change();
}

void MkzPunti::setValueLivello(int valore)
{
    if (valore < 0 || valore > kUltimoLivello)
        return;
    // Stored before Disegna, whose setCurrentIndex can fire currentIndexChanged: by then the field
    // already holds the new level.
    m_livello = valore;
    Disegna();
    emit ChangeLivello(m_livello);
    emit Change();
}

// Toggles one score. Marking it also takes it out of the recovery row; ChangePunti goes out before
// ChangeRecuperi, with a single Change last. Only masks and signals are handled here: buttons and
// LEDs follow when AggiornaLed runs.
void MkzPunti::CambiaPresenza(int punteggio)
{
    const int32_t bit = int32_t(1) << punteggio;
    if (!(m_punti & bit)) {
        m_punti |= bit;
        emit ChangePunti(m_punti);
        if (m_recuperi & bit) {
            m_recuperi &= ~bit;
            emit ChangeRecuperi(m_recuperi);
        }
    } else {
        m_punti &= ~bit;
        emit ChangePunti(m_punti);
    }
    emit Change();
}

// The same toggle for the recovery row: with presences 8 and recoveries 0, score 3 gives presences
// 0 and recoveries 8.
void MkzPunti::CambiaRecupero(int punteggio)
{
    const int32_t bit = int32_t(1) << punteggio;
    if (!(m_recuperi & bit)) {
        m_recuperi |= bit;
        emit ChangeRecuperi(m_recuperi);
        if (m_punti & bit) {
            m_punti &= ~bit;
            emit ChangePunti(m_punti);
        }
    } else {
        m_recuperi &= ~bit;
        emit ChangeRecuperi(m_recuperi);
    }
    emit Change();
}

// ---- design properties --------------------------------------------------------------------

// Every write of a design property tells the container and lays the control out again.
void MkzPunti::ModificaDesign(const QString &nome)
{
    if (!m_caricamento)
        emit ProprietaModificata(nome);
    Disegna();
}

void MkzPunti::setPunteggioMinimo(int valore)
{
    // Checked against the current highest score, so the order matters when both ends move: from
    // 0-10 to 15-20 the highest must be written first, from 15-20 to 0-5 the lowest.
    if (valore < 0 || valore > m_massimo) {
        AvvisoPunti::mostra(this, kMessaggioMinimo);
        return;
    }
    m_minimo = int16_t(valore);
    ModificaDesign(QStringLiteral("PunteggioMinimo"));
}

void MkzPunti::setPunteggioMassimo(int valore)
{
    if (valore < m_minimo || valore > kPunteggioLimite) {
        AvvisoPunti::mostra(this, kMessaggioMassimo);
        return;
    }
    // Lowering the highest score also discards marks: going from 10 to 5 clears bits 6 to 10 in
    // both masks during Disegna, and raising it again does not bring them back.
    m_massimo = int16_t(valore);
    ModificaDesign(QStringLiteral("PunteggioMassimo"));
}

void MkzPunti::setDisattivaRecuperi(int valore)
{
    // Stored as given, not reduced to 0 or 1. When it switches recoveries off, Disegna also clears
    // the marked recoveries.
    m_disattivaRecuperi = valore;
    ModificaDesign(QStringLiteral("DisattivaRecuperi"));
}

QString MkzPunti::LabelPresenze() const
{
    return m_lblDescrizionePresenze->text();
}

void MkzPunti::setLabelPresenze(const QString &testo)
{
    // The caption is kept in the label itself. Its width can widen the caption column and shift
    // the buttons, hence the full layout that follows.
    m_lblDescrizionePresenze->setText(testo);
    ModificaDesign(QStringLiteral("LabelPresenze"));
}

QString MkzPunti::LabelRecuperi() const
{
    return m_lblDescrizioneRecuperi->text();
}

void MkzPunti::setLabelRecuperi(const QString &testo)
{
    m_lblDescrizioneRecuperi->setText(testo);
    ModificaDesign(QStringLiteral("LabelRecuperi"));
}

QString MkzPunti::LabelLivello() const
{
    return m_lblLivello->text();
}

void MkzPunti::setLabelLivello(const QString &testo)
{
    m_lblLivello->setText(testo);
    ModificaDesign(QStringLiteral("LabelLivello"));
}

void MkzPunti::setLedStyle(mkzLedStyle stile)
{
    m_stileLed = stile;
    ModificaDesign(QStringLiteral("LedStyle"));
}

void MkzPunti::setBackColor(uint colore)
{
    // Kept in the hosts' form; ApplicaColori resolves it at each redraw, so a system colour picks
    // up the palette of that moment.
    m_coloreSfondo = colore;
    ModificaDesign(QStringLiteral("BackColor"));
}

void MkzPunti::setBackColorLivelli(uint colore)
{
    m_coloreSfondoLivelli = colore;
    ModificaDesign(QStringLiteral("BackColorLivelli"));
}

void MkzPunti::setForeColor(uint colore)
{
    m_coloreTesto = colore;
    ModificaDesign(QStringLiteral("ForeColor"));
}

void MkzPunti::setForeColorLivelli(uint colore)
{
    m_coloreTestoLivelli = colore;
    ModificaDesign(QStringLiteral("ForeColorLivelli"));
}

void MkzPunti::changeEvent(QEvent *evento)
{
    QWidget::changeEvent(evento);
    if (evento->type() != QEvent::FontChange || !m_costruito || m_caricamento)
        return;
    // WA_SetFont marks a font given to this control itself; one merely inherited from the parent
    // is not a write of its property.
    if (testAttribute(Qt::WA_SetFont))
        ModificaDesign(QStringLiteral("Font"));
}

// ---- layout and LEDs ----------------------------------------------------------------------

void MkzPunti::Disegna()
{
    // Stays false until the end, so changeEvent ignores font changes that arrive during the
    // redraw.
    m_costruito = false;
    for (int s = int(m_cmdPre.size()); s <= m_massimo; ++s)
        CreaColonna(s);
    for (int s = int(m_cmdPre.size()) - 1; s > m_massimo; --s)
        RimuoviColonna(s);
    setTabOrder(m_picKey, m_cboLivelli);
    ApplicaColori();
    m_cboLivelli->setCurrentIndex(m_livello);

    const int dpiX = logicalDpiX();
    const int dpiY = logicalDpiY();
    const QFontMetricsF metrica(font());
    ParametriLayoutPunti parametri;
    parametri.minimo = m_minimo;
    parametri.massimo = m_massimo;
    parametri.recuperiAttivi = recuperiAttivi();
    parametri.larghezzaPresenze = twips(metrica.horizontalAdvance(LabelPresenze()), dpiX);
    parametri.altezzaPresenze = twips(metrica.height(), dpiY);
    parametri.larghezzaRecuperi = twips(metrica.horizontalAdvance(LabelRecuperi()), dpiX);
    parametri.altezzaRecuperi = twips(metrica.height(), dpiY);
    parametri.larghezzaLivello = twips(metrica.horizontalAdvance(LabelLivello()), dpiX);
    parametri.altezzaLivello = twips(metrica.height(), dpiY);
    parametri.altezzaLista = twips(m_cboLivelli->sizeHint().height(), dpiY);
    ApplicaLayout(CalcolaLayoutPunti(parametri));

    // After the layout, because each picture is drawn at the size its LED label has just been
    // given.
    AggiornaLed();
    m_costruito = true;
}

void MkzPunti::ApplicaLayout(const LayoutPunti &layout)
{
    const int dpiX = logicalDpiX();
    const int dpiY = logicalDpiY();
    m_larghezzaTwips = layout.larghezza;
    m_altezzaTwips = layout.altezza;
    setFixedSize(pixel(layout.larghezza, dpiX), pixel(layout.altezza, dpiY));
    // At 96 dpi this is a widget of 1 by 1 pixel at -4, -4: out of sight but not hidden, since a
    // hidden widget cannot hold the focus.
    m_picKey->setGeometry(rettangoloPixel(QRectF(-60, -60, 15, 15), dpiX, dpiY));

    m_cboLivelli->setVisible(layout.recuperiVisibili);
    m_lblLivello->setVisible(layout.recuperiVisibili);
    m_lblDescrizioneRecuperi->setVisible(layout.recuperiVisibili);
    m_lblDescrizionePresenze->setGeometry(rettangoloPixel(layout.etichettaPresenze, dpiX, dpiY));
    m_lblDescrizioneRecuperi->setGeometry(rettangoloPixel(layout.etichettaRecuperi, dpiX, dpiY));
    m_cboLivelli->setGeometry(rettangoloPixel(layout.lista, dpiX, dpiY));
    m_lblLivello->setGeometry(rettangoloPixel(layout.etichettaLivello, dpiX, dpiY));

    for (std::size_t s = 0; s < m_cmdPre.size(); ++s) {
        // Disegna has already brought the columns to m_massimo + 1, the size of layout.colonne, so
        // one index serves both.
        const LayoutPunti::Colonna &colonna = layout.colonne[s];
        m_cmdPre[s]->setVisible(colonna.visibile);
        m_imgLed[s]->setVisible(colonna.visibile);
        m_cmdRec[s]->setVisible(colonna.visibile && layout.recuperiVisibili);
        if (!colonna.visibile)
            continue;
        m_cmdPre[s]->setGeometry(rettangoloPixel(colonna.presenza, dpiX, dpiY));
        m_imgLed[s]->setGeometry(rettangoloPixel(colonna.led, dpiX, dpiY));
        m_cmdRec[s]->setGeometry(rettangoloPixel(colonna.recupero, dpiX, dpiY));
    }
}

void MkzPunti::ApplicaColori()
{
    // System colours are resolved against the application's palette: the control's own palette has
    // its Window colour overwritten just below and would feed an earlier choice back.
    const QPalette sistema = QApplication::palette();
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Window, ColoreDaOle(m_coloreSfondo, sistema));
    setPalette(tavolozza);

    const QColor sfondo = ColoreDaOle(m_coloreSfondo, sistema);
    for (std::size_t s = 0; s < m_cmdPre.size(); ++s) {
        m_cmdPre[s]->impostaSfondo(sfondo);
        m_cmdRec[s]->impostaSfondo(sfondo);
    }

    const QColor testo = ColoreDaOle(m_coloreTesto, sistema);
    for (QLabel *etichetta : {m_lblLivello, m_lblDescrizionePresenze, m_lblDescrizioneRecuperi}) {
        QPalette colori = etichetta->palette();
        colori.setColor(QPalette::WindowText, testo);
        etichetta->setPalette(colori);
    }

    QPalette lista = m_cboLivelli->palette();
    // Styles differ in the roles they paint a combo box with, so both background roles and both
    // text roles are set.
    for (QPalette::ColorRole ruolo : {QPalette::Base, QPalette::Button})
        lista.setColor(ruolo, ColoreDaOle(m_coloreSfondoLivelli, sistema));
    for (QPalette::ColorRole ruolo : {QPalette::Text, QPalette::ButtonText})
        lista.setColor(ruolo, ColoreDaOle(m_coloreTestoLivelli, sistema));
    m_cboLivelli->setPalette(lista);
}

void MkzPunti::AggiornaLed()
{
    // Presences are trimmed first, then recoveries lose those scores. With the range 0 to 10,
    // presences 2049 (bits 0 and 11) become 1, and recoveries 3 become 2.
    m_punti = MascheraIntervallo(m_punti, m_minimo, m_massimo);
    m_recuperi = MascheraIntervallo(m_recuperi, m_minimo, m_massimo) & ~m_punti;
    if (!recuperiAttivi())
        m_recuperi = 0;

    // The level can be chosen only while at least one recovery is marked.
    const bool livelloAttivo = m_recuperi != 0;
    m_lblLivello->setEnabled(livelloAttivo);
    m_cboLivelli->setEnabled(livelloAttivo);

    for (int s = m_minimo; s <= m_massimo; ++s) {
        const auto i = std::size_t(s);
        const int32_t bit = int32_t(1) << s;
        const bool presenza = m_punti & bit;
        const bool recupero = !presenza && (m_recuperi & bit);
        m_cmdPre[i]->impostaGrassetto(presenza);
        m_cmdRec[i]->impostaGrassetto(recupero);
        // 101 is the unlit picture; presence adds 1, recovery 2, and the style its own value: with
        // a style value of 10, a recovery gives 113.
        const int numero = kImmagineSpenta + (presenza ? 1 : recupero ? 2 : 0) + m_stileLed;
        // Saves rendering a picture that is already shown. The 0 left by RimuoviColonna matches no
        // picture number, so a new LED is always drawn.
        if (numero == m_immagineLed[i])
            continue;
        m_imgLed[i]->setPixmap(ImmaginePunti(numero, m_imgLed[i]->size()));
        m_immagineLed[i] = int16_t(numero);
    }
}

// ---- saved layout -------------------------------------------------------------------------

void MkzPunti::InizializzaProprieta()
{
    // The fields are assigned directly, so the defaults are not reported as property writes; the
    // flag covers the FontChange event that setFont can raise.
    m_caricamento = true;
    m_lblDescrizionePresenze->setText(QString());
    m_lblDescrizioneRecuperi->setText(QString());
    m_lblLivello->setText(kLivelloPredefinito);
    m_recuperi = 0;
    m_disattivaRecuperi = 0;
    m_minimo = 0;
    m_massimo = 10;
    m_punti = 0;
    m_livello = 0;
    m_coloreSfondo = kColoreSfondoPulsanti;
    m_coloreSfondoLivelli = kColoreFinestra;
    m_coloreTesto = kColoreTestoPulsanti;
    m_coloreTestoLivelli = kColoreTestoFinestra;
    setFont(QFont()); // follow the container's font
    m_stileLed = mkzLSSfera;
    m_caricamento = false;
    Disegna();
}

// Saved layouts are outside input: a value the control could not show is replaced by its
// default instead of being trusted.
void MkzPunti::LeggiProprieta(const BorsaProprieta &borsa)
{
    // A value that cannot be read as a number gives the default too, not the 0 that toInt returns
    // on failure.
    const auto intero = [&borsa](const QString &nome, int predefinito) {
        bool ok = false;
        const int valore = borsa.leggi(nome, predefinito).toInt(&ok);
        return ok ? valore : predefinito;
    };
    // Read as unsigned because system colours such as 0x8000000F do not fit in an int.
    const auto colore = [&borsa](const QString &nome, uint32_t predefinito) {
        bool ok = false;
        const uint valore = borsa.leggi(nome, predefinito).toUInt(&ok);
        return ok ? uint32_t(valore) : predefinito;
    };

    // The highest score is settled first because the lowest is checked against it: a saved 12 to
    // 40 becomes 0 to 10.
    int massimo = intero(QStringLiteral("PunteggioMassimo"), 10);
    if (massimo < 0 || massimo > kPunteggioLimite)
        massimo = 10;
    int minimo = intero(QStringLiteral("PunteggioMinimo"), 0);
    if (minimo < 0 || minimo > massimo)
        minimo = 0;
    int stile = intero(QStringLiteral("LedStyle"), mkzLSSfera);
    if (!stileConosciuto(stile))
        stile = mkzLSSfera;
    int livello = intero(QStringLiteral("ValueLivello"), 0);
    if (livello < 0 || livello > kUltimoLivello)
        livello = 0;

    m_caricamento = true;
    m_lblDescrizionePresenze->setText(borsa.leggi(QStringLiteral("LabelPresenze"), QString()).toString());
    m_lblDescrizioneRecuperi->setText(borsa.leggi(QStringLiteral("LabelRecuperi"), QString()).toString());
    m_lblLivello->setText(borsa.leggi(QStringLiteral("LabelLivello"), kLivelloPredefinito).toString());
    m_disattivaRecuperi = intero(QStringLiteral("DisattivaRecuperi"), 0);
    m_minimo = int16_t(minimo);
    m_massimo = int16_t(massimo);
    m_coloreSfondo = colore(QStringLiteral("BackColor"), kColoreSfondoPulsanti);
    m_coloreSfondoLivelli = colore(QStringLiteral("BackColorLivelli"), kColoreFinestra);
    m_coloreTesto = colore(QStringLiteral("ForeColor"), kColoreTestoPulsanti);
    m_coloreTestoLivelli = colore(QStringLiteral("ForeColorLivelli"), kColoreTestoFinestra);
    const QVariant carattere = borsa.leggi(QStringLiteral("Font"), QVariant());
    // A default QFont clears the control's own font, so it inherits its parent's again.
    setFont(carattere.canConvert<QFont>() ? carattere.value<QFont>() : QFont());
    m_stileLed = mkzLedStyle(stile);
    // Negative masks become 0; bits outside the range are left for AggiornaLed to remove.
    m_punti = std::max(intero(QStringLiteral("ValuePunti"), 0), 0);
    m_recuperi = std::max(intero(QStringLiteral("ValueRecuperi"), 0), 0);
    m_livello = livello;
    // A score saved in both rows counts as a presence.
    m_recuperi &= ~m_punti;
    m_caricamento = false;
    Disegna();
}

// The third argument is the property's default and has to stay in step with the fallback in
// LeggiProprieta. Font is the special case: its default is the font the control would inherit,
// which is what an absent font leads to on reading.
void MkzPunti::ScriviProprieta(BorsaProprieta &borsa) const
{
    const QFont ambiente = parentWidget() ? parentWidget()->font() : QApplication::font();
    borsa.scrivi(QStringLiteral("LabelPresenze"), LabelPresenze(), QString());
    borsa.scrivi(QStringLiteral("LabelRecuperi"), LabelRecuperi(), QString());
    borsa.scrivi(QStringLiteral("LabelLivello"), LabelLivello(), kLivelloPredefinito);
    borsa.scrivi(QStringLiteral("DisattivaRecuperi"), m_disattivaRecuperi, 0);
    borsa.scrivi(QStringLiteral("PunteggioMinimo"), int(m_minimo), 0);
    borsa.scrivi(QStringLiteral("PunteggioMassimo"), int(m_massimo), 10);
    borsa.scrivi(QStringLiteral("BackColor"), m_coloreSfondo, kColoreSfondoPulsanti);
    borsa.scrivi(QStringLiteral("BackColorLivelli"), m_coloreSfondoLivelli, kColoreFinestra);
    borsa.scrivi(QStringLiteral("ForeColor"), m_coloreTesto, kColoreTestoPulsanti);
    borsa.scrivi(QStringLiteral("ForeColorLivelli"), m_coloreTestoLivelli, kColoreTestoFinestra);
    borsa.scrivi(QStringLiteral("Font"), font(), ambiente);
    borsa.scrivi(QStringLiteral("LedStyle"), int(m_stileLed), int(mkzLSSfera));
    borsa.scrivi(QStringLiteral("ValuePunti"), m_punti, 0);
    borsa.scrivi(QStringLiteral("ValueRecuperi"), m_recuperi, 0);
    borsa.scrivi(QStringLiteral("ValueLivello"), m_livello, 0);
}
