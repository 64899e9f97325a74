#include "graphfiles.h"

#include "pictureloader.h"

#include <QFile>

namespace {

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
    for (size_t i = 0; i < pictures_.size(); ++i) {
        const QString name = QString::fromLatin1(Names[i]);
        pictures_[i] = std::make_unique<TGraphPicture>(name, CarriedPicture(name));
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
    simulation_.SetGraphPicture(graph, pictures_[graph]->LastGood());
    handed_[graph] = pictures_[graph]->Generation();
}
