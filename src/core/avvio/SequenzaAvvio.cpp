#include "core/avvio/SequenzaAvvio.h"

#include "core/CartellaScrivibile.h"
#include "core/CartelleLavoro.h"
#include "core/Globali.h"
#include "core/Impostazioni.h"
#include "core/MotiviSalvataggio.h"
#include "core/Prompter.h"
#include "core/TemporaneiRimasti.h"
#include "core/avvio/AmbienteAvvio.h"
#include "core/avvio/ControlliAvvio.h"
#include "core/avvio/ServiziAvvio.h"
#include "core/avvio/Versione.h"
#include "core/mkzFunzioniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <functional>
#include <map>
#include <vector>

namespace {

QString conSeparatore(const QString &cartella)
{
    return cartella.endsWith(QLatin1Char('/')) ? cartella : cartella + QLatin1Char('/');
}

// The five folders of Configurazione > Percorsi, each with its setting and what it is for.
struct CartellaDiLavoro
{
    CartellaSceltaNonScrivibile::Uso uso;
    const char *impostazione;
    QString &cartella;
};

std::array<CartellaDiLavoro, 5> cartelleDiLavoro()
{
    return {{
        {CartellaSceltaNonScrivibile::Sistemi, "PathDefault", gPathDefault},
        {CartellaSceltaNonScrivibile::Colonne, "PathDefaultColonne", gPathDefaultColonne},
        {CartellaSceltaNonScrivibile::Comune, "PathConsole", gPathConsole},
        {CartellaSceltaNonScrivibile::Archivio, "ArchivioPath", gArchivioPath},
        {CartellaSceltaNonScrivibile::Matrici, "MatriciPath", gMatriciPath},
    }};
}

// Whether the user picked the folder in place of the data folder's own.
bool sceltaDallUtente(const CartellaDiLavoro &c, const QString &dati)
{
    return !formaCartellaLavoro(c.cartella, cartellaLavoroPredefinita(QLatin1String(c.impostazione), dati))
                .isEmpty();
}

// Where the archive the start could not use is, and why. The start puts an empty archive where there
// is none: one still missing is one that could not be made there.
QString motivoArchivioInutilizzabile(const QString &archivio)
{
    const QString nome = QDir::toNativeSeparators(archivio);
    const QFileInfo file(archivio);
    if (!file.exists())
        return QStringLiteral("Impossibile creare il file <%1>.\r\n\r\n%2")
            .arg(nome, motivoNonCreato(archivio));
    if (file.isDir())
        return QStringLiteral("<%1> è una cartella, non un file.").arg(nome);
    return QStringLiteral("Impossibile leggere il file <%1>.").arg(nome);
}

} // namespace

SequenzaAvvio::SequenzaAvvio(AmbienteAvvio &ambiente, QString cartellaProgramma)
    : m_ambiente(ambiente), m_programma(conSeparatore(cartellaProgramma))
{}

SequenzaAvvio::Esito SequenzaAvvio::esegui()
{
    // Each step may let the event loop turn (a question, a progress window, the splash window's status
    // line), and with it a request from outside to end the program: then the start goes no further,
    // neither asking nor writing anything more.
    const std::function<bool()> passi[] = {
        [this] {
            m_ambiente.primoPiano(false);
            const bool risoluzioneAccettata = ControllaRisoluzione();
            m_ambiente.primoPiano(true);
            return risoluzioneAccettata;
        },
        [this] {
            m_ambiente.operazione(QStringLiteral("Caricamento impostazioni iniziali..."));
            return true;
        },
        [this] {
            ImpostaNotaStampa();
            ImpostaPercorsi();
            m_ambiente.inizializzaGlobali();
            ControllaCartellaDati();
            return true;
        },
        [this] {
            ControllaImpostazioni();
            return true;
        },
        [this] {
            ControllaAggiornamenti();
            return true;
        },
        [this] { return !OffriSetup(); },
        [this] {
            m_ambiente.primoPiano(false);
            if (m_matriciScrivibili)
                m_ambiente.installaMatrici(gMatriciPath);
            return true;
        },
        [this] { return ScompattaPacchetti(); },
        [this] {
            if (m_archivioScrivibile)
                InstallaArchivio();
            return PreparaArchivio();
        },
        [this] {
            m_ambiente.primoPiano(true);
            m_ambiente.operazione(QStringLiteral("Avvio in corso..."));
            return true;
        },
    };
    for (const auto &passo : passi)
        if (!passo() || m_ambiente.fineRichiesta())
            return Termina;
    return Prosegui;
}

bool SequenzaAvvio::ControllaRisoluzione()
{
    const QSizeF schermo = m_ambiente.schermoPixel();
    if (risoluzioneSufficiente(schermo.width(), schermo.height()))
        return true;
    return Prompter::get().messaggio(messaggioRisoluzione(schermo.width(), schermo.height()), Prompter::SiNo,
                                     Prompter::Critico, QStringLiteral("ATTENZIONE!")) == Prompter::Si;
}

