#include "graphpicture.h"

TGraphPicture::TGraphPicture(QString fileName, std::unique_ptr<model::TBitmap> initial)
    : file_(std::move(fileName)), initial_(std::move(initial))
{
}

std::unique_ptr<model::TBitmap> TGraphPicture::Load(TClock::time_point now)
{
    try {
        file_.Load();
        failures_ = 0;
        problem_.clear();
    } catch (const TPictureError& error) {
        if (failures_++ == 0) firstFailure_ = now;
        if (failures_ >= ReportAfterFailures && now - firstFailure_ >= ReportAfterTime)
            problem_ = QString::fromStdString(error.what());
    }
    const model::TBitmap* good = LastGood();
    return good ? model::CopyOf(*good) : nullptr;
}
