// Asked before the worksheet is written: the teacher's task text, which the
// session keeps (and with it the setup), and whether the field is printed on
// white to save ink ("Tinte sparen") or with the designed black.
#pragma once

#include <QDialog>

class QCheckBox;
class QPlainTextEdit;

class TWorksheetDialog : public QDialog {
    Q_OBJECT
public:
    TWorksheetDialog(QWidget* parent, const QString& task, bool saveInk);

    QString Task() const;
    bool SaveInk() const;

private:
    QPlainTextEdit* task_ = nullptr;
    QCheckBox* saveInk_ = nullptr;
};
