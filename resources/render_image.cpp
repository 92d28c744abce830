// SPDX-License-Identifier: MIT
// Build-time tool: renders the pictures the programs show, so that they
// load finished pixels at start-up rather than render an SVG or look up
// the icon theme, and look the same as if they had. It writes raw pixels,
// in the layout builtInPixmap reads: width, height and device pixel ratio
// as native 32-bit integers, then the rows of premultiplied ARGB32 pixels.
// An SVG is drawn by Qt's SVG renderer, as its icon engine draws it for a
// QIcon, but without loading that engine's plugin, which the build does not
// need; a message kind (critical, warning, information, question) is Qt's
// own picture for it, which the style draws when the icon theme has none.
// Usage: render_image <svg file or message kind> <logical size> <device pixel ratio> <output>
#include <QApplication>
#include <QCommonStyle>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <array>
#include <cstdio>
#include <map>

namespace {

// The steps of the SVG icon engine, so that the pixels are the ones a QIcon
// of the file would give: the drawing's own size fitted into the square, a
// transparent ground, the renderer painting over it.
QImage renderSvg(const QString &path, int size, int ratio)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QSize pixels = renderer.defaultSize();
    pixels.scale(size * ratio, size * ratio, Qt::KeepAspectRatio);
    if (pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    image.setDevicePixelRatio(ratio);
    return image;
}

QImage render(const QString &name, int size, int ratio)
{
    static const std::map<QString, QStyle::StandardPixmap> kinds = {
        {QStringLiteral("critical"), QStyle::SP_MessageBoxCritical},
        {QStringLiteral("warning"), QStyle::SP_MessageBoxWarning},
        {QStringLiteral("information"), QStyle::SP_MessageBoxInformation},
        {QStringLiteral("question"), QStyle::SP_MessageBoxQuestion},
    };
    const auto kind = kinds.find(name);
    if (kind == kinds.end())
        return renderSvg(name, size, ratio);
    // The icon, not the pixmap: since Qt 6.7 the pixmap is the small size
    // of the picture, the icon holds each size.
    return QCommonStyle()
        .standardIcon(kind->second)
        .pixmap(QSize(size, size), ratio)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
    const QImage image = render(QString::fromLocal8Bit(argv[1]), size, ratio);
    if (image.isNull() || !write(image, QString::fromLocal8Bit(argv[4]))) {
        std::fprintf(stderr, "render_image: cannot render %s\n", argv[1]);
        return 1;
    }
    return 0;
}
