// SPDX-License-Identifier: MIT
#include "built_in_image.h"

#include <QImage>
#include <QResource>

#include <cstring>

namespace {

// The layout render_image writes: width, height and device pixel ratio as
// native 32-bit integers, then the rows of premultiplied ARGB32 pixels.
struct Header
{
    // Three 32-bit fields give a header of 12 bytes without padding, so it can be copied straight
    // from the front of the data.
    quint32 width;
    quint32 height;
    quint32 ratio;
};

} // namespace

namespace widgets {

QPixmap builtInPixmap(const QString &name)
{
    const QResource resource(name + QStringLiteral(".argb"));
    const QByteArray data = resource.uncompressedData();
    Header header{};
    // A resource that does not exist yields empty data, so a missing picture ends here as a null
    // pixmap.
    if (data.size() < qsizetype(sizeof header))
        return {};
    std::memcpy(&header, data.constData(), sizeof header);
    QImage image(int(header.width), int(header.height), QImage::Format_ARGB32_Premultiplied);
    // Rows of 32-bit pixels have no padding, so the size must match to the byte: a 16 by 16
    // picture takes 12 + 16 * 16 * 4 = 1036. The single copy below relies on this test to stay
    // within both buffers.
    if (data.size() != qsizetype(sizeof header) + image.sizeInBytes())
        return {};
    std::memcpy(image.bits(), data.constData() + sizeof header, size_t(image.sizeInBytes()));
    image.setDevicePixelRatio(header.ratio);
    return QPixmap::fromImage(std::move(image));
}

QIcon builtInIcon(const QString &name)
{
    QIcon icon;
    for (const QString &file : {name, name + QStringLiteral("@2x")}) {
        // A missing file is skipped, so the icon stays null when neither density exists.
        if (const QPixmap pixmap = builtInPixmap(file); !pixmap.isNull())
            icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon typeImage(core::DialogType type)
{
    switch (type) {
    case core::DialogType::Error:
        return builtInIcon(QStringLiteral(":/types/critical"));
    case core::DialogType::Information:
        return builtInIcon(QStringLiteral(":/types/information"));
    case core::DialogType::Confirmation:
        return builtInIcon(QStringLiteral(":/types/question"));
    case core::DialogType::Warning:
        // Warning shares the return after the switch, which also answers for a value outside the
        // enumeration.
        break;
    }
    return builtInIcon(QStringLiteral(":/types/warning"));
}

} // namespace widgets
