#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

class QIODevice;

// The web methods of the download service. A call that fails in any way (no answer, a fault,
// an answer of the wrong type or out of range) gives an empty result; no call throws or
// shows anything.
class ServizioDownload
{
public:
    virtual ~ServizioDownload() = default;

    // Whether an address is configured at all; an unconfigured service sends nothing.
    virtual bool configurato() const = 0;
    // Readies the client for calls; false when the service cannot be used.
    virtual bool prepara() = 0;

    virtual std::optional<QString> TestConnessione() = 0;
    virtual std::optional<int32_t> GetStatus(const QString &email, const QString &password) = 0;
    virtual std::optional<QString> GetFileVersion(int32_t fileId) = 0;
    virtual std::optional<QDateTime> GetFileDate(int32_t fileId) = 0;
    // Never negative.
    virtual std::optional<int64_t> GetFileSize(int32_t fileId) = 0;
    virtual std::optional<QString> GetFileDescription(int32_t fileId) = 0;
    virtual std::optional<QString> GetFileLock(int32_t fileId) = 0;
    // Writes the file's bytes to `destinazione` as they arrive; false, after writing any part,
    // when the whole file did not arrive or would exceed `massimo` bytes.
    virtual bool GetFile(int32_t fileId, const QString &email, const QString &password,
                         QIODevice &destinazione, int64_t massimo) = 0;
};
