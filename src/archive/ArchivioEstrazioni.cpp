#include "archive/ArchivioEstrazioni.h"

#include "archive/UnioneEstrazioni.h"
#include "core/CartellaScrivibile.h"
#include "core/Globali.h"
#include "core/Prompter.h"
#include "core/SalvaFile.h"

#include <QCryptographicHash>
#include <QDate>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>

namespace {

void erroreLettura()
{
    gArchivioPresente = false;
    gArchivioCreato = false;
    Prompter::get().messaggio(QStringLiteral("Attenzione! Impossibile leggere l'archivio estrazioni"),
                              Prompter::SoloOk, Prompter::Critico, QStringLiteral("Errore!"));
}

QByteArray impronta(const std::vector<RecordEstrazione> &estrazioni)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const RecordEstrazione &r : estrazioni)
        hash.addData(r.codifica());
    return hash.result();
}

// "a", "a e b", "a, b e c".
QString congiunte(QStringList parti)
{
    const QString ultima = parti.takeLast();
    return parti.isEmpty() ? ultima : parti.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultima;
}

// "N. 2", "N. 2 e 5", "N. 2, 5 e 7", the first ten of more and how many others.
QString elencoNumeri(const std::vector<int32_t> &numeri)
{
    constexpr std::size_t massimo = 10;
    QStringList testi;
    for (std::size_t i = 0; i < numeri.size() && i < massimo; ++i)
        testi << QString::number(numeri[i]);
    if (numeri.size() > massimo)
        testi << (numeri.size() == massimo + 1 ? QStringLiteral("un'altra")
                                               : QStringLiteral("altre %1").arg(numeri.size() - massimo));
    return QStringLiteral("N. ") + congiunte(testi);
}

// What the user is asked about the draws both runs changed in different ways, each told as it stands on
// each side (a draw one side deleted is said deleted there, one asked about before, giaChieste, said
// changed there again), and what Sì and No keep of them.
QString domandaContese(const QString &intestazione, const UnioneEstrazioni &unione,
                       const std::vector<int32_t> &giaChieste)
{
    std::vector<int32_t> cambiate;
    std::ranges::set_difference(unione.contese(), unione.conteseEliminateAltrove(),
                                std::back_inserter(cambiate));
    std::erase_if(cambiate,
                  [&](int32_t n) { return std::ranges::binary_search(unione.conteseEliminateQui(), n); });
    std::vector<int32_t> diNuovo;
    std::ranges::set_intersection(cambiate, giaChieste, std::back_inserter(diNuovo));
    std::erase_if(cambiate, [&](int32_t n) { return std::ranges::binary_search(diNuovo, n); });
    const auto frase = [](const std::vector<int32_t> &numeri, const QString &una, const QString &piu) {
        return (numeri.size() == 1 ? una : piu).arg(elencoNumeri(numeri));
    };
    QStringList casi;
    if (!diNuovo.empty())
        casi << frase(
            diNuovo,
            QStringLiteral("l'estrazione %1 è stata cambiata di nuovo nell'altra copia, in modo "
                           "diverso da questa finestra"),
            QStringLiteral("le estrazioni %1 sono state cambiate di nuovo nell'altra copia, in modo "
                           "diverso da questa finestra"));
    if (!cambiate.empty())
        casi << frase(cambiate,
                      QStringLiteral("l'estrazione %1 è stata cambiata in modo diverso nelle due copie"),
                      QStringLiteral("le estrazioni %1 sono state cambiate in modo diverso nelle due copie"));
    if (!unione.conteseEliminateAltrove().empty())
        casi << frase(unione.conteseEliminateAltrove(),
                      QStringLiteral("l'estrazione %1, cambiata in questa finestra, è stata eliminata "
                                     "dall'altra copia"),
                      QStringLiteral("le estrazioni %1, cambiate in questa finestra, sono state eliminate "
                                     "dall'altra copia"));
    if (!unione.conteseEliminateQui().empty())
        casi << frase(unione.conteseEliminateQui(),
                      QStringLiteral("l'estrazione %1, eliminata in questa finestra, è stata cambiata "
                                     "dall'altra copia"),
                      QStringLiteral("le estrazioni %1, eliminate in questa finestra, sono state cambiate "
                                     "dall'altra copia"));
    const bool una = unione.contese().size() == 1;
    QString risposte;
    if (casi.size() > 1)
        risposte = QStringLiteral("Sì: tenerle come sono in questa finestra, salvate o eliminate.\r\nNo: "
                                  "tenerle come sono nell'altra copia, salvate o eliminate.");
    else if (!unione.conteseEliminateAltrove().empty())
        risposte = una ? QStringLiteral("Sì: salvare quella di questa finestra.\r\nNo: lasciarla eliminata, "
                                        "come nell'altra copia.")
                       : QStringLiteral("Sì: salvare quelle di questa finestra.\r\nNo: lasciarle eliminate, "
                                        "come nell'altra copia.");
    else if (!unione.conteseEliminateQui().empty())
        risposte = una ? QStringLiteral("Sì: lasciarla eliminata, come in questa finestra.\r\nNo: tenere "
                                        "quella salvata dall'altra copia.")
                       : QStringLiteral("Sì: lasciarle eliminate, come in questa finestra.\r\nNo: tenere "
                                        "quelle salvate dall'altra copia.");
    else
        risposte = una ? QStringLiteral("Sì: salvare quella di questa finestra.\r\nNo: tenere quella salvata "
                                        "dall'altra copia.")
                       : QStringLiteral("Sì: salvare quelle di questa finestra.\r\nNo: tenere quelle salvate "
                                        "dall'altra copia.");
    return intestazione +
           QStringLiteral("\r\n\r\nLe estrazioni aggiunte, modificate o eliminate là si uniscono a quelle di "
                          "questa finestra, ma %1.\r\n\r\n%2\r\nAnnulla: non salvare ora; le modifiche "
                          "restano nella finestra.")
               .arg(congiunte(casi), risposte);
}

