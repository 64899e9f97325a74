/*
 * Saves and opens setup files, turning every problem into a TSetupFileError with a translated
 * message. SaveSetup serialises through model::WriteSetup and writes through WriteFileSafely.
 * OpenSetup checks that the file exists, its type and its size before reading, then hands the
 * bytes to model::ReadSetup.
 */
#include "setupfile.h"

#include "safefile.h"
#include "setupcodec.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

[[noreturn]] void Fail(const QString& text) { throw TSetupFileError(text.toStdString()); }

// The codec's problems in the window's language.
std::string Translate(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text).toStdString();
}

// The model composes the message itself; Translate supplies its texts in the window's language.
[[noreturn]] void Fail(const QString& path, const model::TSetupProblem& problem)
{
    throw TSetupFileError(model::SetupFileMessage(path.toStdString(), problem, Translate));
}

} // namespace

void SaveSetup(const model::TSetup& setup, const QString& path)
{
    const QString failure = WriteFileSafely(path, QByteArray::fromStdString(model::WriteSetup(setup)));
    if (!failure.isEmpty()) Fail(QCoreApplication::translate("TSetupFile", "Die Datei „%1“ kann nicht geschrieben werden: %2").arg(path, failure));
}

model::TSetup OpenSetup(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists()) Fail(QCoreApplication::translate("TSetupFile", "Die Datei „%1“ gibt es nicht.").arg(path));
    if (!info.isFile()) Fail(QCoreApplication::translate("TSetupFile", "„%1“ ist keine gewöhnliche Datei.").arg(path));
    if (const auto problem = model::CheckSetupFileSize(static_cast<uint64_t>(info.size()))) Fail(path, *problem);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(QCoreApplication::translate("TSetupFile", "Die Datei „%1“ kann nicht gelesen werden: %2").arg(path, file.errorString()));
    constexpr auto limit = static_cast<qint64>(model::MaxSetupFileSize);
    // Reads at most one byte beyond the limit, so a file that grew after the size check is caught
    // without reading it whole.
    const QByteArray text = file.read(limit + 1);
    if (text.size() > limit) // grown since it was looked at
        Fail(QCoreApplication::translate("TSetupFile", "Die Datei „%1“ ist zu groß für ein Setup (höchstens %2 Bytes).").arg(path).arg(limit));
    const auto read = model::ReadSetup(std::string_view(text.constData(), static_cast<size_t>(text.size())));
    if (const auto* problem = std::get_if<model::TSetupProblem>(&read)) Fail(path, *problem);
    // ReadSetup reported no problem, so the variant holds a TSetup.
    return *std::get_if<model::TSetup>(&read);
}
