// graphpictures: draws the backgrounds of the three small profile graphs,
// Graph.bmp, Graph2.bmp and Graph3.bmp (130 x 100 pixels, 24-bit BMP), with
// German words into OUTPUT_DIR and with English ones into OUTPUT_DIR/en.
//
// Regenerating the pictures kept in the source tree, from its root:
//   graphpictures resources/
// or, from a configured build directory:
//   cmake --build <build-dir> --target graphpictures-resources
//
// Usage: graphpictures [--png] [--scale N] [--font FILE] OUTPUT_DIR
//   --png        also write Graph.png, Graph2.png, Graph3.png (for looking at)
//   --scale N    with --png: additionally write GraphN-xN.png copies enlarged
//                N times with square pixels
//   --font FILE  the TrueType face for the labels
//                (default /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
//
// Runs without a display: unless QT_QPA_PLATFORM says otherwise it uses Qt's
// "offscreen" platform.

#include "bmp.h"
#include "pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <utility>

namespace {

constexpr auto kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

void usage()
{
    std::fprintf(stderr, "usage: graphpictures [--png] [--scale N] [--font FILE] OUTPUT_DIR\n");
}

void fail(const QString &message)
{
    std::fprintf(stderr, "graphpictures: %s\n", qPrintable(message));
}

// Writes one language's three pictures into `path`, made if need be.
bool writeSet(PictureLanguage language, const QString &path, const QString &family, bool png, int scale)
{
    const QDir dir(path);
    if (!dir.mkpath(".")) {
        fail(QString("cannot create the directory %1").arg(path));
        return false;
    }
    for (const GraphPicture &picture : graphPictures(language)) {
        const QImage image = renderGraphPicture(picture, family);
        const QString bmpPath = QDir::cleanPath(dir.filePath(picture.fileName));
        QString error;
        if (!writeBmp24(image, bmpPath, &error)) {
            fail(QString("cannot write %1: %2").arg(bmpPath, error));
            return false;
        }
        std::printf("%s\n", qPrintable(bmpPath));
        if (!png)
            continue;
        const QString base = QFileInfo(picture.fileName).completeBaseName();
        const QString pngPath = dir.filePath(base + ".png");
        if (!image.save(pngPath, "PNG")) {
            fail(QString("cannot write %1").arg(pngPath));
            return false;
        }
        if (scale > 1) {
            const QString bigPath = dir.filePath(QString("%1-x%2.png").arg(base).arg(scale));
            const QImage big = image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            if (!big.save(bigPath, "PNG")) {
                fail(QString("cannot write %1").arg(bigPath));
                return false;
            }
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    bool png = false;
    int scale = 0;
    QString fontFile = QString::fromLatin1(kDefaultFont);
    QString outputDir;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == "--png") {
            png = true;
        } else if (arg == "--scale" && i + 1 < args.size()) {
            bool ok = false;
            scale = args[++i].toInt(&ok);
            if (!ok || scale < 1 || scale > 32) {
                fail("--scale wants a whole number from 1 to 32");
                return 2;
            }
        } else if (arg == "--font" && i + 1 < args.size()) {
            fontFile = args[++i];
        } else if (arg == "-h" || arg == "--help") {
            usage();
            return 0;
        } else if (!arg.startsWith('-') && outputDir.isEmpty()) {
            outputDir = arg;
        } else {
            usage();
            return 2;
        }
    }
    if (outputDir.isEmpty()) {
        usage();
        return 2;
    }

    const int fontId = QFontDatabase::addApplicationFont(fontFile);
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    if (fontId < 0 || families.isEmpty()) {
        fail(QString("cannot load the font %1").arg(fontFile));
        return 1;
    }
    const QString family = families.first();

    for (const auto &[language, folder] : {std::pair{PictureLanguage::German, QString(".")},
                                           std::pair{PictureLanguage::English, QString("en")}}) {
        if (!writeSet(language, QDir(outputDir).filePath(folder), family, png, scale))
            return 1;
    }
    return 0;
}
