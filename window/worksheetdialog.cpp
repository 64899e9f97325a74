/*
 * A dialog with a task text box and an ink-saving check box, both preset from the caller. Task and
 * SaveInk read them back, with the task cut to what a setup keeps.
 */
#include "worksheetdialog.h"

#include "setupcodec.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TWorksheetDialog::TWorksheetDialog(QWidget* parent, const QString& task, bool saveInk) : QDialog(parent)
{
    setObjectName(QStringLiteral("WorksheetDialog"));
    setWindowTitle(tr("Arbeitsblatt"));
    auto* label = new QLabel(tr("&Aufgabe für die Klasse (steht auf dem Blatt und im Setup):"), this);
    task_ = new QPlainTextEdit(task, this);
    task_->setObjectName(QStringLiteral("WorksheetTask"));
    // Tab moves on to the check box instead of typing a tab into the task.
    task_->setTabChangesFocus(true);
    task_->setAccessibleName(tr("Aufgabe"));
    // The label's mnemonic then puts focus in the text box.
    label->setBuddy(task_);
    saveInk_ = new QCheckBox(tr("&Tinte sparen: schwarze Zellen weiß drucken"), this);
    saveInk_->setObjectName(QStringLiteral("WorksheetSaveInk"));
    saveInk_->setChecked(saveInk);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Weiter …"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(task_, 1);
    layout->addWidget(saveInk_);
    layout->addWidget(buttons);
    resize(520, 320);
}

// As much of the text as a setup keeps.
QString TWorksheetDialog::Task() const
{
    // The character cut first bounds the loop, which then drops characters until the UTF-8 form
    // fits: at a limit of 10, ten "ü" pass the first cut but take 20 bytes, so five are chopped.
    QString text = task_->toPlainText().left(qsizetype(model::MaxWorksheetTask));
    while (text.toUtf8().size() > qsizetype(model::MaxWorksheetTask)) text.chop(1);
    return text;
}

bool TWorksheetDialog::SaveInk() const { return saveInk_->isChecked(); }