bool precede(const RecordEstrazione &a, const RecordEstrazione &b)
{
    if (a.Anno != b.Anno)
        return a.Anno < b.Anno;
    if (a.Mese != b.Mese)
        return a.Mese < b.Mese;
    return a.Giorno < b.Giorno;
}

} // namespace

ArchivioEstrazioni::ArchivioEstrazioni(const QString &percorso) : m_percorso(percorso) {}

RecordEstrazione ArchivioEstrazioni::EstrazionePrimaria()
{
    RecordEstrazione r;
    r.Numero = 1;
    r.Giorno = 21;
    r.Mese = 1;
    r.Anno = 2013;
    r.Ora = 12;
    r.Numeri = {0, 3, 4, 5, 8, 9, 13, 15, 16, 17, 20, 10};
    r.Vincita9 = 129.54f;
    r.Vincita8 = 13.48f;
    r.Vincita7 = 2.00f;
    r.Montepremi = 23152.35;
    r.Vincita8Piu = 41.47f;
    r.Vincita7Piu = 16.24f;
    return r;
}

int32_t ArchivioEstrazioni::LeggiArchivio()
{
    std::optional<std::vector<RecordEstrazione>> estrazioni = LeggiEstrazioni(m_percorso);
    if (!estrazioni) {
        erroreLettura();
        return 0;
    }
    m_impronta = impronta(*estrazioni);
    m_lette = *estrazioni;
    if (estrazioni->empty()) {
        // An empty file, or one holding less than a record, gets the first draw of the game as its
        // only record, in place of whatever it held. A disk that refuses it leaves the file as it
        // was, which the manager tells when it opens.
        estrazioni->assign(1, EstrazionePrimaria());
        if (salvaFileIntero(m_percorso, EstrazionePrimaria().codifica()).riuscito()) {
            m_impronta = impronta(*estrazioni);
            m_lette = *estrazioni;
        }
    }
    m_estrazioni = std::move(*estrazioni);
    m_posizione = NumeroEstrazioni();
    m_modificato = false;
    return 2;
}

