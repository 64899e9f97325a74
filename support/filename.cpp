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

// C0, DEL and C1: what a terminal may take as a command.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

QString Escaped(const QByteArray& bytes)
{
    QString shown;
    for (const char byte : bytes)
        shown += QStringLiteral("\\x") + QString::number(static_cast<uchar>(byte), 16).toUpper().rightJustified(2, QLatin1Char('0'));
    return shown;
}

} // namespace

QString WithoutControls(const QString& text)
{
    QString shown;
    for (const char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        shown += IsControl(c) ? Escaped(character.toUtf8()) : character;
    }
    return shown;
}

QString TFileName::Shown() const
{
    QString shown;
    for (qsizetype at = 0; at < bytes_.size();) {
        const qsizetype length = CharacterLength(bytes_, at);
        if (length == 0) {
            shown += Escaped(bytes_.mid(at, 1));
            ++at;
            continue;
        }
        shown += WithoutControls(QString::fromUtf8(bytes_.mid(at, length)));
        at += length;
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
