#include "core/SalvaFile.h"

#include <QFileInfo>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include "core/ChiamateSalvataggio.h"
#endif

FileSalvato::FileSalvato(const QString &percorso) : m_percorso(percorso) {}

FileSalvato::~FileSalvato()
{
    scarta();
}

// The copy is always opened for writing alone, unbuffered: the mode asked is not needed.
bool FileSalvato::open(OpenMode)
{
    scarta();
    m_sostituzioneFallita = false;
    m_motivo = motivoNonSalvabile(m_percorso);
    if (!m_motivo.isEmpty())
        return false;
    m_bersaglio = fileSostituito(m_percorso);
    const QFileInfo bersaglio(m_bersaglio);
    m_cartella = std::make_unique<CartellaSalvataggio>(bersaglio.path());
    switch (m_cartella->creaCopia(*this, bersaglio.fileName(), m_copia)) {
    case CartellaSalvataggio::EsitoCopia::Aperta: return true;
    case CartellaSalvataggio::EsitoCopia::NessunNomeLibero: m_motivo = motivoNessunNomeLibero(); break;
    case CartellaSalvataggio::EsitoCopia::NonCreata: m_motivo = motivoNonCreato(m_percorso); break;
    }
    return false;
}

qint64 FileSalvato::writeData(const char *dati, qint64 lunghezza)
{
    if (!m_motivo.isEmpty())
        return -1;
    const qint64 scritti = QFile::writeData(dati, lunghezza);
    if (scritti == lunghezza)
        return scritti;
    // error() keeps what the system said, if anything: a full disk or a size limit.
    m_motivo = motivoNonScritto();
    return -1;
}

bool FileSalvato::conferma()
{
    if (!isOpen()) {
        if (m_motivo.isEmpty())
            m_motivo = motivoNonCreato(m_percorso);
        return false;
    }
    if (m_motivo.isEmpty() && !scriviSuDisco(*this))
        m_motivo = motivoNonScritto();
    close();
    if (m_motivo.isEmpty() && error() != NoError)
        m_motivo = motivoNonScritto();
    // What took the target's place since the copy was made is no file to replace either.
    if (m_motivo.isEmpty() && nonFileRegolare(m_bersaglio))
        m_motivo = motivoNonCreato(m_percorso);
    if (m_motivo.isEmpty()) {
        if (m_cartella->rinomina(m_copia, QFileInfo(m_bersaglio).fileName())) {
            m_copia.clear();
            if (m_cartella->sincronizza())
                return true;
            m_motivo = motivoCartellaNonSuDisco();
            return false;
        }
        m_sostituzioneFallita = true;
        m_motivo = QStringLiteral("Il file precedente non può essere sostituito.");
    }
    rimuoviCopia();
    return false;
}

void FileSalvato::scarta()
{
    if (isOpen())
        close();
    rimuoviCopia();
}

void FileSalvato::rimuoviCopia()
{
    if (m_copia.isEmpty())
        return;
    if (!m_cartella->rimuovi(m_copia)) {
        if (!m_motivo.isEmpty())
            m_motivo += QStringLiteral("\r\n");
        m_motivo += QStringLiteral("È rimasta la copia <%1>.").arg(m_cartella->percorso(m_copia));
    }
    m_copia.clear();
}

bool salvaFileIntero(const QString &percorso, const QByteArray &contenuto, QString *motivo)
{
    FileSalvato file(percorso);
    if (file.open() && file.write(contenuto) == contenuto.size() && file.conferma())
        return true;
    if (motivo)
        *motivo = file.motivo();
    return false;
}

QString conMotivo(const QString &messaggio, const QString &motivo)
{
    return motivo.isEmpty() ? messaggio : messaggio + QStringLiteral("\r\n\r\n") + motivo;
}

bool scriviSuDisco(QFileDevice &file)
{
#if defined(Q_OS_WIN)
    return ::_commit(file.handle()) == 0;
#else
    return ChiamateSalvataggio::attuali().sincronizza(file.handle()) == 0;
#endif
}
