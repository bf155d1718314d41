#include "core/CartellaScrivibile.h"

#include "core/MotiviSalvataggio.h"
#include "core/TemporaneiRimasti.h"
#include "core/mkzFunzioniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// A path as the system's tables write it, with a space, a tab, a newline or a backslash as an octal
// escape (\040, \011, \012, \134; a backslash as \\ too, in the table of file systems), in the file names'
// own encoding. Any other backslash stands for itself.
QString percorsoDaTabella(const QByteArray &campo)
{
    static const std::pair<QByteArrayView, char> escape[] = {
        {"\\040", ' '}, {"\\011", '\t'}, {"\\012", '\n'}, {"\\134", '\\'}, {"\\\\", '\\'}};
    QByteArray nome;
    for (qsizetype i = 0; i < campo.size();) {
        const auto trovato = std::find_if(std::begin(escape), std::end(escape), [&](const auto &e) {
            return QByteArrayView(campo).sliced(i).startsWith(e.first);
        });
        if (trovato == std::end(escape)) {
            nome += campo[i++];
        } else {
            nome += trovato->second;
            i += trovato->first.size();
        }
    }
    return QDir::cleanPath(QFile::decodeName(nome));
}

// The mount points the table of file systems declares, read as the system reads it: a line of fields
// apart by spaces or tabs, the second the mount point; a comment or an empty line declares none, nor does
// a swap area, which has none. A disk mounted by hand (noauto) is declared all the same.
QStringList puntiDichiarati(const QByteArray &fstab)
{
    QStringList punti;
    for (const QByteArray &riga : fstab.split('\n')) {
        const QList<QByteArray> campi = riga.simplified().split(' ');
        if (campi.size() < 2 || campi[0].startsWith('#') || !campi[1].startsWith('/') ||
            campi.value(2) == "swap")
            continue;
        punti << percorsoDaTabella(campi[1]);
    }
    return punti;
}

// The mount points of the process's mount namespace: the fifth field of each line.
QStringList puntiMontati(const QByteArray &mountinfo)
{
    QStringList punti;
    for (const QByteArray &riga : mountinfo.split('\n')) {
        const QList<QByteArray> campi = riga.split(' ');
        if (campi.size() > 4)
            punti << percorsoDaTabella(campi[4]);
    }
    return punti;
}

// Whether the path is the mount point or lies under it.
bool sotto(const QString &percorso, const QString &punto)
{
    return percorso == punto || punto == QLatin1String("/") || percorso.startsWith(punto + u'/');
}

QByteArray contenuto(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

QString motivoCartellaNonScrivibile(const QString &cartella)
{
    QString motivo;
    const QString prova = mkzFileTemporaneoNomeIn(cartella, motivo);
    if (!prova.isEmpty())
        rimuoviTemporaneo(prova);
    return motivo;
}

bool suDiscoNonMontato(const QString &cartella, const QByteArray &fstab, const QByteArray &mountinfo)
{
    const QStringList montati = puntiMontati(mountinfo);
    // Every mount namespace has its root mounted: a table that lists nothing (there is none to read, on a
    // system that keeps none) tells nothing.
    if (montati.isEmpty() || cartella.isEmpty())
        return false;
    const QString percorso = QDir::cleanPath(QFileInfo(cartella).absoluteFilePath());
    // The folder lies on the file system of the deepest mount point over it.
    QString punto;
    for (const QStringList &punti : {puntiDichiarati(fstab), montati})
        for (const QString &p : punti)
            if (p.size() > punto.size() && sotto(percorso, p))
                punto = p;
    return !punto.isEmpty() && !montati.contains(punto);
}

bool cartellaMancante(const QString &cartella)
{
    QString parte = QDir::cleanPath(cartella);
    if (parte.isEmpty())
        return false;
    // Reached through a link, a folder lies where the link leads.
    const QString reale = QFileInfo(parte).canonicalFilePath();
    if (suDiscoNonMontato(reale.isEmpty() ? parte : reale, contenuto(QStringLiteral("/etc/fstab")),
                          contenuto(QStringLiteral("/proc/self/mountinfo"))))
        return true;
    if (QFileInfo::exists(parte))
        return false;
    for (QString superiore = QFileInfo(parte).path(); superiore != parte;
         parte = superiore, superiore = QFileInfo(parte).path())
        if (QFileInfo::exists(superiore))
            return QFileInfo(superiore).isDir();
    return true;
}

QString motivoCartellaNonCreata(const QString &cartella, QString *dove)
{
    QString daCreare = QDir::cleanPath(cartella);
    while (!QFileInfo::exists(QFileInfo(daCreare).path()) && QFileInfo(daCreare).path() != daCreare)
        daCreare = QFileInfo(daCreare).path();
    if (dove)
        *dove = QFileInfo(daCreare).path();
    return QFileInfo::exists(daCreare) ? motivoNonCartella(daCreare) : motivoNonCreato(daCreare);
}
