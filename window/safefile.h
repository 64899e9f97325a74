// Writing a file so that a failure never costs the user an earlier one: the
// data goes to a temporary file beside it, which is renamed over it only when
// every byte has been written.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Writes through `write` (false: the writer failed); an empty string on
// success, else the reason.
QString WriteFileSafely(const QString& path, const std::function<bool(QIODevice&)>& write);
QString WriteFileSafely(const QString& path, const QByteArray& data);
