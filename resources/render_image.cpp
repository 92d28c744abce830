// SPDX-License-Identifier: MIT
// Build-time tool: renders the pictures the programs show, so that they
// load finished pixels at start-up rather than render an SVG or look up
// the icon theme, and look the same as if they had. It writes raw pixels,
// in the layout builtInPixmap reads: width, height and device pixel ratio
// as native 32-bit integers, then the rows of premultiplied ARGB32 pixels.
// An SVG goes through QIcon and the Qt SVG icon engine; a message kind
// (critical, warning, information, question) is Qt's own picture for it,
// which the style draws when the icon theme has none.
// Usage: render_image <svg file or message kind> <logical size> <device pixel ratio> <output>
#include <QApplication>
#include <QCommonStyle>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <array>
#include <cstdio>
#include <map>

namespace {

QIcon source(const QString &name)
{
    static const std::map<QString, QStyle::StandardPixmap> kinds = {
        {QStringLiteral("critical"), QStyle::SP_MessageBoxCritical},
        {QStringLiteral("warning"), QStyle::SP_MessageBoxWarning},
        {QStringLiteral("information"), QStyle::SP_MessageBoxInformation},
        {QStringLiteral("question"), QStyle::SP_MessageBoxQuestion},
    };
    // The icon, not the pixmap: since Qt 6.7 the pixmap is the small size
    // of the picture, the icon holds each size.
    if (const auto kind = kinds.find(name); kind != kinds.end())
        return QCommonStyle().standardIcon(kind->second);
    return QIcon(name);
}

bool write(const QImage &image, const QString &path)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const std::array<quint32, 3> header = {quint32(image.width()), quint32(image.height()),
                                           quint32(image.devicePixelRatio())};
    return out.write(reinterpret_cast<const char *>(header.data()), sizeof header) ==
               qint64(sizeof header) &&
           out.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()) ==
               image.sizeInBytes();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr,
                     "usage: render_image <svg or kind> <size> <device pixel ratio> <output>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Not the icon theme of the machine that builds: Qt's own pictures.
    QApplication::setDesktopSettingsAware(false);
    QApplication app(argc, argv);
    const int size = QByteArray(argv[2]).toInt();
    const int ratio = QByteArray(argv[3]).toInt();
    const QImage image = source(QString::fromLocal8Bit(argv[1]))
                             .pixmap(QSize(size, size), ratio)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || !write(image, QString::fromLocal8Bit(argv[4]))) {
        std::fprintf(stderr, "render_image: cannot render %s\n", argv[1]);
        return 1;
    }
    return 0;
}
