#include "setupfile.h"

#include "fileerror.h"
#include "linkfile.h"
#include "safefile.h"
#include "setupcodec.h"
#include "situationlink.h"
#include "standardstreams.h"
#include "translation.h"

#include <QCoreApplication>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const QString& text) { throw TSetupFileError(text.toStdString()); }

[[noreturn]] void Fail(const QString& shown, const model::TProblem& problem)
{
    throw TSetupFileError(model::ProblemText(problem, QtTranslate, shown.toStdString()));
}

} // namespace

void SaveSetup(const model::TSetup& setup, const TFileName& name)
{
    model::TSituation situation;
    situation.Setup = setup;
    SaveSituation(situation, name);
}

void SaveSituation(const model::TSituation& situation, const TFileName& name)
{
    const QString failure = WriteFileSafely(name, QByteArray::fromStdString(model::WriteSituation(situation)));
    if (!failure.isEmpty()) Fail(failure);
}

model::TSetup OpenSetup(const TFileName& name) { return OpenSituation(name).Setup; }

namespace {

// Reads to the end, but no more than the codec's limit and one byte beyond it;
// 0 or the errno of the failure. With `wait`, an input left non-blocking is
// waited for (standard input); a file never is.
int ReadUpToLimit(int fd, QByteArray& text, bool wait)
{
    char buffer[65536];
    while (text.size() <= static_cast<qsizetype>(model::MaxSetupFileSize)) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && errno == EAGAIN && wait) {
            pollfd ready{fd, POLLIN, 0};
            ::poll(&ready, 1, -1);
            continue;
        }
        if (got < 0) return errno;
        if (got == 0) break;
        text.append(buffer, got);
    }
    return 0;
}

// The text of a regular file, all of it; only a regular file is opened at
// all, and one above the limit is refused before it is read.
QByteArray ReadSetupFile(const TFileName& name, const QString& shown)
{
    const auto unreadable = [&](int error) {
        Fail(QCoreApplication::translate("TSetupFile", "Die Datei „%1“ kann nicht gelesen werden: %2")
                 .arg(shown, FileErrorReason(error, name, TFileAccess::Read)));
    };
    struct stat info{};
    if (::stat(name.Bytes().constData(), &info) != 0) {
        if (errno == ENOENT) Fail(QCoreApplication::translate("TSetupFile", "Die Datei „%1“ gibt es nicht.").arg(shown));
        unreadable(errno);
    }
    if (!S_ISREG(info.st_mode)) Fail(QCoreApplication::translate("TSetupFile", "„%1“ ist keine gewöhnliche Datei.").arg(shown));
    if (const auto size = model::CheckSetupFileSize(static_cast<uint64_t>(info.st_size)); !size) Fail(shown, size.Problem());
    // Not blocking: should the name lead to a named pipe by now, opening it does not wait.
    const int fd = ::open(name.Bytes().constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) unreadable(errno);
    QByteArray text;
    const int error = ReadUpToLimit(fd, text, false);
    ::close(fd);
    if (error != 0) unreadable(error);
    if (text.size() > static_cast<qsizetype>(model::MaxSetupFileSize)) // grown since it was looked at
        Fail(QCoreApplication::translate("TSetupFile", "Die Datei „%1“ ist zu groß für ein Setup (höchstens %2 Bytes).")
                 .arg(shown)
                 .arg(model::MaxSetupFileSize));
    return text;
}

// Standard input, to its end: a setup or a link piped in, or a link too long
// to be given as an argument.
QByteArray ReadStandardInput(const TFileName& name)
{
    QByteArray text;
    if (const int error = StandardStreamClosed(STDIN_FILENO) ? EBADF : ReadUpToLimit(STDIN_FILENO, text, true))
        Fail(QCoreApplication::translate("TSetupFile", "Die Standardeingabe kann nicht gelesen werden: %1")
                 .arg(FileErrorReason(error, name, TFileAccess::Read)));
    if (text.size() > static_cast<qsizetype>(model::MaxSetupFileSize))
        Fail(QCoreApplication::translate("TSetupFile", "Die Standardeingabe ist zu groß für ein Setup (höchstens %1 Bytes).")
                 .arg(model::MaxSetupFileSize));
    return text;
}

} // namespace

model::TSituation OpenSituation(const TFileName& name)
{
    // A link given for a name, with any white space around it.
    if (model::LooksLikeLink(name.Bytes().toStdString())) return OpenSituationLink(QString::fromUtf8(name.Bytes()));
    const bool input = name.IsStandardStream();
    const QString shown = input ? QCoreApplication::translate("TSetupFile", "Standardeingabe") : name.Shown();
    const QByteArray text = input ? ReadStandardInput(name) : ReadSetupFile(name, shown);
    const std::string_view view(text.constData(), static_cast<size_t>(text.size()));
    // A file that holds a link opens like the link.
    if (model::LooksLikeLink(view)) return OpenSituationLink(QString::fromUtf8(text), shown);
    auto read = model::ReadSituation(view);
    if (!read) Fail(shown, read.Problem());
    return std::move(*read);
}
