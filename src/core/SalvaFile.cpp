#include "core/SalvaFile.h"

#include "core/CartellaDati.h"
#include "core/TemporaneiRimasti.h"
#include "core/mkzFunzioniFile.h"

#include <QFileInfo>

#include <utility>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include "core/ChiamateSalvataggio.h"
#endif

namespace {

// Why the file went neither to its folder `cartella` (motivo) nor to the other one it would go on in
// (motivoAltra), as the user knows them: the data folder and the system's temporary folder, never the
// program's private folder, where a file that goes on in the data folder was.
QString motivoEntrambe(const QString &cartella, const QString &motivo, const QString &motivoAltra,
                       bool dallaPrivata)
{
    return dallaPrivata ? motivoDueCartelle(cartellaDati(), motivoAltra, motivo)
                        : motivoDueCartelle(cartella, motivo, motivoAltra);
}

} // namespace

FileSalvato::FileSalvato(const QString &percorso) : m_percorso(percorso) {}

FileSalvato::FileSalvato(const QString &percorso,
                         std::function<CartellaSalvataggio *(const QString &)> cartellaDi)
    : m_percorso(percorso), m_cartellaDi(std::move(cartellaDi))
{}

FileSalvato::~FileSalvato()
{
    scarta();
}

// The copy is always opened for writing alone, unbuffered: the mode asked is not needed.
bool FileSalvato::open(OpenMode)
{
    scarta();
    m_avviso.clear();
    m_motivo = motivoNonSalvabile(m_percorso);
    if (!m_motivo.isEmpty())
        return false;
    m_bersaglio = fileSostituito(m_percorso);
    const QFileInfo bersaglio(m_bersaglio);
    if (m_cartellaDi) {
        m_cartella = m_cartellaDi(bersaglio.path());
    } else {
        m_cartellaPropria = std::make_unique<CartellaSalvataggio>(bersaglio.path());
        m_cartella = m_cartellaPropria.get();
    }
    if (!m_cartella) {
        m_motivo = motivoNonCreato(m_percorso);
        return false;
    }
    if (const CartellaSalvataggio::Esito fallimento =
            m_cartella->creaCopia(*this, bersaglio.fileName(), m_copia)) {
        fallisci(*fallimento);
        return false;
    }
    m_copiaPresente = true;
    m_completa = false;
    m_scritti = 0;
    return true;
}

qint64 FileSalvato::writeData(const char *dati, qint64 lunghezza)
{
    if (!m_motivo.isEmpty())
        return -1;
#if defined(Q_OS_WIN)
    const qint64 scritti = QFile::writeData(dati, lunghezza);
    if (scritti == lunghezza)
        return scritti;
    // Here the system's reason is not known: the write was taken in part at most.
    m_motivo = motivoNonScritto();
    return -1;
#else
    if (const CartellaSalvataggio::Esito fallimento = m_cartella->scrivi(m_copia, dati, lunghezza)) {
        if (!spostaSenzaPosto(*fallimento, dati, lunghezza))
            return -1;
    }
    m_scritti += lunghezza;
    return lunghezza;
#endif
}

