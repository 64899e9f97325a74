#include "setupfile.h"

#include "fileerror.h"
#include "linkfile.h"
#include "safefile.h"
#include "setupcodec.h"
#include "translation.h"

#include <QCoreApplication>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const QString& text) { throw TSetupFileError(text.toStdString()); }

[[noreturn]] void Fail(const QString& shown, const model::TProblem& problem)
{
    throw TSetupFileError(model::ProblemText(problem, QtTranslate, shown.toStdString()));
}

} // namespace

void SaveSetup(const model::TSetup& setup, const TFileName& name) { SaveSituation({setup, {}}, name); }

void SaveSituation(const model::TSituation& situation, const TFileName& name)
{
    const QString failure = WriteFileSafely(name, QByteArray::fromStdString(model::WriteSituation(situation)));
    if (!failure.isEmpty()) Fail(failure);
}

model::TSetup OpenSetup(const TFileName& name) { return OpenSituation(name).Setup; }

model::TSituation OpenSituation(const TFileName& name)
{
    const QString shown = name.Shown();
    if (IsSituationLink(shown)) return OpenSituationLink(shown);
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
    constexpr auto limit = static_cast<qsizetype>(model::MaxSetupFileSize);
    QByteArray text;
    char buffer[65536];
    int error = 0;
    while (text.size() <= limit) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) error = errno;
        if (got <= 0) break;
        text.append(buffer, got);
    }
    ::close(fd);
    if (error != 0) unreadable(error);
    if (text.size() > limit) // grown since it was looked at
        Fail(QCoreApplication::translate("TSetupFile", "Die Datei „%1“ ist zu groß für ein Setup (höchstens %2 Bytes).").arg(shown).arg(limit));
    auto read = model::ReadSituation(std::string_view(text.constData(), static_cast<size_t>(text.size())));
    if (!read) Fail(shown, read.Problem());
    return std::move(*read);
}
