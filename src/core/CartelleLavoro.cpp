#include "core/CartelleLavoro.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Each setting with its folder in the data folder; the shared one is the data folder itself.
const std::array<std::pair<const char *, const char *>, 5> Cartelle{{
    {"PathDefault", "Sistemi/"},
    {"PathDefaultColonne", "Sistemi/"},
    {"PathConsole", ""},
    {"ArchivioPath", "Archivio/"},
    {"MatriciPath", "MatriciN/"},
}};

bool stessaCartella(const QString &a, const QString &b)
{
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

} // namespace

QString cartellaLavoroPredefinita(const QString &nome, const QString &dati)
{
    for (const auto &[impostazione, sottocartella] : Cartelle)
        if (nome == QLatin1String(impostazione)) {
            const QString cartella = dati.endsWith(u'/') ? dati : dati + u'/';
            return *sottocartella ? cartella + QLatin1String(sottocartella) : QDir::cleanPath(dati);
        }
    return {};
}

std::map<QString, QString>
cartelleLavoro(const QString &dati, const std::function<std::optional<QString>(const QString &)> &memorizzata)
{
    std::map<QString, std::optional<QString>> lette;
    for (const auto &[impostazione, sottocartella] : Cartelle)
        lette[QLatin1String(impostazione)] = memorizzata(QLatin1String(impostazione));
    // Only a store that bears no release is an earlier release's, which held every folder, none empty: its
    // shared folder is the data folder of its time, where another folder it holds is that data folder's
    // own. What a folder holds never tells: the user may lay out a folder picked as a data folder.
    const bool precedente =
        !memorizzata(QLatin1String(VersioneImpostazioni)) &&
        std::ranges::none_of(lette, [](const auto &l) { return l.second && l.second->isEmpty(); });
    const QString datiPrecedenti =
        precedente ? lette.at(QStringLiteral("PathConsole")).value_or(QString()) : QString();
    const auto delPrecedente = [&](const QString &nome) {
        const std::optional<QString> &letta = lette.at(nome);
        return !datiPrecedenti.isEmpty() && letta &&
               stessaCartella(*letta, cartellaLavoroPredefinita(nome, datiPrecedenti));
    };
    const bool precedenteConfermato = std::ranges::any_of(
        lette, [&](const auto &l) { return l.first != u"PathConsole" && delPrecedente(l.first); });
    std::map<QString, QString> cartelle;
    for (const auto &[nome, letta] : lette) {
        const bool propria = !letta || letta->isEmpty() || (precedenteConfermato && delPrecedente(nome));
        cartelle[nome] = propria ? cartellaLavoroPredefinita(nome, dati) : *letta;
    }
    return cartelle;
}

QString formaCartellaLavoro(const QString &cartella, const QString &predefinita)
{
    return stessaCartella(cartella, predefinita) ? QString() : cartella;
}
