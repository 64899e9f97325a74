/*
 * Loads BMP pictures under strict limits. TRegularFile opens the file without blocking, accepts
 * only a regular file no larger than MaxPictureFileSize, and reads it whole. DecodePicture checks
 * the signature, the header's size and the pixel data before Qt decodes the picture and it is
 * copied into a model::TBitmap. TPictureFile::Load keeps the decoded picture and decodes again
 * only when the open file's stamp differs from the last load's. Failures throw TPictureError
 * naming the file and the reason.
 */
#include "pictureloader.h"

#include "bmpcheck.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const QString& name, const QString& reason)
{
    throw TPictureError(QStringLiteral("Das Bild „%1“ kann nicht geladen werden: %2").arg(name, reason).toStdString());
}

// Gives fixed texts for a missing file and refused access, and the system's own message for any
// other errno.
QString SystemReason(int error)
{
    switch (error) {
    case ENOENT: return QStringLiteral("Die Datei wurde nicht gefunden.");
    case EACCES:
    case EPERM: return QStringLiteral("Zugriff verweigert.");
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

// Closes the descriptor when destroyed. Because it is a member, a Fail in TRegularFile's
// constructor after a successful open still closes it. Copying is forbidden so that it is closed
// only once.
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
    // The type and size are judged with fstat on the opened descriptor, so they belong to the file
    // that is actually read. path_ must be declared before fd_, because fd_'s initialiser uses it.
    explicit TRegularFile(const QString& fileName)
        : name_(fileName), path_(QFile::encodeName(fileName)),
          // O_NONBLOCK: opening a pipe must not wait for a writer.
          fd_(::open(path_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY))
    {
        if (fd_.Get() < 0) Fail(name_, SystemReason(errno));
        if (::fstat(fd_.Get(), &info_) != 0) Fail(name_, SystemReason(errno));
        if (S_ISDIR(info_.st_mode)) Fail(name_, QStringLiteral("Unter diesem Namen steht ein Verzeichnis, keine Datei."));
        if (!S_ISREG(info_.st_mode)) Fail(name_, QStringLiteral("Unter diesem Namen steht keine gewöhnliche Datei."));
        if (info_.st_size > MaxPictureFileSize)
            Fail(name_, QStringLiteral("Die Datei ist mit %1 Bytes zu groß für ein Bild.").arg(info_.st_size));
    }

    TFileStamp Stamp() const
    {
        return {static_cast<quint64>(info_.st_dev), static_cast<quint64>(info_.st_ino), info_.st_size,
                info_.st_mtim.tv_sec, info_.st_mtim.tv_nsec, info_.st_ctim.tv_sec, info_.st_ctim.tv_nsec};
    }

    // Reads up to the size fstat reported and retries on EINTR. A file that shrinks yields the
    // bytes read so far; one that grows is cut at the old size.
    QByteArray ReadAll() const
    {
        QByteArray data;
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

// Qt's BMP reader over bytes in memory, with the pixel limit.
struct TBmpReader {
    explicit TBmpReader(const QByteArray& data)
    {
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
        reader.setFormat("bmp");
        reader.setAutoDetectImageFormat(false);
        // Qt's allocation limit is given in megabytes: 16 Mi pixels at 4 bytes each gives 64.
        reader.setAllocationLimit(static_cast<int>(MaxPicturePixels * 4 / (1024 * 1024)));
    }

    QBuffer buffer;
    QImageReader reader;
};

} // namespace

std::unique_ptr<model::TBitmap> DecodePicture(const QByteArray& data, const QString& name)
{
    if (data.size() < 2 || data[0] != 'B' || data[1] != 'M')
        Fail(name, QStringLiteral("Die Datei enthält keine gültige Bitmap."));

    // The header first: the size it gives decides whether to read on. A picture
    // stored top-down gives a negative height.
    const QSize header = TBmpReader(data).reader.size();
    const qint64 width = header.width(), height = std::abs(qint64{header.height()});
    if (width <= 0 || height <= 0) Fail(name, QStringLiteral("Die Datei enthält keine gültige Bitmap."));
    if (width * height > MaxPicturePixels)
        Fail(name, QStringLiteral("Das Bild ist mit %1 × %2 Pixeln zu groß.").arg(width).arg(height));

    const TBmpPixels pixels = CheckBmpPixels(data);
    if (!pixels.Problem.isEmpty()) Fail(name, pixels.Problem);
    // Cuts or zero-pads the data to exactly pixels.Size, the size CheckBmpPixels computed, before
    // the second reader decodes it.
    QByteArray given = data.left(pixels.Size);
    given.append(pixels.Size - given.size(), '\0');

    TBmpReader body(given);
    QImage image;
    if (!body.reader.read(&image) || image.isNull())
        Fail(name, QStringLiteral("Die Datei enthält keine gültige Bitmap (%1).").arg(body.reader.errorString()));
    // The pixel limit was judged on the header's size, so a decoded picture of any other size is
    // refused.
    if (image.width() != width || image.height() != height)
        Fail(name, QStringLiteral("Die Datei enthält keine gültige Bitmap."));
    image = image.convertToFormat(QImage::Format_RGB888);

    auto bitmap = std::make_unique<model::TBitmap>(image.width(), image.height(), model::clWhite);
    for (int y = 0; y < image.height(); ++y) {
        const uchar* from = image.constScanLine(y);
        model::TColor* to = bitmap->Surface.Row(y);
        for (int x = 0; x < image.width(); ++x, from += 3)
            to[x] = model::TColor{from[0]} | model::TColor{from[1]} << 8 | model::TColor{from[2]} << 16;
    }
    return bitmap;
}

std::unique_ptr<model::TBitmap> LoadPicture(const QString& fileName)
{
    const TRegularFile file(fileName);
    return DecodePicture(file.ReadAll(), fileName);
}

// Opens and stats the file on every call, but decodes only when nothing is cached or the stamp
// changed. The cache is replaced only after a successful decode, so a failure leaves the earlier
// picture and stamp in place.
const model::TBitmap& TPictureFile::Load()
{
    const TRegularFile file(fileName_);
    const TFileStamp stamp = file.Stamp();
    if (picture_ && stamp == stamp_) return *picture_;
    ++decodes_;
    auto picture = DecodePicture(file.ReadAll(), fileName_);
    picture_ = std::move(picture);
    stamp_ = stamp;
    return *picture_;
}
