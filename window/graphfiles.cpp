/*
 * Keeps one picture per graph and hands the simulation the one to draw behind that graph. The
 * constructor loads the pictures carried in the resources and hands each over at once. Refresh
 * then loads every file and hands a graph over again only when its generation differs from the one
 * last handed. Hand puts the carried picture in the window's language in place of any file picture
 * whose surface equals the carried German one.
 */
#include "graphfiles.h"

#include "pictureloader.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// The folder of the carried pictures in the window's language, under
// :/pictures: the English translation names its own.
QString CarriedFolder()
{
    // The translation of "de" picks the language; untranslated, it stays "de" and the folder is
    // the resource root.
    const QString language =
        QCoreApplication::translate("TGraphFiles", "de", "the language of the graph pictures: de or en");
    return language == QLatin1String("en") ? QStringLiteral("en/") : QString();
}

// The picture the program carries for a graph, compiled in.
std::unique_ptr<model::TBitmap> CarriedPicture(const QString& name)
{
    QFile file(QStringLiteral(":/pictures/") + name);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    try {
        return DecodePicture(file.readAll(), name);
    } catch (const TPictureError&) {
        return nullptr;
    }
}

} // namespace

TGraphFiles::TGraphFiles(model::TSimulation& simulation) : simulation_(simulation)
{
    const QString folder = CarriedFolder();
    for (size_t i = 0; i < pictures_.size(); ++i) {
        const QString name = QString::fromLatin1(Names[i]);
        carried_[i] = CarriedPicture(folder + name);
        // designed_ is filled only when the folder is not the root, so Hand swaps pictures only in
        // a window that is not German.
        if (!folder.isEmpty()) designed_[i] = CarriedPicture(name);
        pictures_[i] = std::make_unique<TGraphPicture>(name, CarriedPicture(folder + name));
        Hand(i);
    }
}

void TGraphFiles::Refresh(TGraphPicture::TClock::time_point now)
{
    for (size_t i = 0; i < pictures_.size(); ++i) {
        pictures_[i]->Load(now);
        if (pictures_[i]->Generation() != handed_[i]) Hand(i);
    }
}

void TGraphFiles::Hand(size_t graph)
{
    const model::TBitmap* picture = pictures_[graph]->LastGood();
    // The file's picture counts as the German one only when its whole surface compares equal,
    // pixel by pixel.
    if (picture && designed_[graph] && carried_[graph] && picture->Surface == designed_[graph]->Surface)
        picture = carried_[graph].get();
    simulation_.SetGraphPicture(graph, picture);
    handed_[graph] = pictures_[graph]->Generation();
}
