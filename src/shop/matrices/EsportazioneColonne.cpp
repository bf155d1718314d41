#include "shop/matrices/EsportazioneColonne.h"

#include "core/EsitoSalvataggio.h"
#include "core/Prompter.h"
#include "core/Tabelle.h"
#include "model/LottoFileColonne.h"
#include "model/ScrittoreFileColonne.h"

#include <QFile>
#include <QtEndian>

#include <limits>

namespace {

constexpr int64_t BloccoRecord = 16 * 1024;

int64_t recordDi(const GruppoColonne &gruppo)
{
    int64_t record = 0;
    for (const TrattoColonne &tratto : gruppo.tratti)
        record += tratto.record;
    return record;
}

int64_t singoleDi(const GruppoColonne &gruppo)
{
    int64_t singole = 0;
    for (const TrattoColonne &tratto : gruppo.tratti)
        singole += tratto.record * colonneSingoleDi(tratto.numeri);
    return singole;
}

bool entraNellaCoda(int64_t singole)
{
    return singole <= std::numeric_limits<int32_t>::max();
}

QString temporaneoIlleggibile(const QString &fileTemporaneo)
{
    return QStringLiteral("Il file temporaneo delle colonne <%1> manca o non può essere letto.")
        .arg(fileTemporaneo);
}

// The files a batch put in place, named: the first and the last of many.
QString fileSalvati(const QStringList &salvati)
{
    if (salvati.isEmpty())
        return QStringLiteral("Nessun file è stato salvato.");
    if (salvati.size() == 1)
        return QStringLiteral("È stato salvato il file <%1>.").arg(salvati.first());
    return QStringLiteral("Sono stati salvati i %1 file da <%2> a <%3>.")
        .arg(salvati.size())
        .arg(salvati.first(), salvati.last());
}

// The file `percorso` of a batch was not saved, for `perche`.
QString nonSalvato(const QString &percorso, const QString &perche)
{
    return QStringLiteral("Il file <%1> non è stato salvato.\r\n").arg(percorso) + perche;
}

// The save of one file per system stopped half-way, its batch confirmed (`confermato` telling
// how that went): at the file of system `fermo` for `perche`, or (fermo 0) at the batch's
// confirmation. The batch puts its files in place in order and stops at the first it cannot, so
// the first file not saved is the one after those saved. A failing confirmation is that file's;
// else so is the failure the save stopped at, be it of the file it was making or of a full group
// that could not be put in place before it. Each file not saved is named with its reason, then
// come the files saved and their warning.
EsitoSalvataggio salvatiInParte(const LottoFileColonne &lotto, bool confermato, const QString &percorso,
                                int32_t fermo, const QString &perche)
{
    const EsitoSalvataggio loro = lotto.esito();
    const int32_t primo = int32_t(lotto.salvati().size()) + 1;
    QStringList parti;
    if (!confermato)
        parti << nonSalvato(percorsoColonneSistema(percorso, primo), loro.motivo());
    if (fermo > 0)
        parti << nonSalvato(percorsoColonneSistema(percorso, confermato ? primo : fermo), perche);
    parti << fileSalvati(lotto.salvati());
    if (confermato && !loro.avviso().isEmpty())
        parti << loro.avviso();
    return EsitoSalvataggio::fallito(parti.join(QStringLiteral("\r\n\r\n")));
}

// The temporary file read once, front to back, the records of each system in turn.
class LettoreTemporaneo
{
public:
    LettoreTemporaneo(const QString &percorso, int64_t recordAttesi) : m_file(percorso)
    {
        m_valido = m_file.open(QIODevice::ReadOnly) && recordAttesi >= 0 && m_file.size() == recordAttesi * 4;
    }
    bool valido() const { return m_valido; }

    bool copia(const GruppoColonne &gruppo, ScrittoreFileColonne &scrittore)
    {
        for (int64_t resto = recordDi(gruppo); resto > 0;) {
            const int64_t quanti = std::min(resto, BloccoRecord);
            const QByteArray blocco = m_file.read(quanti * 4);
            if (blocco.size() != quanti * 4)
                return false;
            for (int64_t i = 0; i < quanti; ++i)
                scrittore.aggiungi(qFromLittleEndian<uint32_t>(blocco.constData() + i * 4));
            resto -= quanti;
        }
        return true;
    }

private:
    QFile m_file;
    bool m_valido = false;
};

bool chiudiFile(ScrittoreFileColonne &scrittore, const PianoColonne &piano, std::optional<Colonna> pronostico,
                int64_t singole)
{
    CodaFileColonne coda;
    coda.pronostico = pronostico.value_or(scrittore.unione());
    coda.colonneSingole = int32_t(singole);
    coda.vinciCon = piano.vinciCon;
    coda.volte = piano.volte;
    coda.flagAccorpamento = singole > scrittore.colonne() ? 1 : 0;
    coda.numerone = piano.numerone;
    return scrittore.chiudi(coda);
}

} // namespace

