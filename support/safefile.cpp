#include "safefile.h"

#include "fileerror.h"
#include "standardstreams.h"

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

// Flushed and closed: 0 or the first error.
int FlushClose(TDescriptor& file)
{
    const int error = Flush(file.Get());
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

// A device or a named pipe, opened to be written into as cp does it: without
// waiting for a reader, then written as any writer writes, waiting while the
// reader is slow.
TFault OpenInto(const QByteArray& name, bool fifo, TDescriptor& file)
{
    file.Reset(::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.IsOpen()) return fifo && errno == ENXIO ? TFault{TFault::TKind::NoReader, ENXIO, {}} : System(errno);
    const int flags = ::fcntl(file.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return System(errno);
    return {};
}

// A regular file written in place, so that its other names, its owner and its
// identity stay: room reserved for the whole new length first, so that nothing
// of the old content is touched unless it fits, then the data, then the old
// tail cut off.
int WriteFileInPlace(const QByteArray& name, const QByteArray& data, const struct stat& existing)
{
    TDescriptor file(::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (!file.IsOpen()) return errno;
    if (data.size() > existing.st_size && ::fallocate(file.Get(), FALLOC_FL_KEEP_SIZE, 0, data.size()) != 0 &&
        (errno == ENOSPC || errno == EDQUOT || errno == EFBIG))
        return errno;
    int error = WriteAll(file.Get(), data);
    if (error == 0 && ::ftruncate(file.Get(), data.size()) != 0) error = errno;
    if (error == 0) error = Flush(file.Get());
    const int closed = file.Close();
    return error != 0 ? error : closed;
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

// How the stream reaches its target, and how far it has come.
struct TSafeStream::TState {
    enum class TWay { Output, Into, Replace, InPlace };
    TWay Way = TWay::Output;
    QByteArray Path;          // the file written (Into, Replace: the final name of a chain of links)
    struct stat Existing{};   // InPlace: the file as it was
    TDescriptor Into;         // Into: the device or pipe
    TTemporary Temporary;     // Replace: the new file; InPlace: the copy, where the folder takes one
    QByteArray Data;          // InPlace: everything, for the file itself at the end
    qint64 Written = 0;       // bytes of whole pieces written
    bool Opened = false, Finished = false;
    TFault Fault;

    TFault Open(const TFileName& name);
    TFault PrepareReplace(const QByteArray& name, const struct stat* existing);
    TFault PrepareInPlace(const QByteArray& name, const struct stat& existing);
    TFault Write(const QByteArray& data);
    TFault Finish();
};

TFault TSafeStream::TState::Open(const TFileName& name)
{
    if (name.IsStandardStream()) {
        Way = TWay::Output;
        if (StandardStreamClosed(STDOUT_FILENO)) return System(EBADF);
        const int flags = ::fcntl(STDOUT_FILENO, F_GETFL);
        if (flags < 0) return System(errno);
        return (flags & O_ACCMODE) == O_RDONLY ? System(EBADF) : TFault{};
    }
    const QByteArray& path = name.Bytes();
    struct stat info{};
    if (::stat(path.constData(), &info) != 0) return errno == ENOENT ? PrepareReplace(path, nullptr) : System(errno);
    if (S_ISDIR(info.st_mode)) return System(EISDIR);
    if (S_ISSOCK(info.st_mode)) return {TFault::TKind::Socket, 0, {}};
    if (S_ISREG(info.st_mode)) return PrepareReplace(path, &info);
    Way = TWay::Into;
    Path = path;
    return OpenInto(path, S_ISFIFO(info.st_mode), Into);
}

// A regular file (or a new one) replaced as a whole: the temporary file beside
// it takes the old one's owner, group and permissions, and is renamed over it
// only when written and flushed.
TFault TSafeStream::TState::PrepareReplace(const QByteArray& name, const struct stat* existing)
{
    QByteArray final;
    if (const int error = FinalName(name, final)) return System(error);
    if (existing) {
        struct stat there{};
        // A name that does not lead to the file itself (a deleted file named through /proc/self/fd).
        if (::lstat(final.constData(), &there) != 0 || there.st_dev != existing->st_dev ||
            there.st_ino != existing->st_ino)
            return PrepareInPlace(name, *existing);
        if (existing->st_nlink > 1) return PrepareInPlace(final, *existing);
    }
    const mode_t everyone = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH; // less the umask
    if (const int error = Temporary.Create(final, existing ? S_IRUSR | S_IWUSR : everyone)) {
        if (existing && (error == EACCES || error == EPERM)) return PrepareInPlace(final, *existing);
        return System(error);
    }
    // Another user's file cannot become this user's by saving it, nor lose its
    // permissions (a file system may not take them): then it is written in place.
    if (existing && (::fchown(Temporary.File.Get(), existing->st_uid, existing->st_gid) != 0 ||
                     ::fchmod(Temporary.File.Get(), existing->st_mode & 07777) != 0)) {
        Temporary.Remove();
        return PrepareInPlace(final, *existing);
    }
    Way = TWay::Replace;
    Path = final;
    return {};
}

// A file with further names, another user's, or in a folder that takes no new
// file: written in place at the end. Meanwhile a temporary copy beside it
// takes the data, which shows that it fits on the disk; should writing the
// file itself still fail, the copy stays for the user. Where the folder takes
// no copy (no permission), the file alone is written, as cp does.
TFault TSafeStream::TState::PrepareInPlace(const QByteArray& name, const struct stat& existing)
{
    Way = TWay::InPlace;
    Path = name;
    Existing = existing;
    const int made = Temporary.Create(name, S_IRUSR | S_IWUSR);
    if (made == ENOSPC || made == EDQUOT) return System(made);
    // Whether the file itself takes the data is known before anything is written.
    TDescriptor file(::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    return file.IsOpen() ? TFault{} : System(errno);
}

TFault TSafeStream::TState::Write(const QByteArray& data)
{
    const TNoPipeSignal quiet;
    int error = 0;
    switch (Way) {
    case TWay::Output: error = WriteAll(STDOUT_FILENO, data); break;
    case TWay::Into: error = WriteAll(Into.Get(), data); break;
    case TWay::Replace: error = WriteAll(Temporary.File.Get(), data); break;
    case TWay::InPlace:
        Data += data;
        if (Temporary.File.IsOpen()) error = WriteAll(Temporary.File.Get(), data);
        break;
    }
    if (error == 0) Written += data.size();
    return System(error);
}

TFault TSafeStream::TState::Finish()
{
    const TNoPipeSignal quiet;
    switch (Way) {
    case TWay::Output: return System(Flush(STDOUT_FILENO));
    case TWay::Into: return System(FlushClose(Into));
    case TWay::Replace: {
        int error = FlushClose(Temporary.File);
        if (error == 0 && ::rename(Temporary.Name.constData(), Path.constData()) != 0) error = errno;
        if (error != 0) return System(error);
        Temporary.Keep();
        FlushFolder(Path);
        return {};
    }
    case TWay::InPlace: {
        const bool copied = Temporary.File.IsOpen();
        if (copied)
            if (const int error = FlushClose(Temporary.File)) return System(error);
        const int error = WriteFileInPlace(Path, Data, Existing);
        if (error == 0) return {};
        TFault fault = System(error);
        if (copied) fault.KeptCopy = Temporary.Keep();
        return fault;
    }
    }
    return {};
}

TSafeStream::TSafeStream(TFileName name) : name_(std::move(name)), state_(std::make_unique<TState>()) {}

TSafeStream::~TSafeStream() = default;

QString TSafeStream::Open()
{
    if (name_.IsEmpty()) return QCoreApplication::translate("TSafeFile", "Eine Datei ohne Namen kann nicht geschrieben werden.");
    state_->Opened = true;
    state_->Fault = state_->Open(name_);
    return Message(name_, state_->Fault);
}

QString TSafeStream::Write(const QByteArray& data)
{
    if (!state_->Opened || state_->Finished) return Message(name_, System(EBADF));
    if (!state_->Fault) state_->Fault = state_->Write(data);
    return Message(name_, state_->Fault);
}

QString TSafeStream::Finish()
{
    if (!state_->Opened || state_->Finished) return Message(name_, System(EBADF));
    if (!state_->Fault) state_->Fault = state_->Finish();
    state_->Finished = true;
    return Message(name_, state_->Fault);
}

TFileName TSafeStream::KeepWritten()
{
    TState& s = *state_;
    if (!s.Fault || s.Temporary.Name.isEmpty()) return {};
    // A piece written only in part is cut off again.
    if (s.Temporary.File.IsOpen() && ::ftruncate(s.Temporary.File.Get(), s.Written) != 0) return {};
    s.Temporary.File.Close();
    return TFileName(s.Temporary.Keep());
}

QString WriteFileSafely(const TFileName& name, const QByteArray& data)
{
    TSafeStream file(name);
    QString failure = file.Open();
    if (failure.isEmpty()) failure = file.Write(data);
    if (failure.isEmpty()) failure = file.Finish();
    return failure;
}

QString WriteFileSafely(const TFileName& name, const std::function<bool(QIODevice&)>& write)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer)) return Message(name, {TFault::TKind::NoData, 0, {}});
    return WriteFileSafely(name, data);
}
