// A file's name as the system knows it: bytes, handed to open() unchanged
// whatever their encoding, and shown to the user as well as they allow.
#pragma once

#include <QByteArray>
#include <QString>

// A text given by the user, as a message may show it: every control character
// (ESC, BEL, CR, ...) as its bytes \xHH, so that printed to a terminal it
// changes nothing there.
QString WithoutControls(const QString& text);

class TFileName {
public:
    TFileName() = default;
    explicit TFileName(QByteArray bytes) : bytes_(std::move(bytes)) {}
    // A name from a dialog or typed in the program: its bytes in the system's encoding.
    TFileName(const QString& name); // not explicit: the file dialogs hand over QStrings

    const QByteArray& Bytes() const { return bytes_; }
    bool IsEmpty() const { return bytes_.isEmpty(); }
    // "-", standard output.
    bool IsStandardStream() const { return bytes_ == "-"; }
    // For messages: UTF-8 as it is, every byte that is no UTF-8 or belongs to a
    // control character (ESC, BEL, CR, ...) as \xHH.
    QString Shown() const;
    // The folder the name lies in ("." for a bare name).
    TFileName Folder() const;

    friend bool operator==(const TFileName&, const TFileName&) = default;

private:
    QByteArray bytes_;
};
