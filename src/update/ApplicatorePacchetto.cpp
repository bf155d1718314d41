#include "update/ApplicatorePacchetto.h"

#include "update/AvanzamentoPacchetto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <quazip.h>
#include <quazipfile.h>

#include <filesystem>

namespace {

constexpr qint64 pezzo = 256 * 1024;

// The kind bits of a Unix mode kept in the high half of an entry's external attributes.
constexpr quint32 tipoFile = 0170000;
constexpr quint32 fileRegolare = 0100000;
constexpr quint32 cartella = 0040000;

// Tells a percentage only when its whole value changes.
class Percento
{
public:
    explicit Percento(void (AvanzamentoPacchetto::*dici)(int)) : m_dici(dici) {}
    void aggiorna(AvanzamentoPacchetto &a, int64_t fatto, int64_t totale)
    {
        const int p = totale > 0 ? int(fatto * 100 / totale) : 100;
        if (p != m_ultimo)
            (a.*m_dici)(m_ultimo = p);
    }
    void azzera() { m_ultimo = -1; }

private:
    void (AvanzamentoPacchetto::*m_dici)(int);
    int m_ultimo = -1;
};

} // namespace

ApplicatorePacchetto::ApplicatorePacchetto(QString pacchetto, QString destinazione)
    : m_pacchetto(std::move(pacchetto)), m_destinazione(std::move(destinazione))
{}

QString ApplicatorePacchetto::percorsoSicuro(const QString &nomeVoce)
{
    QString nome = nomeVoce;
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QRegularExpression unita(QStringLiteral("^[A-Za-z]:"));
    if (nome.isEmpty() || nome.startsWith(QLatin1Char('/')) || nome.contains(QChar(0)) ||
        unita.match(nome).hasMatch())
        return {};
    const bool cartellaFinale = nome.endsWith(QLatin1Char('/'));
    if (cartellaFinale)
        nome.chop(1);
    const QStringList parti = nome.split(QLatin1Char('/'));
    for (const QString &p : parti)
        if (p.isEmpty() || p == QLatin1String(".") || p == QLatin1String(".."))
            return {};
    return cartellaFinale ? nome + QLatin1Char('/') : nome;
}

bool ApplicatorePacchetto::esamina(QList<Voce> &voci, int64_t &totale) const
{
    QuaZip zip(m_pacchetto);
    if (!zip.open(QuaZip::mdUnzip))
        return false;
    const QList<QuaZipFileInfo64> elenco = zip.getFileInfoList64();
    if (zip.getZipError() != UNZ_OK)
        return false;
    totale = 0;
    for (const QuaZipFileInfo64 &info : elenco) {
        const QString percorso = percorsoSicuro(info.name);
        const quint32 tipo = (info.externalAttr >> 16) & tipoFile;
        if (percorso.isEmpty() || info.isSymbolicLink() || (tipo != 0 && tipo != fileRegolare && tipo != cartella))
            return false;
        const bool dir = percorso.endsWith(QLatin1Char('/'));
        if (info.uncompressedSize > quint64(DimensioneMassima) || (dir && info.uncompressedSize != 0))
            return false;
        totale += int64_t(info.uncompressedSize);
        if (totale > DimensioneMassima)
            return false;
        voci.append({dir ? percorso.chopped(1) : percorso, dir, int64_t(info.uncompressedSize)});
    }
    QStorageInfo disco(m_destinazione);
    return !disco.isValid() || disco.bytesAvailable() >= totale;
}

bool ApplicatorePacchetto::estrai(const QString &temporanea, const QList<Voce> &voci, int64_t totale,
                                 AvanzamentoPacchetto &avanzamento) const
{
    QuaZip zip(m_pacchetto);
    if (!zip.open(QuaZip::mdUnzip))
        return false;
    Percento perVoce(&AvanzamentoPacchetto::percentoVoce);
    Percento perTotale(&AvanzamentoPacchetto::percentoTotale);
    const QDir radice(temporanea);
    int64_t fatti = 0;
    qsizetype k = 0;
    for (bool altra = zip.goToFirstFile(); altra; altra = zip.goToNextFile(), ++k) {
        if (k >= voci.size())
            return false;
        const Voce &v = voci[k];
        avanzamento.voce(v.percorso);
        perVoce.azzera();
        if (v.cartella) {
            if (!radice.mkpath(v.percorso))
                return false;
            continue;
        }
        if (!radice.mkpath(QFileInfo(v.percorso).path()))
            return false;
        QuaZipFile ingresso(&zip);
        QFile uscita(radice.filePath(v.percorso));
        if (!ingresso.open(QIODevice::ReadOnly) || !uscita.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
        int64_t scritti = 0;
        for (;;) {
            // One byte past the declared size is enough to catch an entry that lies about it.
            const QByteArray b = ingresso.read(std::min<int64_t>(pezzo, v.dimensione - scritti + 1));
            if (b.isEmpty())
                break;
            scritti += b.size();
            if (scritti > v.dimensione || uscita.write(b) != b.size())
                return false;
            perVoce.aggiorna(avanzamento, scritti, v.dimensione);
            perTotale.aggiorna(avanzamento, fatti + scritti, totale);
        }
        ingresso.close();
        if (ingresso.getZipError() != UNZ_OK || scritti != v.dimensione || !uscita.flush())
            return false;
        fatti += scritti;
        perVoce.aggiorna(avanzamento, 1, 1);
        perTotale.aggiorna(avanzamento, fatti, totale);
    }
    return zip.getZipError() == UNZ_OK && k == voci.size();
}

bool ApplicatorePacchetto::sposta(const QString &temporanea, const QList<Voce> &voci) const
{
    const QDir destinazione(m_destinazione);
    // A file where a folder goes, or the other way round, is found before anything moves.
    for (const Voce &v : voci) {
        const QFileInfo bersaglio(destinazione.filePath(v.percorso));
        if (bersaglio.exists() && (bersaglio.isDir() != v.cartella || bersaglio.isSymLink()))
            return false;
    }
    for (const Voce &v : voci) {
        if (v.cartella) {
            if (!destinazione.mkpath(v.percorso))
                return false;
            continue;
        }
        if (!destinazione.mkpath(QFileInfo(v.percorso).path()))
            return false;
        std::error_code errore;
        std::filesystem::rename(QDir(temporanea).filePath(v.percorso).toStdString(),
                                destinazione.filePath(v.percorso).toStdString(), errore);
        if (errore)
            return false;
    }
    return true;
}

ApplicatorePacchetto::Esito ApplicatorePacchetto::applica(AvanzamentoPacchetto &avanzamento)
{
    if (!QFileInfo::exists(m_pacchetto))
        return Esito::Assente;
    QList<Voce> voci;
    int64_t totale = 0;
    bool applicato = false;
    if (QFileInfo(m_pacchetto).isFile() && QDir().mkpath(m_destinazione) && esamina(voci, totale)) {
        const QFileInfo destinazione(QDir(m_destinazione).absolutePath());
        QTemporaryDir temporanea(destinazione.absolutePath() + QStringLiteral("/../.") + destinazione.fileName() +
                                 QStringLiteral("-aggiornamento-XXXXXX"));
        applicato = temporanea.isValid() && estrai(temporanea.path(), voci, totale, avanzamento) &&
                    sposta(temporanea.path(), voci);
    }
    QFile::remove(m_pacchetto);
    return applicato ? Esito::Applicato : Esito::Rifiutato;
}