void SequenzaAvvio::ImpostaNotaStampa()
{
    gAvvisoPiePagina =
        avvisoPiePagina(gSitoEnteRegolatore, nomeProdotto() + QLatin1Char(' ') + versioneProgramma());
}

void SequenzaAvvio::ImpostaPercorsi()
{
    // The program's own folder is read-only once installed: the folders the user works in
    // live in its data folder instead of beside the executable, unless the user picked others.
    std::map<QString, QString> cartelle =
        cartelleLavoro(m_programma, [this](const QString &nome) { return m_ambiente.leggiCartella(nome); });
    gPathDefault = cartelle[QStringLiteral("PathDefault")];
    gPathDefaultColonne = cartelle[QStringLiteral("PathDefaultColonne")];
    gPathConsole = cartelle[QStringLiteral("PathConsole")];
    gArchivioPath = cartelle[QStringLiteral("ArchivioPath")];
    gMatriciPath = cartelle[QStringLiteral("MatriciPath")];
    if (gPathConsole.endsWith(QLatin1Char('/')) || gPathConsole.endsWith(QLatin1Char('\\')))
        gPathConsole.chop(1);

    // Only the data folder's own folders are made here. A folder the user picked is made as it is picked
    // in Configurazione > Percorsi: one missing now, its disk not mounted perhaps, is told and stays
    // missing, for its disk to be mounted there again onto a bare folder.
    for (const CartellaDiLavoro &c : cartelleDiLavoro())
        if (!c.cartella.isEmpty() && !QFileInfo(c.cartella).isDir() && !sceltaDallUtente(c, m_programma))
            QDir().mkdir(c.cartella);
}

void SequenzaAvvio::ControllaCartellaDati()
{
    CartellaDatiNonScrivibile cartella;
    cartella.cartella = m_programma;
    cartella.motivo = motivoCartellaNonScrivibile(m_programma);
    m_datiScrivibili = cartella.motivo.isEmpty();
    if (m_datiScrivibili) {
        ControllaCartelleScelte(true);
        return;
    }
    // The warning promises that systems can still be developed, which takes a temporary file in the
    // program's private folder: where none can be made there either, the start ends saying so instead.
    rimuoviTemporaneo(mkzFileTemporaneoNome());
    if (!QFileInfo(m_programma).isDir())
        cartella.motivo = motivoCartellaNonCreata(m_programma, &cartella.creataIn);
    const auto scrivibile = [](const QString &percorso) {
        return motivoCartellaNonScrivibile(percorso).isEmpty();
    };
    m_archivioScrivibile = scrivibile(gArchivioPath);
    m_matriciScrivibili = scrivibile(gMatriciPath);
    cartella.sistemi = scrivibile(gPathDefault) ? QString() : gPathDefault;
    cartella.archivio = !m_archivioScrivibile;
    // Nothing can bring an archive into a folder that cannot be written: the start told it here.
    cartella.archivioIlleggibile = cartella.archivio && !archivioLeggibile(gArchivioPath);
    cartella.matrici = !m_matriciScrivibili;
    m_ambiente.primoPiano(false);
    Prompter::get().messaggio(messaggioCartellaDati(cartella), Prompter::SoloOk, Prompter::Avviso,
                              QStringLiteral("Attenzione!"));
    m_ambiente.primoPiano(true);
    // That a folder picked is missing, and stays picked, is told all the same.
    ControllaCartelleScelte(false);
}

void SequenzaAvvio::ControllaCartelleScelte(bool ancheNonScrivibili)
{
    // The data folder's own folders are told with it; those the user put elsewhere are looked at here.
    std::vector<CartellaSceltaNonScrivibile> nonScrivibili;
    for (const CartellaDiLavoro &s : cartelleDiLavoro()) {
        if (!sceltaDallUtente(s, m_programma))
            continue;
        CartellaSceltaNonScrivibile scelta{s.uso, s.cartella, cartellaMancante(s.cartella), {}, false};
        if (!scelta.mancante) {
            // Nothing the program writes goes to the shared folder: only its absence is told.
            if (!ancheNonScrivibili || s.uso == CartellaSceltaNonScrivibile::Comune)
                continue;
            scelta.motivo = motivoCartellaNonScrivibile(s.cartella);
            if (scelta.motivo.isEmpty())
                continue;
        }
        const bool archivio = s.uso == CartellaSceltaNonScrivibile::Archivio;
        m_archivioMancante = m_archivioMancante || (archivio && scelta.mancante);
        scelta.archivioIlleggibile = archivio && (scelta.mancante || !archivioLeggibile(s.cartella));
        nonScrivibili.push_back(scelta);
        m_archivioScrivibile = m_archivioScrivibile && !archivio;
        m_matriciScrivibili = m_matriciScrivibili && s.uso != CartellaSceltaNonScrivibile::Matrici;
    }
    if (nonScrivibili.empty())
        return;
    m_ambiente.primoPiano(false);
    Prompter::get().messaggio(messaggioCartelleScelte(nonScrivibili), Prompter::SoloOk, Prompter::Avviso,
                              QStringLiteral("Attenzione!"));
    m_ambiente.primoPiano(true);
}

