/*
 * Copies a shipped matrix library into the user's matrices folder, all or nothing. The start-up
 * call asks the installer, which compares the edition stamps of the two folders and stops early
 * when nothing is due. Otherwise every shipped file is read into memory and checked against its
 * index record, and those same bytes are then written through one batch that is confirmed only at
 * the end. The stamp closes the sequence, so a folder that carries the new edition already has the
 * matrices and the index that go with it.
 */
#include "shop/matrices/InstallazioneMatrici.h"

#include "core/FileRegolare.h"
#include "core/Prompter.h"
#include "core/SalvaFile.h"
#include "engine/riduzione/IndiceMatrici.h"
#include "model/LottoFileColonne.h"
#include "shop/matrices/TimbroMatrici.h"

#include <QDir>
#include <QFileInfo>

#include <optional>
#include <set>
#include <vector>

namespace {

constexpr qint64 lunghezzaMassimaTimbro = 64;
// Far more matrices than the library ships.
constexpr qint64 recordMassimi = 100000;
// The largest matrix over 20 positions has a row for each of the 184,756 sets of ten.
constexpr int32_t righeMassime = 184756;

// Holds a checked file whole, so that what is written is exactly what passed the checks, even if
// the source changes meanwhile.
struct FileDaInstallare
{
    QString nome;
    QByteArray dati;
};

// Bounds the record before its numbers are used: colonne sizes the matrix file to read and
// tipoGiocata splits each row into positions and zeros. Nothing may be computed from a record that
// has not passed here.
bool recordSensato(const RecordMatrice &r)
{
    return r.id > 0 && r.tipoGiocata >= 1 && r.tipoGiocata <= lunghezzaRigaMatrice && r.numeri <= 20 &&
           r.tipoGiocata <= r.numeri && r.estratti >= 1 && r.estratti <= r.numeri &&
           r.garanzia <= r.estratti && r.garanziaNumero >= 1 && r.numeriCondizionati <= r.numeri &&
           r.colonne >= 1 && r.colonne <= righeMassime;
}

// Each row: its positions ascending within 1..numeri, then zeros.
bool righeSensate(const QByteArray &dati, const RecordMatrice &r)
{
    // The exact size is settled first, since the loop below walks the bytes by pointer with no
    // other bound.
    if (dati.size() != qsizetype(r.colonne) * lunghezzaRigaMatrice)
        return false;
    const auto *b = reinterpret_cast<const uchar *>(dati.constData());
    for (qsizetype riga = 0; riga < r.colonne; ++riga, b += lunghezzaRigaMatrice) {
        // Starting from 0 makes the first position at least 1. With tipoGiocata 3 and numeri 5,
        // the row 1 3 5 0 0... passes, while 1 3 3 fails because 3 does not exceed the position
        // before it.
        int precedente = 0;
        for (int j = 0; j < lunghezzaRigaMatrice; ++j) {
            const int p = b[j];
            if (j < r.tipoGiocata ? (p <= precedente || p > r.numeri) : p != 0)
                return false;
            precedente = p;
        }
    }
    return true;
}

// Nothing when the stamp cannot be read or is not understood; the callers treat both alike.
std::optional<int32_t> timbroIn(const QString &cartella)
{
    const auto dati = leggiFileRegolare(QDir(cartella).filePath(nomeTimbroMatrici), lunghezzaMassimaTimbro);
    return dati ? leggiTimbroMatrici(*dati) : std::nullopt;
}

InstallazioneMatrici rifiuto(const QString &nome)
{
    return {EsitoInstallazioneMatrici::FileNonValido,
            QStringLiteral("Le matrici distribuite non sono state installate: il file %1 non è valido.")
                .arg(nome)};
}

// The shipped files, matrices first, index and stamp last; nothing when one fails its checks,
// whose name then goes to `difettoso`.
std::optional<std::vector<FileDaInstallare>> fileDistribuiti(const QString &sorgente, int32_t edizione,
                                                             QString &difettoso)
{
    // difettoso is set before each check, so that whichever return is taken it already names the
    // file at fault. After a success it holds just the last name tried and means nothing.
    const QDir cartella(sorgente);
    difettoso = nomeIndiceMatriciDistribuite;
    const auto indice = leggiFileRegolare(cartella.filePath(nomeIndiceMatriciDistribuite),
                                          recordMassimi * RecordMatrice::lunghezza);
    // A whole number of records keeps daByte from reading past the end in the loop below.
    if (!indice || indice->isEmpty() || indice->size() % RecordMatrice::lunghezza != 0)
        return std::nullopt;
    std::vector<FileDaInstallare> file;
    std::set<int32_t> visti;
    for (qsizetype o = 0; o < indice->size(); o += RecordMatrice::lunghezza) {
        const RecordMatrice r = RecordMatrice::daByte(indice->constData() + o);
        difettoso = nomeIndiceMatriciDistribuite;
        // A repeated ID is refused because the file name comes from the ID: two records would
        // claim the same matrix file.
        if (!recordSensato(r) || !visti.insert(r.id).second)
            return std::nullopt;
        difettoso = nomeFileMatrice(MatriceDistribuita, r.id);
        const auto righe =
            leggiFileRegolare(cartella.filePath(difettoso), qint64(r.colonne) * lunghezzaRigaMatrice);
        if (!righe || !righeSensate(*righe, r))
            return std::nullopt;
        file.push_back({difettoso, *righe});
    }
    // The order of this list is the order in which the batch receives the files, so index and
    // stamp must stay after the matrices.
    file.push_back({nomeIndiceMatriciDistribuite, *indice});
    file.push_back({nomeTimbroMatrici, timbroMatrici(edizione)});
    return file;
}

} // namespace

