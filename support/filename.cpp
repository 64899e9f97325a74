#include "filename.h"

#include <QFile>

TFileName::TFileName(const QString& name) : bytes_(QFile::encodeName(name)) {}

namespace {

// The length of the UTF-8 sequence at `at` when it is one whole character, else 0.
qsizetype CharacterLength(const QByteArray& bytes, qsizetype at)
{
    for (qsizetype length = 1; length <= 4 && at + length <= bytes.size(); ++length) {
        const QByteArray piece = bytes.mid(at, length);
        const QString decoded = QString::fromUtf8(piece);
        // A replacement character stands for bytes that are no UTF-8, unless it was written as such.
        if (decoded.contains(QChar::ReplacementCharacter) && piece != "\xEF\xBF\xBD") continue;
        if (decoded.toUcs4().size() == 1) return length;
    }
    return 0;
}

} // namespace

QString TFileName::Shown() const
{
    QString shown;
    for (qsizetype at = 0; at < bytes_.size();) {
        const qsizetype length = CharacterLength(bytes_, at);
        if (length > 0) {
            shown += QString::fromUtf8(bytes_.mid(at, length));
            at += length;
        } else {
            shown += QStringLiteral("\\x") + QString::number(static_cast<uchar>(bytes_[at]), 16).toUpper().rightJustified(2, QLatin1Char('0'));
            ++at;
        }
    }
    return shown;
}

TFileName TFileName::Folder() const
{
    QByteArray folder = bytes_;
    while (folder.size() > 1 && folder.endsWith('/')) folder.chop(1);
    const qsizetype slash = folder.lastIndexOf('/');
    if (slash < 0) return TFileName(QByteArray("."));
    folder.truncate(slash == 0 ? 1 : slash);
    return TFileName(folder);
}
