#include "core/Impostazioni.h"

#include "core/Globali.h"
#include "core/Portachiavi.h"
#include "core/VociImpostazioni.h"
#include "core/mkzFunzioniGeneriche.h"
#include "core/mkzFunzioniRegistro.h"

#include <limits>

namespace {

// Where the keyring keeps the account password shared with the maker's other programs.
const QString servizioAccount = QStringLiteral("Ombracolino Comune");
// The secret as the keyring gave it at start. Only a changed secret is written back: a keyring
// that did not answer at start must not lose its entry at exit.
QString passwordLetta;
const QString voceAccount = QStringLiteral("Password");

void carica(const ChiaveRegistro &chiave, const VociImpostazioni &voci)
{
    for (const VoceImpostazione &v : voci)
        v.carica(chiave);
}

void salva(ChiaveRegistro &chiave, const VociImpostazioni &voci)
{
    for (const VoceImpostazione &v : voci)
        v.salva(chiave);
}

// A printer kept from an earlier run: the program's PDF output is on every machine, so it stays;
// another printer must still be installed, or the default one takes its place.
QString stampanteValida(const QString &stampante, const QString &predefinita)
{
    return stampante == stampantePdf() ? stampante : mkzStampanteValida(stampante, predefinita);
}

// Slips go to the PDF output where there is no default printer.
QString stampanteSchedineValida(const QString &stampante)
{
    const QString &predefinita = gImpostazioniSK[0].Device;
    return stampanteValida(stampante, predefinita.isEmpty() ? stampantePdf() : predefinita);
}

QString nuovoNome(const QString &valore, const QString &prefisso)
{
    int32_t n = 0;
    mkzRegistroLeggiNumero(gChiaveRegistro, valore, n, 0);
    n = n < 0 || n == std::numeric_limits<int32_t>::max() ? 1 : n + 1;
    mkzRegistroScriviNumero(gChiaveRegistro, valore, n);
    return prefisso + QString::number(n);
}

} // namespace

void CaricaImpostazioni()
{
    const ChiaveRegistro comune(gChiaveComune);
    carica(comune, vociAccount());
    Portachiavi *portachiavi = Portachiavi::get();
    gPassword =
        portachiavi ? portachiavi->leggi(servizioAccount, voceAccount).value_or(QString()) : QString();
    passwordLetta = gPassword;

    const ChiaveRegistro chiave(gChiaveRegistro);
    carica(chiave, vociGenerali());
    for (int n = 1; n <= 5; ++n) {
        carica(chiave, vociProfilo(n));
    }
    carica(chiave, vociSchedina(1));
    ConvalidaStampantiImpostazioni();
}

void ConvalidaStampantiImpostazioni()
{
    for (int n = 1; n <= 5; ++n) {
        ImpostazioniVP &p = gImpostazioniVP[std::size_t(n)];
        p.Device = stampanteValida(p.Device, gImpostazioniVP[0].Device);
    }
    gImpostazioniSK[1].Device = stampanteSchedineValida(gImpostazioniSK[1].Device);
}

void SalvaImpostazioni()
{
    ChiaveRegistro comune(gChiaveComune);
    salva(comune, vociAccount());
    comune.salva();
    Portachiavi *portachiavi = Portachiavi::get();
    if (portachiavi && gPassword != passwordLetta &&
        portachiavi->scrivi(servizioAccount, voceAccount, gPassword))
        passwordLetta = gPassword;

    ChiaveRegistro chiave(gChiaveRegistro);
    salva(chiave, vociGenerali());
    salva(chiave, vociCartelle());
    for (int n = 1; n <= 5; ++n)
        salva(chiave, vociProfilo(n));
    salva(chiave, vociSchedina(1));
    chiave.salva();
}

void AggiungiFileRecente(const QString &percorso)
{
    std::size_t libero = gRecenti.size() - 1;
    for (std::size_t k = gRecenti.size(); k-- > 0;)
        if (gRecenti[k].compare(percorso, Qt::CaseInsensitive) == 0) {
            libero = k;
            break;
        }
    for (std::size_t j = libero; j > 0; --j)
        gRecenti[j] = gRecenti[j - 1];
    gRecenti[0] = percorso;
}

QString NuovoNomeRidotto()
{
    return nuovoNome(QStringLiteral("NumeroRidotto"), QStringLiteral("Rid"));
}

QString NuovoNomeBanco()
{
    return nuovoNome(QStringLiteral("NumeroBanco"), QStringLiteral("Ban"));
}

QString NuovoNomeRAuto()
{
    return nuovoNome(QStringLiteral("NumeroRAuto"), QStringLiteral("RAu"));
}

QString NuovoNomeCruciverba()
{
    return nuovoNome(QStringLiteral("NumeroCruciverba"), QStringLiteral("Cru"));
}
