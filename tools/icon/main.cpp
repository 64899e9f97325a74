// appicon: draws the program's icon, the scalable SVG and its PNG sizes, as
// they are kept in packaging/icons/ and installed into the hicolor theme.
//
// Regenerating the icons kept in the source tree, from its root:
//   appicon packaging/icons
// or, from a configured build directory:
//   cmake --build <build-dir> --target appicon-files
//
// Usage: appicon [--check] [--preview FILE] DIR
//   DIR             writes flaechennutzung.svg and flaechennutzung-N.png
//                   (N = 16, 32, 48, 64, 128, 256) into DIR
//   --check         writes nothing; compares the files in DIR with what the
//                   drawing code makes now (SVG text byte for byte, PNGs pixel
//                   for pixel) and exits 1 if any differs or is missing
//   --preview FILE  also writes FILE, a PNG sheet with every size enlarged
//                   with square pixels, on a dark and on a light panel
//
// Needs no display: it paints into images only.

#include "icon.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <cstring>

namespace {

const QString BaseName = QStringLiteral("flaechennutzung");

QString SvgName() { return BaseName + QStringLiteral(".svg"); }
QString PngName(int size) { return BaseName + QStringLiteral("-%1.png").arg(size); }

void Usage() { std::fprintf(stderr, "usage: appicon [--check] [--preview FILE] DIR\n"); }

bool Write(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        std::fprintf(stderr, "appicon: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Compares the kept files with the drawing; reports every difference.
int Check(const QDir& dir)
{
    int differences = 0;
    QFile svg(dir.filePath(SvgName()));
    if (!svg.open(QIODevice::ReadOnly) || svg.readAll() != icon::Svg()) {
        std::fprintf(stderr, "appicon: %s is missing or differs from the drawing\n", qPrintable(svg.fileName()));
        ++differences;
    }
    for (int size : icon::PngSizes()) {
        const QString path = dir.filePath(PngName(size));
        const QImage kept(path);
        const QImage drawn = icon::Render(size);
        if (kept.isNull() || kept.size() != drawn.size() ||
            kept.convertToFormat(QImage::Format_ARGB32) != drawn.convertToFormat(QImage::Format_ARGB32)) {
            std::fprintf(stderr, "appicon: %s is missing or differs from the drawing\n", qPrintable(path));
            ++differences;
        }
    }
    if (differences == 0) std::printf("appicon: the icons in %s match the drawing\n", qPrintable(dir.path()));
    return differences == 0 ? 0 : 1;
}

QImage Preview()
{
    constexpr int Cell = 272, Edge = 256;
    const auto& sizes = icon::PngSizes();
    QImage sheet(Cell * int(sizes.size()), Cell * 2, QImage::Format_RGB32);
    QPainter painter(&sheet);
    for (int panel = 0; panel < 2; ++panel) {
        painter.fillRect(0, panel * Cell, sheet.width(), Cell, panel == 0 ? QColor(0x30, 0x30, 0x30) : QColor(0xF0, 0xF0, 0xF0));
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const QImage big = icon::Render(sizes[i]).scaled(Edge, Edge, Qt::KeepAspectRatio, Qt::FastTransformation);
            painter.drawImage(int(i) * Cell + 8, panel * Cell + 8, big);
        }
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    bool check = false;
    QString preview, outputDir;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0) {
            check = true;
        } else if (std::strcmp(argv[i], "--preview") == 0 && i + 1 < argc) {
            preview = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) {
            Usage();
            return 0;
        } else if (argv[i][0] != '-' && outputDir.isEmpty()) {
            outputDir = QString::fromLocal8Bit(argv[i]);
        } else {
            Usage();
            return 2;
        }
    }
    if (outputDir.isEmpty()) {
        Usage();
        return 2;
    }
    const QDir dir(outputDir);
    if (!preview.isEmpty() && !Preview().save(preview, "PNG")) {
        std::fprintf(stderr, "appicon: cannot write %s\n", qPrintable(preview));
        return 1;
    }
    if (check) return Check(dir);

    if (!dir.exists() && !QDir().mkpath(outputDir)) {
        std::fprintf(stderr, "appicon: cannot create %s\n", qPrintable(outputDir));
        return 1;
    }
    if (!Write(dir.filePath(SvgName()), icon::Svg())) return 1;
    for (int size : icon::PngSizes()) {
        const QString path = dir.filePath(PngName(size));
        if (!icon::Render(size).save(path, "PNG", 9)) {
            std::fprintf(stderr, "appicon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
