#include "safefile.h"

#include <QSaveFile>

QString WriteFileSafely(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    // The save file reports a short write (a full disk, a size limit) only when
    // flushed; committing without asking would rename a cut file over the old one.
    const bool written = write(file) && file.flush() && file.error() == QFileDevice::NoError;
    if (!written) {
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : QString();
        file.cancelWriting();
        return reason.isEmpty() ? QStringLiteral("?") : reason;
    }
    return file.commit() ? QString() : file.errorString();
}

QString WriteFileSafely(const QString& path, const QByteArray& data)
{
    return WriteFileSafely(path, [&](QIODevice& device) { return device.write(data) == data.size(); });
}
