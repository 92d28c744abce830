// SPDX-License-Identifier: MIT
#include "built_in_image.h"
#include "form_art.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

namespace {

bool hasInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 0)
                return true;
    return false;
}

} // namespace

// The pictures rendered at build time are in the program, each at its size
// and, but for Qt's 32-pixel images of the kinds, at twice as many pixels
// for high-DPI screens.
class TestFormArt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void picturesAtBothDensities_data();
    void picturesAtBothDensities();
};

void TestFormArt::picturesAtBothDensities_data()
{
    QTest::addColumn<QIcon>("icon");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("densePixels");
    using compose::Glyph;
    for (const Glyph glyph : {Glyph::OK, Glyph::Cancel, Glyph::About, Glyph::Help, Glyph::Preview,
                              Glyph::Load, Glyph::Save})
        QTest::addRow("glyph %d", int(glyph)) << compose::glyphIcon(glyph) << 16 << 32;
    for (const core::DialogType type :
         {core::DialogType::Warning, core::DialogType::Error, core::DialogType::Information,
          core::DialogType::Confirmation})
        QTest::addRow("type %d", int(type)) << widgets::typeImage(type) << 32 << 32;
}

void TestFormArt::picturesAtBothDensities()
{
    QFETCH(QIcon, icon);
    QFETCH(int, size);
    QFETCH(int, densePixels);
    const QPixmap plain = icon.pixmap(QSize(size, size), 1.0);
    QCOMPARE(plain.size(), QSize(size, size));
    QVERIFY(hasInk(plain.toImage()));
    const QPixmap dense = icon.pixmap(QSize(size, size), 2.0);
    QCOMPARE(dense.size(), QSize(densePixels, densePixels));
    QVERIFY(hasInk(dense.toImage()));
}

QTEST_MAIN(TestFormArt)
#include "tst_form_art.moc"
