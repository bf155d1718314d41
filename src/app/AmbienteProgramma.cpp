#include "app/AmbienteProgramma.h"

#include "archive/forms/frmArchivioCrea.h"
#include "core/Globali.h"
#include "core/Impostazioni.h"
#include "core/avvio/ControlliAvvio.h"
#include "core/avvio/RegistrazioneTipiFile.h"
#include "core/forms/ApritoreDesktop.h"
#include "core/forms/frmSplash.h"
#include "core/mkzFunzioniGeneriche.h"
#include "core/mkzFunzioniRegistro.h"
#include "core/portachiavi/PortachiaviQtKeychain.h"
#include "print/document/VPInterrogazioneStampa.h"
#include "print/preview/mkzFunzioniVP.h"
#include "shop/matrices/InstallazioneMatrici.h"
#include "update/forms/AvvioAggiornamenti.h"
#include "update/forms/ControlloAggiornamentiProgramma.h"
#include "update/mkzFunzioniSoap.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

namespace {

std::optional<QStringList> stampantiNote()
{
    // Nobody at the printing system's address tells nothing of its printers: a scheduler stopped
    // for a moment has them all the same.
    if (!VPInterrogazioneStampa::risposta().risponde)
        return std::nullopt;
    return VPInterrogazioneStampa::risposta().stampanti;
}

QByteArray risorsa(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

AmbienteProgramma::AmbienteProgramma(frmSplash *splash, std::function<bool()> fineRichiesta)
    : m_splash(splash), m_fineRichiesta(std::move(fineRichiesta))
{}

void AmbienteProgramma::operazione(const QString &testo)
{
    if (m_splash)
        m_splash->setOperazione(testo);
}

void AmbienteProgramma::primoPiano(bool sopra)
{
    if (m_splash)
        m_splash->SempreInPrimoPiano(sopra);
}

QSizeF AmbienteProgramma::schermoPixel() const
{
    const QScreen *schermo = QGuiApplication::primaryScreen();
    if (!schermo)
        return {};
    return pixelFisici(QSizeF(schermo->size()), schermo->devicePixelRatio());
}

QDateTime AmbienteProgramma::adesso() const
{
    return QDateTime::currentDateTime();
}

std::optional<QString> AmbienteProgramma::leggiCartella(const QString &nomeValore) const
{
    QString valore;
    if (!ChiaveRegistro(gChiaveRegistro).leggiStringa(nomeValore, valore))
        return std::nullopt;
    return valore;
}

void AmbienteProgramma::inizializzaGlobali()
{
    static PortachiaviQtKeychain portachiavi;
    Portachiavi::set(&portachiavi);
    installaApritoreDesktop();
    // The printing system is asked without waiting: the main window never waits for one that
    // does not answer. Until it answers, were it not there at all, the stored printers stay as they
    // are; then record 0 takes its default printer and paper and the stored printers are checked,
    // as a start-up with the answer at hand would have done.
    impostaElencoStampanti(&stampantiNote);
    VPInterrogazioneStampa::interrogaInSottofondo();
    VPLeggiImpostazioniPredefinite(gImpostazioniVP[0]);
    VPLeggiImpostazioniPredefiniteSK(gImpostazioniSK[0]);
    CaricaImpostazioni();
    VPInterrogazioneStampa::allaPrimaRisposta([] {
        VPLeggiImpostazioniPredefinite(gImpostazioniVP[0]);
        VPLeggiImpostazioniPredefiniteSK(gImpostazioniSK[0]);
        ConvalidaStampantiImpostazioni();
    });
    RegistrazioneTipiFile(RegistrazioneTipiFile::cartellaDatiUtentePredefinita(),
                          QCoreApplication::applicationFilePath(),
                          risorsa(QStringLiteral(":/main/corvalindo.svg")),
                          risorsa(QStringLiteral(":/main/corvalindo-file.svg")))
        .registra();
}

void AmbienteProgramma::installaMatrici(const QString &cartellaMatrici)
{
    InstallaMatriciAllAvvio(cartellaMatriciDistribuite(QCoreApplication::applicationDirPath()),
                            cartellaMatrici);
}

void AmbienteProgramma::scriviArchivioCreato(bool creato)
{
    gArchivioCreato = creato;
    SalvaImpostazione(QStringLiteral("ArchivioCreato"));
}

void AmbienteProgramma::creaArchivio()
{
    frmArchivioCrea crea;
    crea.RunMe();
}

bool AmbienteProgramma::internetConnesso()
{
    return mkzInternetConnesso();
}

void AmbienteProgramma::controllaAggiornamenti()
{
    ControllaAggiornamentiAvvio();
}

bool AmbienteProgramma::offriSetup(const QString &percorso)
{
    return OffriSetupProgramma(percorso);
}

bool AmbienteProgramma::fineRichiesta() const
{
    return m_fineRichiesta && m_fineRichiesta();
}

void AmbienteProgramma::scompatta(const QString &zip, const QString &cartella)
{
    ScompattaPacchetto(zip, cartella);
}