QString ArchivioEstrazioni::MotivoNonAggiornabile() const
{
    const QString motivo = motivoNonSalvabile(m_percorso);
    return motivo.isEmpty() ? motivoCartellaNonScrivibile(QFileInfo(m_percorso).absolutePath()) : motivo;
}

void ArchivioEstrazioni::OrdinaArchivio()
{
    // Already in order is the usual case: a draw added after the newest one.
    if (!std::is_sorted(m_estrazioni.begin(), m_estrazioni.end(), precede))
        std::stable_sort(m_estrazioni.begin(), m_estrazioni.end(), precede);
}

bool ArchivioEstrazioni::accogliAltraCopia(QString &avviso)
{
    const QString intestazione =
        QStringLiteral("L'archivio estrazioni <%1> è stato salvato da un'altra copia del programma dopo "
                       "essere stato aperto qui.")
            .arg(m_percorso);
    // Another save that came while a question waited is told as such, so that the question it brings
    // does not read as the one just answered.
    const QString intestazioneDiNuovo =
        QStringLiteral("L'archivio estrazioni <%1> è stato salvato di nuovo dall'altra copia del programma "
                       "mentre la domanda precedente attendeva la risposta.")
            .arg(m_percorso);
    // Worked on apart, so that Annulla leaves the window as it was. Another run may save again while a
    // question waits for the user: the file is read once more after each answer, and what the user
    // decided joins what it holds then, anything that conflicts anew being asked about in turn.
    std::vector<RecordEstrazione> lette = m_lette;
    std::vector<RecordEstrazione> nostre = m_estrazioni;
    QByteArray improntaLetta = m_impronta;
    bool unite = false;
    bool uniteSenzaDomanda = false;
    // The draws asked about so far, in order.
    std::vector<int32_t> chieste;
    for (;;) {
        // A file gone, or left with no draw, holds nothing another manager saved (none leaves an archive
        // empty): the draws here take its place.
        std::optional<std::vector<RecordEstrazione>> suDisco = LeggiEstrazioni(m_percorso);
        if (!suDisco || suDisco->empty() || impronta(*suDisco) == improntaLetta)
            break;
        const UnioneEstrazioni unione(lette, nostre, *suDisco);
        bool conLeNostre = true;
        if (!unione.contese().empty()) {
            const QString domanda =
                domandaContese(chieste.empty() ? intestazione : intestazioneDiNuovo, unione, chieste);
            switch (Prompter::get().messaggio(domanda, Prompter::SiNoAnnulla, Prompter::Domanda,
                                              QStringLiteral("Attenzione!"))) {
            case Prompter::Si: break;
            case Prompter::No: conLeNostre = false; break;
            default: return false;
            }
            std::vector<int32_t> tutte;
            std::ranges::set_union(chieste, unione.contese(), std::back_inserter(tutte));
            chieste = std::move(tutte);
        }
        std::vector<RecordEstrazione> risultato = unione.risultato(conLeNostre);
        uniteSenzaDomanda |= unione.contese().empty() && impronta(risultato) != impronta(nostre);
        nostre = std::move(risultato);
        lette = std::move(*suDisco);
        improntaLetta = impronta(lette);
        unite = true;
    }
    if (!unite)
        return true;
    if (uniteSenzaDomanda)
        avviso =
            intestazione + QStringLiteral("\r\n\r\nLe estrazioni salvate là sono state unite a quelle di "
                                          "questa finestra: l'archivio le contiene tutte.");
    m_estrazioni = std::move(nostre);
    m_lette = std::move(lette);
    m_impronta = improntaLetta;
    m_posizione = NumeroEstrazioni();
    return true;
}

