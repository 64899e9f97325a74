#include "safefile.h"

#include "fileerror.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// What went wrong: an errno value, or a reason the system has no number for.
struct TFault {
    enum class TKind { None, System, Socket, NoReader, NoData };
    TKind Kind = TKind::None;
    int Error = 0;
    QByteArray KeptCopy; // the complete new data, beside a file written only in part

    explicit operator bool() const { return Kind != TKind::None; }
};

TFault System(int error) { return error == 0 ? TFault{} : TFault{TFault::TKind::System, error, {}}; }

QByteArray FolderOf(const QByteArray& name) { return TFileName(name).Folder().Bytes(); }

QByteArray BaseOf(const QByteArray& name) { return name.mid(name.lastIndexOf('/') + 1); }

// A pipe whose reader has gone raises SIGPIPE, which would end the program;
// while this lives the signal is held back and taken away again, and the
// write reports EPIPE like any other error.
class TNoPipeSignal {
public:
    TNoPipeSignal()
    {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    }
    ~TNoPipeSignal()
    {
        sigset_t pending;
        sigpending(&pending);
        if (!wasPending_ && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{};
            sigtimedwait(&pipe_, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    TNoPipeSignal(const TNoPipeSignal&) = delete;
    TNoPipeSignal& operator=(const TNoPipeSignal&) = delete;

private:
    sigset_t pipe_{}, previous_{};
    bool wasPending_ = false;
};

// A file descriptor, closed at the end at the latest.
class TDescriptor {
public:
    explicit TDescriptor(int fd = -1) : fd_(fd) {}
    ~TDescriptor() { Close(); }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    void Reset(int fd)
    {
        Close();
        fd_ = fd;
    }
    // 0 or the errno of close, where a network file system reports a late write error.
    int Close()
    {
        const int fd = std::exchange(fd_, -1);
        return fd >= 0 && ::close(fd) != 0 && errno != EINTR ? errno : 0;
    }

private:
    int fd_;
};

int WriteAll(int fd, const QByteArray& data)
{
    const char* at = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, static_cast<size_t>(std::min<qsizetype>(left, 1 << 30)));
        if (written < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN) { // an output left non-blocking by whoever opened it
                pollfd ready{fd, POLLOUT, 0};
                ::poll(&ready, 1, -1);
                continue;
            }
            return errno;
        }
        at += written;
        left -= written;
    }
    return 0;
}

// Flushed to the disk, so that its errors show now; a pipe, a terminal or a
// device that keeps nothing cannot be flushed and need not be.
int Flush(int fd)
{
    if (::fsync(fd) == 0 || errno == EINVAL || errno == EROFS || errno == ENOTSUP) return 0;
    return errno;
}

int WriteFlushClose(TDescriptor& file, const QByteArray& data)
{
    int error = WriteAll(file.Get(), data);
    if (error == 0) error = Flush(file.Get());
    const int closed = file.Close();
    return error != 0 ? error : closed;
}

// A new file beside the target, removed again unless kept.
class TTemporary {
public:
    ~TTemporary() { Remove(); }
    // 0 or the errno of the failure. The target's name with a random ending,
    // shortened where that would make the name too long.
    int Create(const QByteArray& target, mode_t mode)
    {
        const QByteArray folder = FolderOf(target), base = BaseOf(target).left(200);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = folder + '/' + base + ".flaechennutzung-" +
                                    QByteArray::number(QRandomGenerator::global()->generate64(), 36);
            File.Reset(::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode));
            if (File.IsOpen()) {
                Name = name;
                return 0;
            }
            if (errno != EEXIST) return errno;
        }
        return EEXIST;
    }
    void Remove()
    {
        File.Close();
        if (!Name.isEmpty()) ::unlink(Name.constData());
        Name.clear();
    }
    // The file stays where it is (renamed, or kept for the user).
    QByteArray Keep() { return std::exchange(Name, {}); }

    TDescriptor File;
    QByteArray Name;
};