InstallazioneMatrici InstallaMatriciDistribuite(const QString &sorgente, const QString &cartellaMatrici)
{
    const QDir origine(sorgente);
    const bool indiceDistribuito = QFileInfo::exists(origine.filePath(nomeIndiceMatriciDistribuite));
    const std::optional<int32_t> edizione = timbroIn(sorgente);
    // Without a readable stamp there are two cases: neither index nor stamp is there, which means
    // no library is shipped and is no error, or one of them exists and the library is refused as
    // damaged.
    if (!edizione) {
        if (!indiceDistribuito && !QFileInfo::exists(origine.filePath(nomeTimbroMatrici)))
            return {};
        return rifiuto(nomeTimbroMatrici);
    }

    const QDir destinazione(cartellaMatrici);
    const std::optional<int32_t> installata = timbroIn(cartellaMatrici);
    // The index must exist as well as the stamp. With edition 3 shipped, a folder stamped 3 or 4
    // is left alone, while one stamped 2, or one whose index was deleted, is installed again.
    if (QFileInfo::exists(destinazione.filePath(nomeIndiceMatriciDistribuite)) && installata &&
        *installata >= *edizione)
        return {EsitoInstallazioneMatrici::GiaPresenti, {}};

    QString difettoso;
    const auto file = fileDistribuiti(sorgente, *edizione, difettoso);
    if (!file)
        return rifiuto(difettoso);

    // Each file is written whole beside its place as a save writes it, and they take their places once
    // written, matrices first, the index and the stamp last: nothing of them is left behind to remove.
    LottoFileColonne lotto;
    QString motivo;
    bool scritti = true;
    for (const FileDaInstallare &f : *file) {
        FileSalvato *nuovo = lotto.crea(destinazione.filePath(f.nome), motivo);
        if (!nuovo) {
            scritti = false;
            break;
        }
        // A short write or a refused queueing ends the loop, and the reason is taken from the file
        // itself. The batch is then never confirmed.
        if (nuovo->write(f.dati) != f.dati.size() || !lotto.accoda(*nuovo)) {
            motivo = nuovo->motivo();
            scritti = false;
            break;
        }
    }
    if (scritti && lotto.conferma())
        return {EsitoInstallazioneMatrici::Installate, {}};
    // Here every file was written and the confirmation failed, so the reason lies with the batch;
    // otherwise motivo already holds the one from the loop.
    if (scritti)
        motivo = lotto.esito().motivo();
    return {EsitoInstallazioneMatrici::ScritturaFallita,
            QStringLiteral("Le matrici distribuite non sono state installate: impossibile scrivere nella "
                           "cartella <%1>.\r\n\r\n%2")
                .arg(QDir::toNativeSeparators(QDir::cleanPath(cartellaMatrici)), motivo)};
}

QString cartellaMatriciDistribuite(const QString &cartellaEseguibile)
{
    // cleanPath resolves the ".." in the text alone: /usr/bin gives
    // /usr/share/corvalindo/MatriciN.
    return QDir::cleanPath(QDir(cartellaEseguibile).filePath(QStringLiteral("../share/corvalindo/MatriciN")));
}

void InstallaMatriciAllAvvio(const QString &sorgente, const QString &cartellaMatrici)
{
    // Only failures carry a message, so an installation done, not due or not shipped passes in
    // silence.
    const InstallazioneMatrici esito = InstallaMatriciDistribuite(sorgente, cartellaMatrici);
    if (!esito.messaggio.isEmpty())
        Prompter::get().messaggio(esito.messaggio, Prompter::SoloOk, Prompter::Critico,
                                  QStringLiteral("Errore!"));
}
