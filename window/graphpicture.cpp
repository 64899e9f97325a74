#include "graphpicture.h"

#include "pictureloader.h"

namespace {

// A new bitmap with the same pixels and a fresh canvas, as a load gives one.
std::unique_ptr<model::TBitmap> Copy(const model::TBitmap& from)
{
    const model::TSurface& s = from.Surface;
    auto copy = std::make_unique<model::TBitmap>(s.Width(), s.Height());
    model::CopyRect(s, copy->Surface, s.Width(), s.Height());
    return copy;
}

} // namespace

TGraphPicture::TGraphPicture(QString fileName, std::unique_ptr<model::TBitmap> initial)
    : fileName_(std::move(fileName)), lastGood_(std::move(initial))
{
}

std::unique_ptr<model::TBitmap> TGraphPicture::Load(TClock::time_point now)
{
    try {
        lastGood_ = LoadPicture(fileName_);
        failures_ = 0;
        problem_.clear();
    } catch (const TPictureError& error) {
        if (failures_++ == 0) firstFailure_ = now;
        if (failures_ >= ReportAfterFailures && now - firstFailure_ >= ReportAfterTime)
            problem_ = QString::fromStdString(error.what());
    }
    if (!lastGood_) return nullptr;
    return Copy(*lastGood_);
}