#if !defined(Q_OS_WIN)
bool FileSalvato::spostaSenzaPosto(const CartellaSalvataggio::Fallimento &fallimento, const char *dati,
                                   qint64 lunghezza)
{
    fallisci(fallimento);
    if (!m_spostabile || m_cartellaDi || !m_percorsoDato.isEmpty() || !discoPieno(fallimento.errore))
        return false;
    QString motivo;
    const QString privata = cartellaTemporaneaPrivata(&motivo);
    const QString qui = QFileInfo(m_bersaglio).path();
    // A file of the private folder goes on in the data folder, any other in the private folder.
    const bool dallaPrivata =
        !privata.isEmpty() && QFileInfo(privata).canonicalFilePath() == QFileInfo(qui).canonicalFilePath();
    const QString altra = dallaPrivata ? cartellaDati() : privata;
    if (altra.isEmpty()) {
        m_motivo = motivoDueCartelle(qui, m_motivo, motivo);
        return false;
    }
    const QString nuovo = mkzFileTemporaneoNomeIn(altra, motivo);
    if (nuovo.isEmpty()) {
        m_motivo = motivoEntrambe(qui, m_motivo, motivo, dallaPrivata);
        return false;
    }
    auto cartella = std::make_unique<CartellaSalvataggio>(altra);
    CartellaSalvataggio::Copia copia;
    // The copy with nothing yet is this file's from now on: the old copy is read on its descriptor.
    QFile::close();
    CartellaSalvataggio::Esito esito = cartella->creaCopia(*this, QFileInfo(nuovo).fileName(), copia);
    if (!esito) {
        esito = copiaScritti(*cartella, copia);
        if (!esito)
            esito = cartella->scrivi(copia, dati, lunghezza);
        if (esito)
            cartella->scarta(*this, copia);
    }
    if (esito) {
        rimuoviTemporaneo(nuovo);
        m_motivo = motivoEntrambe(qui, m_motivo,
                                  esito->passo == PassoSalvataggio::Creazione
                                      ? motivoCreazione(nuovo, esito->errore)
                                      : motivoPasso(esito->passo, esito->errore),
                                  dallaPrivata);
        // Open again on the old copy, which goes as a failed one does.
        QFile::open(m_copia.descrittore, WriteOnly | Unbuffered, DontCloseHandle);
        return false;
    }
    QFile vecchia;
    m_cartella->scarta(vecchia, m_copia);
    m_percorsoDato = m_percorso;
    m_motivoSpostamento = m_motivo;
    m_dallaPrivata = dallaPrivata;
    m_motivo.clear();
    m_percorso = nuovo;
    m_bersaglio = nuovo;
    m_cartellaPropria = std::move(cartella);
    m_cartella = m_cartellaPropria.get();
    m_copia = copia;
    return true;
}

CartellaSalvataggio::Esito FileSalvato::copiaScritti(CartellaSalvataggio &cartella,
                                                     const CartellaSalvataggio::Copia &copia) const
{
    ChiamateSalvataggio &chiamate = ChiamateSalvataggio::attuali();
    QByteArray blocco(64 * 1024, Qt::Uninitialized);
    for (qint64 letti = 0; letti < m_scritti;) {
        const size_t quanti = size_t(std::min<qint64>(blocco.size(), m_scritti - letti));
        const ssize_t n = senzaInterruzioni(
            [&] { return chiamate.leggiDa(m_copia.descrittore, blocco.data(), quanti, off_t(letti)); });
        // A copy that gives back less than it took cannot be moved whole.
        if (n <= 0)
            return CartellaSalvataggio::Fallimento{PassoSalvataggio::Scrittura, n < 0 ? errno : EIO};
        if (const CartellaSalvataggio::Esito scritto = cartella.scrivi(copia, blocco.constData(), n))
            return scritto;
        letti += n;
    }
    return {};
}
#endif

bool FileSalvato::completa(bool suDisco)
{
    if (!m_copiaPresente || m_completa) {
        if (m_motivo.isEmpty())
            m_motivo = motivoNonCreato(m_percorso);
        return false;
    }
    m_identitaCopia.reset();
    if (m_motivo.isEmpty()) {
#if !defined(Q_OS_WIN)
        // Its content is whole: what it is now is what takes the file's name.
        m_identitaCopia = identitaDi(m_copia.descrittore);
#endif
        if (const CartellaSalvataggio::Esito fallimento = m_cartella->completa(*this, m_copia, suDisco))
            fallisci(*fallimento);
#if !defined(Q_OS_WIN)
        // Rewritten into the old file instead, which then changes as it is written.
        if (m_copia.sulPosto)
            m_identitaCopia.reset();
#endif
    }
    if (!m_motivo.isEmpty()) {
        rimuoviCopia();
        return false;
    }
    m_completa = true;
    return true;
}

