#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// The edition of the shipped library ("QPNumeri.ver" beside "QPNumeri.DSC"): one whole number
// above 0 on a line of its own. A later library has a greater edition.
inline const QString nomeTimbroMatrici = QStringLiteral("QPNumeri.ver");

// The edition the stamp holds; nothing when it holds anything else.
std::optional<int32_t> leggiTimbroMatrici(const QByteArray &contenuto);
QByteArray timbroMatrici(int32_t edizione);
