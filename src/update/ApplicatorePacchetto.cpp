#include "update/ApplicatorePacchetto.h"

#include "core/RegistroTemporanei.h"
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
constexpr quint32 tipoCartella = 0040000;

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

// The moves that put a package's files in place, undone in reverse order on failure: the
// files they replaced wait in a folder of their own until the whole package is in.
class Giornale
{
public:
    explicit Giornale(QString sostituiti) : m_sostituiti(std::move(sostituiti)) {}

    bool creaCartelle(const QDir &radice, const QString &percorso)
    {
        QString fatto;
        for (const QString &parte : percorso.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            if (parte == QLatin1String("."))
                continue;
            fatto = fatto.isEmpty() ? parte : fatto + QLatin1Char('/') + parte;
            const QString cartella = radice.filePath(fatto);
            if (QFileInfo(cartella).isDir())
                continue;
            if (!QDir().mkdir(cartella))
                return false;
            m_passi.append({QString(), cartella});
        }
        return true;
    }

    bool sostituisci(const QString &nuovo, const QString &bersaglio, const QString &percorso)
    {
        if (QFileInfo::exists(bersaglio)) {
            const QString vecchio = QDir(m_sostituiti).filePath(percorso);
            if (!QDir().mkpath(QFileInfo(vecchio).path()) || !rinomina(bersaglio, vecchio))
                return false;
            m_passi.append({bersaglio, vecchio});
        }
        if (!rinomina(nuovo, bersaglio))
            return false;
        m_passi.append({nuovo, bersaglio});
        return true;
    }

    void annulla()
    {
        for (auto passo = m_passi.crbegin(); passo != m_passi.crend(); ++passo) {
            if (passo->da.isEmpty())
                QDir().rmdir(passo->a);
            else
                rinomina(passo->a, passo->da);
        }
        m_passi.clear();
    }

private:
    // Replaces a file of the same name, which QFile::rename refuses to do.
    static bool rinomina(const QString &da, const QString &a)
    {
        std::error_code errore;
        std::filesystem::rename(std::filesystem::path(da.toStdU16String()),
                                std::filesystem::path(a.toStdU16String()), errore);
        return !errore;
    }

    // A folder created (da empty) or a file moved.
    struct Passo
    {
        QString da;
        QString a;
    };
    QString m_sostituiti;
    QList<Passo> m_passi;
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
        if (percorso.isEmpty() || info.isSymbolicLink() ||
            (tipo != 0 && tipo != fileRegolare && tipo != tipoCartella))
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

bool ApplicatorePacchetto::estrai(const QString &cartella, const QList<Voce> &voci, int64_t totale,
                                  AvanzamentoPacchetto &avanzamento) const
{
    QuaZip zip(m_pacchetto);
    if (!zip.open(QuaZip::mdUnzip) || !QDir().mkpath(cartella))
        return false;
    Percento perVoce(&AvanzamentoPacchetto::percentoVoce);
    Percento perTotale(&AvanzamentoPacchetto::percentoTotale);
    const QDir radice(cartella);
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

bool ApplicatorePacchetto::sposta(const QString &nuovi, const QString &sostituiti,
                                  const QList<Voce> &voci) const
{
    const QDir destinazione(m_destinazione);
    // A file where a folder goes, on the way to an entry or at its place, or the other way round,
    // is found before anything moves.
    for (const Voce &v : voci) {
        bool cartellaAttesa = v.cartella;
        for (QString percorso = v.percorso; percorso != QLatin1String(".");
             percorso = QFileInfo(percorso).path()) {
            const QFileInfo bersaglio(destinazione.filePath(percorso));
            if (bersaglio.isSymLink() || (bersaglio.exists() && bersaglio.isDir() != cartellaAttesa))
                return false;
            cartellaAttesa = true;
        }
    }
    // Each step is journalled so that a failure midway (a file held open, a full disk) puts
    // back the files already replaced: the destination changes whole or not at all.
    Giornale giornale(sostituiti);
    for (const Voce &v : voci) {
        const bool fatto = v.cartella
                               ? giornale.creaCartelle(destinazione, v.percorso)
                               : giornale.creaCartelle(destinazione, QFileInfo(v.percorso).path()) &&
                                     giornale.sostituisci(QDir(nuovi).filePath(v.percorso),
                                                          destinazione.filePath(v.percorso), v.percorso);
        if (!fatto) {
            giornale.annulla();
            return false;
        }
    }
    return true;
}

ApplicatorePacchetto::Esito ApplicatorePacchetto::applica(AvanzamentoPacchetto &avanzamento)
{
    if (!QFileInfo::exists(m_pacchetto))
        return Esito::Assente;
    // The package read is the one that goes: known before it is read, looked at again as it goes.
    RegistroTemporanei letto;
    if (const std::optional<IdentitaFile> identita = identitaDi(m_pacchetto))
        letto.aggiungi(m_pacchetto, *identita);
    QList<Voce> voci;
    int64_t totale = 0;
    bool applicato = false;
    if (QFileInfo(m_pacchetto).isFile() && QDir().mkpath(m_destinazione) && esamina(voci, totale)) {
        // Beside the destination, so that the files move into place on the same disk.
        const QFileInfo destinazione(QDir(m_destinazione).absolutePath());
        QTemporaryDir temporanea(destinazione.absolutePath() + QStringLiteral("/.") +
                                 destinazione.fileName() + QStringLiteral("-aggiornamento-XXXXXX"));
        const QString nuovi = temporanea.filePath(QStringLiteral("nuovi"));
        applicato = temporanea.isValid() && estrai(nuovi, voci, totale, avanzamento) &&
                    sposta(nuovi, temporanea.filePath(QStringLiteral("sostituiti")), voci);
    }
    letto.rimuovi(m_pacchetto);
    return applicato ? Esito::Applicato : Esito::Rifiutato;
}