bool FileSalvato::sostituisci()
{
    if (!m_completa) {
        if (m_motivo.isEmpty())
            m_motivo = motivoNonCreato(m_percorso);
        return false;
    }
    // What took the target's place since the copy was made is no file to replace either, nor a file
    // put at the name of one of the run's temporary files.
    if (nonFileRegolare(m_bersaglio))
        m_motivo = motivoNonCreato(m_percorso);
    else if (temporaneoOccupato(m_bersaglio))
        m_motivo = motivoTemporaneoOccupato();
    if (!m_motivo.isEmpty()) {
        rimuoviCopia();
        return false;
    }
    SostituzioneTemporaneo temporaneo(m_bersaglio, m_identitaCopia);
    if (const CartellaSalvataggio::Esito fallimento = m_cartella->sostituisci(m_copia)) {
        fallisci(*fallimento);
        rimuoviCopia();
        return false;
    }
    temporaneo.conclusa();
    m_copiaPresente = false;
    m_completa = false;
    // In its place, the file it went to is the one saved.
    m_percorsoDato.clear();
    m_motivoSpostamento.clear();
    return true;
}

bool FileSalvato::conferma()
{
    if (!completa(true) || !sostituisci())
        return false;
    if (!m_cartella->sincronizza())
        m_avviso = avvisoNonSuDisco(m_percorso);
    return true;
}

void FileSalvato::scarta()
{
    if (m_copiaPresente)
        rimuoviCopia();
    else if (isOpen())
        close();
}

void FileSalvato::fallisci(const CartellaSalvataggio::Fallimento &fallimento)
{
    m_motivo = fallimento.passo == PassoSalvataggio::Creazione
                   ? motivoCreazione(m_percorso, fallimento.errore)
                   : motivoPasso(fallimento.passo, fallimento.errore);
    if (fallimento.vecchioDanneggiato)
        m_motivo += QStringLiteral("\r\n") + motivoNonRipristinato(m_bersaglio);
    // The folder it went to failed it too: both are told.
    if (!m_percorsoDato.isEmpty())
        m_motivo = motivoEntrambe(QFileInfo(fileSostituito(m_percorsoDato)).path(), m_motivoSpostamento,
                                  m_motivo, m_dallaPrivata);
}

void FileSalvato::rimuoviCopia()
{
    if (!m_cartella->scarta(*this, m_copia)) {
        if (!m_motivo.isEmpty())
            m_motivo += QStringLiteral("\r\n");
        m_motivo += QStringLiteral("È rimasta la copia <%1>.").arg(m_cartella->percorso(m_copia.nome));
    }
    m_copiaPresente = false;
    m_completa = false;
    lasciaSpostamento();
}

void FileSalvato::lasciaSpostamento()
{
    if (m_percorsoDato.isEmpty())
        return;
    rimuoviTemporaneo(m_percorso);
    m_percorso = m_percorsoDato;
    m_bersaglio = fileSostituito(m_percorso);
    m_percorsoDato.clear();
    m_motivoSpostamento.clear();
}

EsitoSalvataggio FileSalvato::esito() const
{
    return EsitoSalvataggio::daTesti(m_motivo, m_avviso);
}

EsitoSalvataggio salvaFileIntero(const QString &percorso, const QByteArray &contenuto)
{
    FileSalvato file(percorso);
    const bool salvato = file.open() && file.write(contenuto) == contenuto.size() && file.conferma();
    return salvato ? file.esito() : EsitoSalvataggio::fallito(file.motivo());
}

bool scriviSuDisco(QFileDevice &file)
{
#if defined(Q_OS_WIN)
    return ::_commit(file.handle()) == 0;
#else
    return ChiamateSalvataggio::attuali().sincronizza(file.handle()) == 0;
#endif
}
