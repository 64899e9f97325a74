// One graph's background picture as the frames load it from its file: a
// problem with the file touches only this graph, which keeps its last good
// picture meanwhile; a file that fails once (caught while it is being written)
// is tried again before anything is reported.
#pragma once

#include "canvas.h"
#include "pictureloader.h"

#include <QString>

#include <chrono>
#include <memory>

class TGraphPicture {
public:
    using TClock = std::chrono::steady_clock;

    // A file keeps failing once this many loads in a row, over at least this
    // long, have failed; then its problem is reported.
    static constexpr int ReportAfterFailures = 3;
    static constexpr std::chrono::milliseconds ReportAfterTime{500};

    // `initial`: the picture shown until the file first loads (may be null).
    TGraphPicture(QString fileName, std::unique_ptr<model::TBitmap> initial);

    // Loads the file for a frame: its picture, or the last good one while the
    // file cannot be loaded (null when there has never been one).
    const model::TBitmap* Load(TClock::time_point now);
    // The last good picture, as the file gave it (the initial one before).
    const model::TBitmap* LastGood() const { return file_.LastGood() ? file_.LastGood() : initial_.get(); }
    // Counts the changes of the last good picture.
    int Generation() const { return generation_; }
    // While the file keeps failing: the reason, in words that name the file.
    // Empty otherwise.
    const QString& Problem() const { return problem_; }

private:
    TPictureFile file_;
    std::unique_ptr<model::TBitmap> initial_;
    int failures_ = 0;
    int generation_ = 0;
    TClock::time_point firstFailure_{};
    QString problem_;
};
