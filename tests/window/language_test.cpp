// The window in English: every text a user sees or hears is translated;
// German stays the source and the default.
#include "moveplate.h"
#include "pictureloader.h"
#include "translation.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <map>

namespace {

// What the user sees or a screen reader says, by where it stands.
std::map<std::string, QString> VisibleTexts(TMovePlate& plate)
{
    // Texts are keyed by object name, so the German and the English window can be compared entry
    // by entry; the window title gets a key of its own.
    std::map<std::string, QString> texts{{"window title", plate.windowTitle()}};
    for (QWidget* w : plate.findChildren<QWidget*>()) {
        const std::string name = w->objectName().toStdString();
        // Unnamed widgets and Qt's internal ones have no key that matches across the two windows.
        if (name.empty() || name.starts_with("qt_")) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) texts[name] = l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texts[name] = b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) texts[name] = g->title();
        // The accessible name and the description are recorded for every named widget, even when
        // empty; empty texts are skipped by the comparison.
        texts[name + " (accessible name)"] = w->accessibleName();
        texts[name + " (description)"] = w->accessibleDescription();
    }
    int i = 0;
    // Actions are keyed by their order in the window's action list.
    for (QAction* a : plate.actions()) texts["menu entry " + std::to_string(i++)] = a->text();
    return texts;
}

void RemoveTranslations()
{
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

TEST(Language, EveryTextOfTheEnglishWindowIsTranslated)
{
    // Built before any translator is installed, this window shows the untranslated German source
    // texts.
    TMovePlate german;
    const auto de = VisibleTexts(german);
    InstallTranslations(QStringLiteral("en"));
    TMovePlate english;
    const auto en = VisibleTexts(english);
    // The error text is taken while the English translator is still installed; if loading does not
    // throw, it stays empty and the check at the end fails.
    const QString picture = [] {
        try {
            LoadPicture(QStringLiteral("fehlt.bmp"));
        } catch (const TPictureError& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    }();
    // The translators go before the first assertion, so an early return from a failing ASSERT
    // still leaves later tests in German.
    RemoveTranslations();

    // The same in both languages, by design: numbers, names, a formula.
    const QStringList neutral = {QStringLiteral("Pause"), QStringLiteral("Attract/Repel"), QStringLiteral("max"),
                                 QStringLiteral("f: y = mp / (t * vpt)")};
    // Equal sizes guard the lookups with at below, though a key present only in English would
    // still make at throw.
    ASSERT_EQ(de.size(), en.size());
    for (const auto& [where, text] : en) {
        SCOPED_TRACE(where);
        if (text.isEmpty() || neutral.contains(text)) continue;
        // Numbers, such as a count of "0", read the same in both languages.
        bool number = false;
        text.toDouble(&number);
        if (number) continue;
        EXPECT_NE(text, de.at(where)) << "untranslated: " << text.toStdString();
        // Umlauts, German quotation marks or common German articles as whole words betray a text
        // left in German.
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[äöüßÄÖÜ„“]|\\b(und|der|die|das)\\b"))))
            << "German in " << text.toStdString();
    }
    EXPECT_EQ(picture.toStdString(), "The picture “fehlt.bmp” cannot be loaded: The file was not found.");
    EXPECT_EQ(german.windowTitle().toStdString(), "Städtisches Flächennutzungsmodell") << "German is the default";
}

} // namespace
