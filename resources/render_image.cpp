// SPDX-License-Identifier: MIT
// Build-time tool: renders the pictures the programs used to draw at run
// time to PNG, exactly as they drew them, so that loading the PNGs instead
// changes no pixel. An SVG goes through QIcon and the Qt SVG icon engine; a
// message kind (critical, warning, information, question) is Qt's own
// picture for it, which the style draws when the icon theme has none, and
// which reading the theme cost a fifth of the start-up to find.
// Usage: render_image <svg file or message kind> <logical size> <device pixel ratio> <png>
#include <QApplication>
#include <QCommonStyle>
#include <QIcon>
#include <QPixmap>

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
    if (const auto kind = kinds.find(name); kind != kinds.end())
        return QIcon(QCommonStyle().standardPixmap(kind->second));
    return QIcon(name);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr,
                     "usage: render_image <svg or kind> <size> <device pixel ratio> <png>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Not the icon theme of the machine that builds: Qt's own pictures.
    QApplication::setDesktopSettingsAware(false);
    QApplication app(argc, argv);
    const int size = QByteArray(argv[2]).toInt();
    const qreal ratio = QByteArray(argv[3]).toDouble();
    const QPixmap pixmap = source(QString::fromLocal8Bit(argv[1])).pixmap(QSize(size, size), ratio);
    if (pixmap.isNull() || !pixmap.save(QString::fromLocal8Bit(argv[4]), "PNG")) {
        std::fprintf(stderr, "render_image: cannot render %s\n", argv[1]);
        return 1;
    }
    return 0;
}
