// The link to the situation in the window: "Link kopieren" puts it on the
// clipboard, for the page address the teacher has set once (--page-url, kept
// in the settings), and shows it as a QR code; "Link öffnen…" opens the
// situation of a pasted link. No frame runs while their dialogs are open.
#pragma once

#include "session.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QWidget;
class TFrameCycle;

// The page address that links are made for; empty: none set yet.
QString PageAddress();
void SetPageAddress(const QString& address);

class TLinkActions : public QObject {
    Q_OBJECT
public:
    TLinkActions(QWidget* window, model::TSession& session, TFrameCycle& cycle,
                 std::function<void(const model::TSituation&)> open);

    void CopyLink();
    void OpenLink();
    QAction* CopyAction() const { return copy_; }
    QAction* OpenAction() const { return open_; }

private:
    void Say(const QString& text, bool warning);
    void ShowLink(const QString& link);

    QWidget* window_;
    model::TSession& session_;
    TFrameCycle& cycle_;
    std::function<void(const model::TSituation&)> opened_;
    QAction* copy_ = nullptr;
    QAction* open_ = nullptr;
};
