/*
 * Loads a graph's file once per frame, counting a new generation only when the file decoded anew
 * and keeping the last good picture while loads fail.
 */
#include "graphpicture.h"

TGraphPicture::TGraphPicture(QString fileName, std::unique_ptr<model::TBitmap> initial)
    : file_(std::move(fileName)), initial_(std::move(initial))
{
}

const model::TBitmap* TGraphPicture::Load(TClock::time_point now)
{
    try {
        const int decodes = file_.Decodes();
        file_.Load();
        if (file_.Decodes() != decodes) ++generation_;
        failures_ = 0;
        problem_.clear();
    } catch (const TPictureError& error) {
        // Failures at 0, 100 and 600 ms report on the third: three failures in a row, 600 ms after
        // the first.
        if (failures_++ == 0) firstFailure_ = now;
        if (failures_ >= ReportAfterFailures && now - firstFailure_ >= ReportAfterTime)
            problem_ = QString::fromStdString(error.what());
    }
    return LastGood();
}
