#include "core/mkzFunzioniFile.h"

#include "core/CartellaDati.h"
#include "core/ErroreFileTemporaneo.h"
#include "core/MotiviSalvataggio.h"
#include "core/RegistroTemporanei.h"
#include "core/TemporaneiRimasti.h"
#include "core/mkzFunzioniGeneriche.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString sorgente = QStringLiteral("mkzFunzioniFile");

// The last two letters of the temporary names, shared by every caller for the whole run.
char primaLettera = 0;
char secondaLettera = 0;

void avanzaSuffisso()
{
    if (primaLettera == 0) {
        primaLettera = 'A';
        secondaLettera = 'A' - 1;
    }
    if (++secondaLettera > 'Z') {
        secondaLettera = 'A';
        if (++primaLettera > 'Z')
            primaLettera = 'A';
    }
}

qsizetype ultimoSeparatore(const QString &percorso)
{
    return std::max(percorso.lastIndexOf(u'\\'), percorso.lastIndexOf(u'/'));
}

ErroreNumerato percorsoNonValido(int numero, const QString &procedura, const QString &percorso)
{
    return ErroreNumerato(numero, sorgente,
                          QStringLiteral("Errore in ") + procedura +
                              QStringLiteral(".\r\n\r\nIl percorso <") + percorso +
                              QStringLiteral("> non è un percorso valido."));
}

// Whether what is written to the new file fd finds room: a block is written and taken away again, the
// file left empty. A full disk takes an empty file and refuses its content. A limit on the size of the
// process's files is no fault of the folder's: every other folder would refuse the same. 0 when there is
// room, else the system's error.
int erroreContenuto(int fd)
{
    static const QByteArray blocco(4096, '\0');
    // A write cut short says nothing of why: the next one tells.
    for (qsizetype scritti = 0; scritti < blocco.size();) {
        const ssize_t n = ::write(fd, blocco.constData() + scritti, size_t(blocco.size() - scritti));
        if (n > 0) {
            scritti += n;
            continue;
        }
        const int errore = n < 0 ? errno : ENOSPC;
        if (errore == EINTR)
            continue;
        if (errore != EFBIG)
            return errore;
        break;
    }
    return ::ftruncate(fd, 0) == 0 ? 0 : errno;
}

// A new empty file of the temporary files' form in the folder, created at once and exclusively so
// that no other program can take the name, in a folder that has room for its content; empty, with
// motivo saying why, when the folder takes none.
QString creaTemporaneo(const QString &cartella, QString &motivo)
{
    // No folder at all is not the root folder.
    if (cartella.isEmpty()) {
        motivo = QStringLiteral("La cartella non esiste.");
        return {};
    }
    if (motivo = motivoCartellaDatiSmontata(cartella); !motivo.isEmpty())
        return {};
    const QString base = mkzPathConBarra(cartella);
    const QDate origine(1899, 12, 30);
    QString nome;
    int errore = 0;
    for (int tentativo = 0; tentativo < 10; ++tentativo) {
        avanzaSuffisso();
        mkzPausa(10);
        const QDateTime adesso = QDateTime::currentDateTime();
        nome = base + u'~' + QString::number(origine.daysTo(adesso.date())) +
               QString::number(adesso.time().msecsSinceStartOfDay()) + QChar(primaLettera) +
               QChar(secondaLettera) + QStringLiteral("~.tmp");
        const QByteArray percorso = QFile::encodeName(nome);
        const int fd = ::open(percorso.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            const int senzaPosto = erroreContenuto(fd);
            // What tells it from any other file at its name is taken from the open file itself.
            if (senzaPosto == 0)
                registraTemporaneo(nome, fd);
            RegistroTemporanei senzaSpazio;
            if (const std::optional<IdentitaFile> identita = identitaDi(fd); identita && senzaPosto != 0)
                senzaSpazio.aggiungi(nome, *identita);
            ::close(fd);
            if (senzaPosto == 0)
                return nome;
            // The file just made goes, while it is still that file.
            senzaSpazio.rimuovi(nome);
            motivo = motivoPasso(PassoSalvataggio::Scrittura, senzaPosto);
            return {};
        }
        errore = errno;
        // Only a name already taken is worth another: a folder that refuses one refuses them all.
        if (errore != EEXIST)
            break;
    }
    motivo = motivoCreazione(nome, errore);
    return {};
}

