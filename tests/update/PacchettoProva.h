#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

// Packages built by the tests: each entry a name, its bytes and, where the test wants a link
// or a special file, the Unix mode stored in its attributes. Stored entries (no compression)
// keep each entry's bytes findable in the package.
struct VoceProva
{
    QString nome;
    QByteArray contenuto;
    quint32 modo = 0100644;
};

inline bool creaPacchetto(const QString &percorso, const QList<VoceProva> &voci, bool compresso = true)
{
    QuaZip zip(percorso);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const VoceProva &v : voci) {
        QuaZipNewInfo info(v.nome);
        info.externalAttr = v.modo << 16;
        QuaZipFile f(&zip);
        if (!f.open(QIODevice::WriteOnly, info, nullptr, 0, compresso ? Z_DEFLATED : 0))
            return false;
        f.write(v.contenuto);
        f.close();
        if (f.getZipError() != UNZ_OK)
            return false;
    }
    zip.close();
    return zip.getZipError() == UNZ_OK;
}

// Every file below a folder with its bytes, by relative path; folders as "name/".
inline QMap<QString, QByteArray> istantanea(const QString &cartella)
{
    QMap<QString, QByteArray> m;
    const QDir radice(cartella);
    const std::function<void(const QString &)> visita = [&](const QString &percorso) {
        const QDir d(percorso);
        for (const QFileInfo &i :
             d.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            const QString rel = radice.relativeFilePath(i.filePath());
            if (i.isDir() && !i.isSymLink()) {
                m.insert(rel + QLatin1Char('/'), {});
                visita(i.filePath());
            } else {
                QFile f(i.filePath());
                m.insert(rel, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<?>"));
            }
        }
    };
    visita(cartella);
    return m;
}
