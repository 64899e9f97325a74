/*
 * Loads BMP pictures through the model's decoder, reading only a regular file of bounded size.
 * TRegularFile checks the open descriptor with fstat rather than the name, so the file checked is
 * the file read; every failure, from the system or the decoder, becomes a TPictureError naming the
 * file. TPictureFile::Load reopens the file on each call and compares the open file's stamp with
 * the last successful load's, decoding again only when they differ.
 */
#include "pictureloader.h"

#include "bmp.h"
#include "translation.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const QString& name, const model::TProblem& problem)
{
    throw TPictureError(model::ProblemText(problem, QtTranslate, name.toStdString()));
}

[[noreturn]] void Fail(const QString& name, const QString& reason)
{
    Fail(name, {.Kind = model::TProblemKind::PictureUnreadable, .Detail = reason.toStdString()});
}

// Missing files and permission errors get a sentence of their own; any other errno falls back to
// the system's text in the local encoding.
QString SystemReason(int error)
{
    switch (error) {
    case ENOENT: return QCoreApplication::translate("TPictureLoader", "Die Datei wurde nicht gefunden.");
    case EACCES:
    case EPERM: return QCoreApplication::translate("TPictureLoader", "Zugriff verweigert.");
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd) : fd_(fd) {}
    ~TFileDescriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

// A regular file opened for reading, never in a way that waits (a pipe, a
// device), and its status as that open file gives it.
class TRegularFile {
public:
    explicit TRegularFile(const QString& fileName)
        : name_(fileName), path_(QFile::encodeName(fileName)),
          // O_NONBLOCK: opening a pipe must not wait for a writer.
          fd_(::open(path_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY))
    {
        // A throw here still closes the descriptor, since fd_ is already constructed and is
        // destroyed as the constructor unwinds.
        if (fd_.Get() < 0) Fail(name_, SystemReason(errno));
        if (::fstat(fd_.Get(), &info_) != 0) Fail(name_, SystemReason(errno));
        if (S_ISDIR(info_.st_mode)) Fail(name_, QCoreApplication::translate("TPictureLoader", "Unter diesem Namen steht ein Verzeichnis, keine Datei."));
        if (!S_ISREG(info_.st_mode)) Fail(name_, QCoreApplication::translate("TPictureLoader", "Unter diesem Namen steht keine gewöhnliche Datei."));
        if (info_.st_size > MaxPictureFileSize)
            Fail(name_, QCoreApplication::translate("TPictureLoader", "Die Datei ist mit %1 Bytes zu groß für ein Bild.").arg(info_.st_size));
    }

    TFileStamp Stamp() const
    {
        return {static_cast<quint64>(info_.st_dev), static_cast<quint64>(info_.st_ino), info_.st_size,
                info_.st_mtim.tv_sec, info_.st_mtim.tv_nsec, info_.st_ctim.tv_sec, info_.st_ctim.tv_nsec};
    }

    QByteArray ReadAll() const
    {
        QByteArray data;
        // Sized from fstat: a file that grew since is read only up to that size, one that shrank
        // stops at end of file and is cut to what arrived.
        data.resize(static_cast<qsizetype>(info_.st_size));
        qsizetype done = 0;
        while (done < data.size()) {
            const ssize_t n = ::read(fd_.Get(), data.data() + done, static_cast<size_t>(data.size() - done));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) Fail(name_, SystemReason(errno));
            if (n == 0) break; // the file shrank while it was read
            done += n;
        }
        data.truncate(done);
        return data;
    }

private:
    QString name_;
    QByteArray path_;
    TFileDescriptor fd_;
    struct stat info_ {};
};

} // namespace

std::unique_ptr<model::TBitmap> DecodePicture(const QByteArray& data, const QString& name)
{
    auto decoded = model::DecodeBmp(reinterpret_cast<const uint8_t*>(data.constData()), static_cast<size_t>(data.size()));
    if (!decoded) Fail(name, decoded.Problem());
    return std::move(*decoded);
}

std::unique_ptr<model::TBitmap> LoadPicture(const QString& fileName)
{
    const TRegularFile file(fileName);
    return DecodePicture(file.ReadAll(), fileName);
}

const model::TBitmap& TPictureFile::Load()
{
    const TRegularFile file(fileName_);
    const TFileStamp stamp = file.Stamp();
    // A matching stamp returns the kept bitmap unread; a failing decode throws before picture_ and
    // stamp_ change, so the last good picture and its stamp remain.
    if (picture_ && stamp == stamp_) return *picture_;
    // Counted before decoding, so failed decodes count too.
    ++decodes_;
    auto picture = DecodePicture(file.ReadAll(), fileName_);
    picture_ = std::move(picture);
    stamp_ = stamp;
    return *picture_;
}