int64_t recordPianoColonne(const PianoColonne &piano)
{
    int64_t record = 0;
    for (const GruppoColonne &gruppo : piano.gruppi)
        record += recordDi(gruppo);
    return record;
}

int64_t colonneSingoleDi(int numeri)
{
    if (numeri <= 10)
        return 1;
    return numeri < int(gColonneIntegrali.size()) ? gColonneIntegrali[size_t(numeri)] : 0;
}

QString percorsoColonneSistema(const QString &percorso, int32_t k)
{
    const QString numero = QStringLiteral("_") + QString::number(k);
    const qsizetype inizioNome = percorso.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype punto = percorso.lastIndexOf(QLatin1Char('.'));
    if (punto <= inizioNome)
        return percorso + numero;
    return percorso.left(punto) + numero + percorso.mid(punto);
}

EsitoSalvataggio salvaColonneSistemi(const PianoColonne &piano, const QString &fileTemporaneo,
                                     const QString &percorso)
{
    for (const GruppoColonne &gruppo : piano.gruppi)
        if (!entraNellaCoda(singoleDi(gruppo)))
            return EsitoSalvataggio::fallito(motivoColonneSingole());
    LettoreTemporaneo temporaneo(fileTemporaneo, recordPianoColonne(piano));
    if (!temporaneo.valido())
        return EsitoSalvataggio::fallito(temporaneoIlleggibile(fileTemporaneo));
    // Thousands of files: one sync to disk for them all instead of one each.
    LottoFileColonne lotto;
    ScrittoreFileColonne scrittore(lotto);
    int32_t k = 0;
    for (const GruppoColonne &gruppo : piano.gruppi) {
        const bool aperto = scrittore.apri(percorsoColonneSistema(percorso, ++k));
        const bool copiato = aperto && temporaneo.copia(gruppo, scrittore);
        if (!copiato || !chiudiFile(scrittore, piano, gruppo.pronostico, singoleDi(gruppo))) {
            const QString perche =
                aperto && !copiato ? temporaneoIlleggibile(fileTemporaneo) : scrittore.esito().motivo();
            scrittore.scarta();
            if (k == 1)
                return EsitoSalvataggio::fallito(perche);
            // The systems before the failing one keep their files.
            const bool confermato = lotto.conferma();
            return salvatiInParte(lotto, confermato, percorso, k, perche);
        }
    }
    if (lotto.conferma() || lotto.salvati().isEmpty())
        return lotto.esito();
    return salvatiInParte(lotto, false, percorso, 0, {});
}

EsitoSalvataggio salvaColonneUnico(const PianoColonne &piano, const QString &fileTemporaneo,
                                   const QString &percorso)
{
    int64_t singole = 0;
    for (const GruppoColonne &gruppo : piano.gruppi)
        singole += singoleDi(gruppo);
    if (!entraNellaCoda(singole))
        return EsitoSalvataggio::fallito(motivoColonneSingole());
    LettoreTemporaneo temporaneo(fileTemporaneo, recordPianoColonne(piano));
    if (!temporaneo.valido())
        return EsitoSalvataggio::fallito(temporaneoIlleggibile(fileTemporaneo));
    ScrittoreFileColonne scrittore(percorso);
    if (!scrittore.apri())
        return scrittore.esito();
    for (const GruppoColonne &gruppo : piano.gruppi) {
        if (!temporaneo.copia(gruppo, scrittore)) {
            scrittore.scarta();
            return EsitoSalvataggio::fallito(temporaneoIlleggibile(fileTemporaneo));
        }
    }
    chiudiFile(scrittore, piano, piano.pronosticoUnico, singole);
    return scrittore.esito();
}

void mostraSalvataggioColonne(const EsitoSalvataggio &esito)
{
    esito.mostra(QStringLiteral("Impossibile salvare le colonne!"), Prompter::Critico,
                 QStringLiteral("ERRORE!"));
}
