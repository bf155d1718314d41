/*
 * Maps registry-style paths onto QSettings stores. The constructor picks the store and the group
 * inside it once, and chiave() then turns each value name into a full settings key for the reads
 * and writes. A path that does not fit leaves the store pointer null; the members that use the
 * store test it first, so reads fail, writes do nothing and salva() answers false. The free
 * functions build a temporary key for a single value, and the writers among them return what
 * salva() answers.
 */
#include "core/mkzFunzioniRegistro.h"

#include <QSettings>
#include <QStringList>

#include <limits>

ChiaveRegistro::ChiaveRegistro(const QString &percorso)
{
    // Empty parts drop out, so doubled, leading or trailing separators do no harm:
    // "Software\Org\App\A\B" gives Org, App and the group "A/B".
    QStringList parti = QString(percorso).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    if (parti.size() < 3 || parti[0].compare(QLatin1String("Software"), Qt::CaseInsensitive) != 0)
        return;
    // The default format, not the native one, so that tests can keep the store in their own folder.
    m_settings =
        std::make_unique<QSettings>(QSettings::defaultFormat(), QSettings::UserScope, parti[1], parti[2]);
    m_gruppo = parti.mid(3).join(u'/');
}

ChiaveRegistro::~ChiaveRegistro() = default;

QString ChiaveRegistro::chiave(const QString &nome) const
{
    // The key's own (unnamed) value.
    const QString n = nome.isEmpty() ? QStringLiteral("Default") : QString(nome).replace(u'\\', u'/');
    return m_gruppo.isEmpty() ? n : m_gruppo + u'/' + n;
}

bool ChiaveRegistro::leggiNumero(const QString &nome, int32_t &valore) const
{
    if (!m_settings)
        return false;
    const QVariant v = m_settings->value(chiave(nome));
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    // Both readings of 32 bits pass: -1 and 4294967295 each end as -1, while 4294967296 is
    // refused. A missing value fails earlier, through ok.
    if (!ok || n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<uint32_t>::max())
        return false;
    // A 32-bit value written unsigned by another tool reads as the same bits.
    valore = int32_t(uint32_t(n));
    return true;
}

bool ChiaveRegistro::leggiStringa(const QString &nome, QString &valore) const
{
    if (!m_settings)
        return false;
    const QVariant v = m_settings->value(chiave(nome));
    // QVariant counts a string list as convertible to text, so lists are refused by type first.
    if (!v.isValid() || v.typeId() == QMetaType::QStringList || !v.canConvert<QString>())
        return false;
    valore = v.toString();
    return true;
}

void ChiaveRegistro::scriviNumero(const QString &nome, int32_t valore)
{
    if (m_settings)
        m_settings->setValue(chiave(nome), valore);
}

void ChiaveRegistro::scriviStringa(const QString &nome, const QString &valore)
{
    if (m_settings)
        m_settings->setValue(chiave(nome), valore);
}

bool ChiaveRegistro::salva()
{
    if (!m_settings || !m_settings->isWritable())
        return false;
    // sync() must come before status(), which then reports any error met while writing.
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

QString ChiaveRegistro::file() const
{
    return m_settings ? m_settings->fileName() : QString();
}

bool mkzRegistroScriviNumero(const QString &chiave, const QString &nome, int32_t valore)
{
    ChiaveRegistro k(chiave);
    k.scriviNumero(nome, valore);
    return k.salva();
}

bool mkzRegistroScriviStringa(const QString &chiave, const QString &nome, const QString &valore)
{
    ChiaveRegistro k(chiave);
    k.scriviStringa(nome, valore);
    return k.salva();
}

bool mkzRegistroLeggiNumero(const QString &chiave, const QString &nome, int32_t &valore, int32_t predefinito)
{
    // Set first, because a failed read leaves valore untouched.
    valore = predefinito;
    return ChiaveRegistro(chiave).leggiNumero(nome, valore);
}

bool mkzRegistroLeggiStringa(const QString &chiave, const QString &nome, QString &valore,
                             const QString &predefinito)
{
    valore = predefinito;
    return ChiaveRegistro(chiave).leggiStringa(nome, valore);
}
