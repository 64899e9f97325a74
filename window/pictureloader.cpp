#include "pictureloader.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const QString& name, const QString& reason)
{
    throw TPictureError(QStringLiteral("Das Bild „%1“ kann nicht geladen werden: %2").arg(name, reason).toStdString());
}

QString SystemReason(int error)
{
    switch (error) {
    case ENOENT: return QStringLiteral("Die Datei wurde nicht gefunden.");
    case EACCES:
    case EPERM: return QStringLiteral("Zugriff verweigert.");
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

QByteArray ReadRegularFile(const QString& fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    // O_NONBLOCK: opening a pipe must not wait for a writer.
    TFileDescriptor fd(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.Get() < 0) Fail(fileName, SystemReason(errno));
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) Fail(fileName, SystemReason(errno));
    if (S_ISDIR(info.st_mode)) Fail(fileName, QStringLiteral("Unter diesem Namen steht ein Verzeichnis, keine Datei."));
    if (!S_ISREG(info.st_mode)) Fail(fileName, QStringLiteral("Unter diesem Namen steht keine gewöhnliche Datei."));
    if (info.st_size > MaxPictureFileSize)
        Fail(fileName, QStringLiteral("Die Datei ist mit %1 Bytes zu groß für ein Bild.").arg(info.st_size));

    QByteArray data;
    data.resize(static_cast<qsizetype>(info.st_size));
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::read(fd.Get(), data.data() + done, static_cast<size_t>(data.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail(fileName, SystemReason(errno));
        if (n == 0) break; // the file shrank while it was read
        done += n;
    }
    data.truncate(done);
    return data;
}

// What a BMP's header says about the layout of the file.
struct TBmpLayout {
    quint32 Compression = 0;
    // For an uncompressed picture, the bytes its header promises: the info header,
    // the colour masks that follow a short one, the palette, then from the start
    // of the pixel data (never before all that) one padded row per line. 0 when
    // the layout is not known here.
    qint64 Size = 0;
};

constexpr quint32 BmpRgb = 0, BmpRle8 = 1, BmpRle4 = 2, BmpBitFields = 3, BmpAlphaBitFields = 4;

// Called only after the reader has accepted the header.
TBmpLayout Layout(const QByteArray& data)
{
    const auto u16 = [&](qsizetype at) -> quint32 {
        return at + 2 <= data.size() ? qFromLittleEndian<quint16>(data.constData() + at) : 0;
    };
    const auto u32 = [&](qsizetype at) -> quint32 {
        return at + 4 <= data.size() ? qFromLittleEndian<quint32>(data.constData() + at) : 0;
    };
    TBmpLayout layout;
    const quint32 offBits = u32(10);
    const quint32 infoSize = u32(14);
    qint64 width = 0, height = 0;
    quint32 bits = 0, colours = 0;
    if (infoSize == 40 || infoSize == 64 || infoSize == 108 || infoSize == 124) {
        width = static_cast<qint32>(u32(18));
        height = static_cast<qint32>(u32(22));
        bits = u16(28);
        layout.Compression = u32(30);
        colours = u32(46);
    } else { // the old header: 16-bit sizes, never compressed
        width = static_cast<qint16>(u16(18));
        height = static_cast<qint16>(u16(20));
        bits = u16(24);
    }
    const quint32 c = layout.Compression;
    if ((c != BmpRgb && c != BmpBitFields && c != BmpAlphaBitFields) || width <= 0 || height == 0 || bits == 0)
        return layout;
    qint64 start = 14 + qint64{infoSize};
    if (infoSize < 108 && c != BmpRgb && (bits == 16 || bits == 32)) start += c == BmpAlphaBitFields ? 16 : 12;
    if (bits <= 8) start += qint64{colours != 0 ? colours : 1u << bits} * (infoSize == 12 ? 3 : 4);
    start = std::max<qint64>(start, offBits);
    const qint64 rowSize = (width * bits + 31) / 32 * 4;
    const qint64 rows = height < 0 ? -height : height;
    layout.Size = rowSize > (std::numeric_limits<qint64>::max() - start) / rows ? std::numeric_limits<qint64>::max()
                                                                                : start + rowSize * rows;
    return layout;
}

} // namespace

std::unique_ptr<model::TBitmap> DecodePicture(const QByteArray& data, const QString& name)
{
    if (data.size() < 2 || data[0] != 'B' || data[1] != 'M')
        Fail(name, QStringLiteral("Die Datei enthält keine gültige Bitmap."));

    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(static_cast<int>(MaxPicturePixels * 4 / (1024 * 1024)));
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        Fail(name, QStringLiteral("Die Datei enthält keine gültige Bitmap."));
    if (qint64{size.width()} * size.height() > MaxPicturePixels)
        Fail(name, QStringLiteral("Das Bild ist mit %1 × %2 Pixeln zu groß.").arg(size.width()).arg(size.height()));
    // Qt's reader leaves the pixels a file does not give undefined: those of a file
    // cut short, and those a run-length coded picture skips or leaves out.
    const TBmpLayout layout = Layout(data);
    if (layout.Compression == BmpRle8 || layout.Compression == BmpRle4)
        Fail(name, QStringLiteral("Die Bitmap ist lauflängenkodiert (RLE); gelesen werden nur unkomprimierte Bitmaps."));
    if (layout.Size > data.size())
        Fail(name, QStringLiteral("Die Datei ist unvollständig: Ihr Kopf verspricht %1 Bytes, sie enthält nur %2.")
                       .arg(layout.Size)
                       .arg(data.size()));

    QImage image;
    if (!reader.read(&image) || image.isNull())
        Fail(name, QStringLiteral("Die Datei enthält keine gültige Bitmap (%1).").arg(reader.errorString()));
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
    return DecodePicture(ReadRegularFile(fileName), fileName);
}