ErroreFileTemporaneo nonCreato(const QString &cartella, const QString &motivo)
{
    return ErroreFileTemporaneo(30019, sorgente,
                                QStringLiteral("Impossibile creare il file temporaneo nella cartella <%1>.")
                                    .arg(QDir::toNativeSeparators(QDir::cleanPath(cartella))),
                                motivo);
}

} // namespace

QString mkzFileTemporaneoNome()
{
    const QString dati = cartellaDati();
    // Where the data folder's disk was unmounted, the work is refused and the user told, rather than its
    // files going elsewhere unseen.
    if (const QString smontata = motivoCartellaDatiSmontata(dati); !smontata.isEmpty())
        throw ErroreFileTemporaneo(30019, sorgente, QStringLiteral("Impossibile creare un file temporaneo."),
                                   smontata);
    assicuraCartellaDati();
    QString motivoDati;
    if (QString nome = creaTemporaneo(dati, motivoDati); !nome.isEmpty())
        return nome;
    // A data folder that cannot be written (a read-only disk, a folder of another user's) still
    // leaves the program its work: the temporary files go to a folder of its own instead.
    QString motivoPrivata;
    const QString privata = cartellaTemporaneaPrivata(&motivoPrivata);
    if (!privata.isEmpty()) {
        if (QString nome = creaTemporaneo(privata, motivoPrivata); !nome.isEmpty())
            return nome;
    }
    throw ErroreFileTemporaneo(30019, sorgente, QStringLiteral("Impossibile creare un file temporaneo."),
                               motivoDueCartelle(dati, motivoDati, motivoPrivata));
}

QString mkzFileTemporaneoNomeIn(const QString &cartella)
{
    QString motivo;
    const QString nome = creaTemporaneo(cartella, motivo);
    if (nome.isEmpty())
        throw nonCreato(cartella, motivo);
    return nome;
}

QString mkzFileTemporaneoNomeIn(const QString &cartella, QString &motivo)
{
    return creaTemporaneo(cartella, motivo);
}

QString mkzFileTemporaneoScrivibile(const QString &attuale)
{
    // A file put at the name since the run made its own stays as it is: the work goes to a new one.
    if (temporaneoOccupato(attuale))
        return mkzFileTemporaneoNome();
    QString motivo;
    const QString prova = creaTemporaneo(QFileInfo(attuale).absolutePath(), motivo);
    if (prova.isEmpty())
        return mkzFileTemporaneoNome();
    rimuoviTemporaneo(prova);
    return attuale;
}

QString mkzFileNomeDaPercorso(const QString &percorso)
{
    const qsizetype punto = percorso.lastIndexOf(u'.');
    const qsizetype barra = ultimoSeparatore(percorso);
    if (punto < 0 || punto < barra)
        throw percorsoNonValido(30020, QStringLiteral("mkzFileNomeDaPercorso"), percorso);
    return percorso.mid(barra + 1, punto - barra - 1);
}

QString mkzFileNomeVisibile(const QString &percorso)
{
    const qsizetype punto = percorso.lastIndexOf(u'.');
    const qsizetype barra = ultimoSeparatore(percorso);
    const qsizetype fine = punto > barra ? punto : percorso.size();
    return percorso.mid(barra + 1, fine - barra - 1);
}

QString mkzFilePathDaPercorso(const QString &percorso)
{
    const qsizetype barra = ultimoSeparatore(percorso);
    if (barra < 0)
        throw percorsoNonValido(30021, QStringLiteral("mkzFilePathDaPercorso"), percorso);
    return percorso.left(barra);
}

QString mkzFilePathSuperiore(const QString &percorso)
{
    QString senzaUltima = percorso;
    if (senzaUltima.endsWith(u'\\') || senzaUltima.endsWith(u'/'))
        senzaUltima.chop(1);
    const qsizetype barra = ultimoSeparatore(senzaUltima);
    return barra < 0 ? percorso : senzaUltima.left(barra + 1);
}