void FlushFolder(const QByteArray& name)
{
    TDescriptor folder(::open(FolderOf(name).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen()) ::fsync(folder.Get());
}

// The name a chain of symbolic links ends at, so that the file is replaced and
// the links stay; a name that leads nowhere yet is the new file's.
int FinalName(QByteArray name, QByteArray& final)
{
    for (int hops = 0; hops <= 40; ++hops) {
        struct stat info{};
        if (::lstat(name.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            final = name;
            return 0;
        }
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(name.constData(), target.data(), static_cast<size_t>(target.size()));
        if (length < 0) return errno;
        target.truncate(length);
        name = target.startsWith('/') ? target : FolderOf(name) + '/' + target;
    }
    return ELOOP;
}

// A device or a named pipe, written into as cp does it. The pipe is opened
// without waiting for a reader, then written as any writer writes: waiting
// while the reader is slow.
TFault WriteInto(const QByteArray& name, const QByteArray& data, bool fifo)
{
    TDescriptor file(::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.IsOpen()) return fifo && errno == ENXIO ? TFault{TFault::TKind::NoReader, ENXIO, {}} : System(errno);
    const int flags = ::fcntl(file.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return System(errno);
    return System(WriteFlushClose(file, data));
}

// A regular file written in place, so that its other names, its owner and its
// identity stay. A temporary copy first shows that the data fits; then room is
// reserved for the whole new length, so that nothing of the old content is
// touched before both have succeeded. Should writing the file itself still
// fail, the copy stays for the user.
TFault WriteInPlace(const QByteArray& name, const QByteArray& data, const struct stat& existing)
{
    TTemporary copy;
    const int made = copy.Create(name, S_IRUSR | S_IWUSR);
    if (made == ENOSPC || made == EDQUOT) return System(made);
    if (made == 0) {
        if (const int error = WriteFlushClose(copy.File, data)) return System(error);
    } // else the folder takes no new file (no permission): the file alone is written, as cp does

    TDescriptor file(::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (!file.IsOpen()) return System(errno);
    if (data.size() > existing.st_size && ::fallocate(file.Get(), FALLOC_FL_KEEP_SIZE, 0, data.size()) != 0 &&
        (errno == ENOSPC || errno == EDQUOT || errno == EFBIG))
        return System(errno);
    int error = WriteAll(file.Get(), data);
    if (error == 0 && ::ftruncate(file.Get(), data.size()) != 0) error = errno;
    if (error == 0) error = Flush(file.Get());
    const int closed = file.Close();
    if (error == 0) error = closed;
    if (error == 0) return {};
    TFault fault = System(error);
    if (made == 0) fault.KeptCopy = copy.Keep();
    return fault;
}

// A regular file (or a new one) replaced as a whole: the temporary file takes
// the old one's owner, group and permissions, and is renamed over it only when
// written and flushed.
TFault Replace(const QByteArray& name, const QByteArray& data, const struct stat* existing)
{
    QByteArray final;
    if (const int error = FinalName(name, final)) return System(error);
    if (existing) {
        struct stat there{};
        // A name that does not lead to the file itself (a deleted file named through /proc/self/fd).
        if (::lstat(final.constData(), &there) != 0 || there.st_dev != existing->st_dev ||
            there.st_ino != existing->st_ino)
            return WriteInPlace(name, data, *existing);
        if (existing->st_nlink > 1) return WriteInPlace(final, data, *existing);
    }
    TTemporary temporary;
    const mode_t everyone = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH; // less the umask
    if (const int error = temporary.Create(final, existing ? S_IRUSR | S_IWUSR : everyone)) {
        if (existing && (error == EACCES || error == EPERM)) return WriteInPlace(final, data, *existing);
        return System(error);
    }
    // Another user's file cannot become this user's by saving it, nor lose its
    // permissions (a file system may not take them): then it is written in place.
    if (existing && (::fchown(temporary.File.Get(), existing->st_uid, existing->st_gid) != 0 ||
                     ::fchmod(temporary.File.Get(), existing->st_mode & 07777) != 0)) {
        temporary.Remove();
        return WriteInPlace(final, data, *existing);
    }
    if (const int error = WriteFlushClose(temporary.File, data)) return System(error);
    if (::rename(temporary.Name.constData(), final.constData()) != 0) return System(errno);
    temporary.Keep();
    FlushFolder(final);
    return {};
}

TFault Write(const TFileName& name, const QByteArray& data)
{
    const TNoPipeSignal quiet;
    if (name.IsStandardStream()) {
        const int error = WriteAll(STDOUT_FILENO, data);
        return System(error != 0 ? error : Flush(STDOUT_FILENO));
    }
    const QByteArray& path = name.Bytes();
    struct stat info{};
    if (::stat(path.constData(), &info) != 0) return errno == ENOENT ? Replace(path, data, nullptr) : System(errno);
    if (S_ISDIR(info.st_mode)) return System(EISDIR);
    if (S_ISSOCK(info.st_mode)) return {TFault::TKind::Socket, 0, {}};
    if (!S_ISREG(info.st_mode)) return WriteInto(path, data, S_ISFIFO(info.st_mode));
    return Replace(path, data, &info);
}

QString Message(const TFileName& name, const TFault& fault)
{
    QString reason;
    switch (fault.Kind) {
    case TFault::TKind::None: return {};
    case TFault::TKind::System: reason = FileErrorReason(fault.Error, name, TFileAccess::Write); break;
    case TFault::TKind::Socket:
        reason = QCoreApplication::translate("TSafeFile", "Das ist ein Socket; in einen Socket schreibt das Programm nicht.");
        break;
    case TFault::TKind::NoReader:
        reason = QCoreApplication::translate("TSafeFile", "Niemand liest aus dieser benannten Pipe (FIFO).");
        break;
    case TFault::TKind::NoData:
        reason = QCoreApplication::translate("TSafeFile", "Die Daten dafür ließen sich nicht erzeugen.");
        break;
    }
    if (name.IsStandardStream())
        return QCoreApplication::translate("TSafeFile", "Die Standardausgabe kann nicht beschrieben werden: %1").arg(reason);
    if (!fault.KeptCopy.isEmpty())
        return QCoreApplication::translate("TSafeFile", "Die Datei „%1“ ist nur zum Teil geschrieben: %2 Der neue Inhalt liegt vollständig in „%3“.")
            .arg(name.Shown(), reason, TFileName(fault.KeptCopy).Shown());
    return QCoreApplication::translate("TSafeFile", "Die Datei „%1“ kann nicht geschrieben werden: %2").arg(name.Shown(), reason);
}

} // namespace

QString WriteFileSafely(const TFileName& name, const QByteArray& data)
{
    if (name.IsEmpty()) return QCoreApplication::translate("TSafeFile", "Eine Datei ohne Namen kann nicht geschrieben werden.");
    return Message(name, Write(name, data));
}

QString WriteFileSafely(const TFileName& name, const std::function<bool(QIODevice&)>& write)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer)) return Message(name, {TFault::TKind::NoData, 0, {}});
    return WriteFileSafely(name, data);
}