void SequenzaAvvio::ControllaImpostazioni()
{
    const QString avviso = ControllaImpostazioniSalvabili();
    if (avviso.isEmpty())
        return;
    m_ambiente.primoPiano(false);
    Prompter::get().messaggio(avviso, Prompter::SoloOk, Prompter::Avviso, QStringLiteral("Attenzione!"));
    m_ambiente.primoPiano(true);
}

void SequenzaAvvio::ControllaAggiornamenti()
{
    // What it downloads is kept in the data folder.
    if (gUpdateFlag == 0 || !m_datiScrivibili)
        return;
    if (!aggiornamentoDovuto(5, m_programma + QStringLiteral("Update.dat"), m_ambiente.adesso()))
        return;
    if (!m_ambiente.internetConnesso())
        return;
    m_ambiente.operazione(QStringLiteral("Controllo aggiornamenti sul web..."));
    if (m_ambiente.fineRichiesta())
        return;
    m_ambiente.primoPiano(false);
    m_ambiente.controllaAggiornamenti();
    m_ambiente.primoPiano(true);
}

bool SequenzaAvvio::OffriSetup()
{
    for (int i = 1; i <= 3; ++i) {
        if (!gUpdateFileEXE[i])
            continue;
        m_ambiente.primoPiano(false);
        const bool termina = m_ambiente.offriSetup(m_programma + gUpdateFileNome[i]);
        m_ambiente.primoPiano(true);
        if (termina || m_ambiente.fineRichiesta())
            return true;
    }
    return false;
}

bool SequenzaAvvio::ScompattaPacchetti()
{
    // A package goes once it is applied: one in a data folder that cannot be written would be
    // applied again at every start.
    if (!m_datiScrivibili)
        return true;
    // Nor is one unpacked into a folder picked that is missing, or cannot be written: it would make the
    // folder, or fail and go, where it can be applied at a later start.
    if (m_matriciScrivibili)
        m_ambiente.scompatta(m_programma + QStringLiteral("MatriciN.zip"), gMatriciPath);
    if (m_ambiente.fineRichiesta())
        return false;
    m_ambiente.scompatta(m_programma + QStringLiteral("CVCDati.zip"), m_programma);
    if (m_ambiente.fineRichiesta())
        return false;
    if (!m_archivioScrivibile)
        return true;
    const QString archivio = m_programma + QStringLiteral("CVCArch.zip");
    if (QFileInfo::exists(archivio)) {
        gArchivioCreato = false;
        m_ambiente.scriviArchivioCreato(false);
    }
    m_ambiente.scompatta(archivio, gArchivioPath);
    return true;
}

// No draw archive ships with the program. Like the matrix library, an empty one is installed
// when the archive folder has none, so that the archive manager opens on it (seeding its first
// draw) and the user types the draws in. Whatever already bears the name, an archive of the
// user's or one a package brought, is never touched: the file is only ever created new.
void SequenzaAvvio::InstallaArchivio()
{
    QFile archivio(fileArchivio(gArchivioPath));
    if (archivio.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        archivio.close();
}

void SequenzaAvvio::ControllaArchivio()
{
    gArchivioPresente = !m_archivioMancante && archivioLeggibile(gArchivioPath);
    if (gArchivioPresente)
        return;
    gArchivioCreato = false;
    // An archive folder that cannot be written was told with the data folder, its archive with it.
    if (!m_archivioScrivibile)
        return;
    Prompter::get().messaggio(QStringLiteral("Attenzione! Archivio estrazioni non presente.\n"
                                             "Le funzioni di statistica e controllo storico saranno "
                                             "disabilitate!\r\n\r\n") +
                                  motivoArchivioInutilizzabile(fileArchivio(gArchivioPath)),
                              Prompter::SoloOk, Prompter::Critico, QStringLiteral("Errore!"));
}

bool SequenzaAvvio::PreparaArchivio()
{
    ControllaArchivio();
    if (m_ambiente.fineRichiesta())
        return false;
    // Statistics that cannot be written are not built: the data folder's check told so already.
    if (gArchivioPresente)
        ArchivioPronto([this] {
            if (m_archivioScrivibile)
                m_ambiente.creaArchivio();
        });
    return true;
}