bool ArchivioEstrazioni::ScriviArchivio()
{
    QString avviso;
    if (!accogliAltraCopia(avviso))
        return false;
    QByteArray contenuto(qsizetype(m_estrazioni.size()) * RecordEstrazione::Lunghezza, '\0');
    char *p = contenuto.data();
    for (const RecordEstrazione &r : m_estrazioni) {
        r.scrivi(p);
        p += RecordEstrazione::Lunghezza;
    }
    // A file already there is what the user knows as the archive: it is updated, not created.
    const bool esistente = QFileInfo::exists(m_percorso);
    const EsitoSalvataggio esito = salvaFileIntero(m_percorso, contenuto);
    if (esito) {
        gArchivioCreato = false;
        gArchivioPresente = true;
        m_impronta = impronta(m_estrazioni);
        m_lette = m_estrazioni;
        m_modificato = false;
        esito.mostra();
        if (!avviso.isEmpty())
            Prompter::get().messaggio(avviso, Prompter::SoloOk, Prompter::Informazione,
                                      QStringLiteral("Attenzione!"));
        return true;
    }
    // The archive on disk is what the statistics and every analysis read: while it is whole, they
    // stay as they were.
    QString intestazione =
        (esistente ? QStringLiteral("Attenzione! Impossibile aggiornare l'archivio estrazioni <%1>.")
                   : QStringLiteral("Attenzione! Impossibile creare l'archivio estrazioni <%1>."))
            .arg(m_percorso);
    const std::optional<std::vector<RecordEstrazione>> suDisco = LeggiEstrazioni(m_percorso);
    if (!suDisco || impronta(*suDisco) != m_impronta) {
        gArchivioCreato = false;
        gArchivioPresente = suDisco.has_value();
        if (!gArchivioPresente)
            intestazione += QStringLiteral("\r\nLe funzioni di statistica e controllo storico saranno "
                                           "disabilitate!");
    }
    Prompter::get().messaggio(
        esito.conMotivo(intestazione) +
            QStringLiteral("\r\n\r\nLe modifiche restano nella finestra: premere OK per "
                           "riprovare a salvarle, Annulla per abbandonarle."),
        Prompter::SoloOk, Prompter::Critico, QStringLiteral("Errore!"));
    return false;
}

void ArchivioEstrazioni::sposta(int32_t delta)
{
    const int64_t nuova = int64_t(m_posizione) + delta;
    m_posizione = int32_t(std::clamp<int64_t>(nuova, 1, NumeroEstrazioni()));
}

const RecordEstrazione &ArchivioEstrazioni::Estrazione(int32_t posizione) const
{
    return m_estrazioni.at(std::size_t(posizione - 1));
}

void ArchivioEstrazioni::Aggiungi(const RecordEstrazione &estrazione)
{
    m_modificato = true;
    m_estrazioni.push_back(estrazione);
    m_posizione = NumeroEstrazioni();
    OrdinaArchivio();
}

void ArchivioEstrazioni::Modifica(int32_t posizione, const RecordEstrazione &estrazione)
{
    m_modificato = true;
    m_estrazioni.at(std::size_t(posizione - 1)) = estrazione;
    m_posizione = NumeroEstrazioni();
    OrdinaArchivio();
}

bool ArchivioEstrazioni::Elimina(int32_t posizione)
{
    if (NumeroEstrazioni() <= 1 || posizione < 1 || posizione > NumeroEstrazioni())
        return false;
    m_modificato = true;
    m_estrazioni.erase(m_estrazioni.begin() + (posizione - 1));
    m_posizione = NumeroEstrazioni();
    return true;
}

RecordEstrazione EstrazioneSuccessiva(const RecordEstrazione &e)
{
    RecordEstrazione r;
    r.Numero = e.Numero < std::numeric_limits<int32_t>::max() ? e.Numero + 1 : e.Numero;
    r.Giorno = e.Giorno;
    r.Mese = e.Mese;
    r.Anno = e.Anno;
    if (e.Ora >= 23) {
        r.Ora = 7;
        const QDate dopo = QDate(e.Anno, e.Mese, e.Giorno).addDays(1);
        if (dopo.isValid() && dopo.year() <= std::numeric_limits<int16_t>::max()) {
            r.Giorno = uint8_t(dopo.day());
            r.Mese = uint8_t(dopo.month());
            r.Anno = int16_t(dopo.year());
        }
    } else {
        r.Ora = uint8_t(e.Ora + 1);
    }
    return r;
}
