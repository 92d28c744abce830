// SPDX-License-Identifier: MIT
// Under a desktop's dark palette the marks that tell a control's state and
// extent stand out from what surrounds them by the contrast a control's
// boundary needs for people with low vision (3:1), and links are drawn in
// the desktop's link colour.
#include "app_font.h"
#include "classic/about.h"
#include "click_label.h"
#include "lite/about.h"
#include "lite/copyright.h"
#include "no_window_left.h"
#include "recording_url_opener.h"
#include "track_bar.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

struct DarkColours
{
    QColor window, text, base, highlight, link;
};

QPalette paletteOf(const DarkColours &colours)
{
    QPalette palette(colours.window, colours.window);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, colours.text);
        palette.setColor(group, QPalette::ButtonText, colours.text);
        palette.setColor(group, QPalette::Text, colours.text);
        palette.setColor(group, QPalette::Base, colours.base);
        palette.setColor(group, QPalette::Highlight, colours.highlight);
        palette.setColor(group, QPalette::Link, colours.link);
    }
    return palette;
}

// The dark palettes of two desktops: KDE's Breeze Dark, and the one that
// GTK's dark themes and qt6ct's dark scheme give Fusion.
const DarkColours kBreezeDark{
    {49, 54, 59}, {239, 240, 241}, {35, 38, 41}, {61, 174, 233}, {41, 128, 185}};
const DarkColours kFusionDark{
    {53, 53, 53}, {255, 255, 255}, {42, 42, 42}, {42, 130, 218}, {42, 130, 218}};

double luminance(const QColor &colour)
{
    const auto linear = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor &one, const QColor &other)
{
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The strongest contrast against `ground` of the pixels in `area`.
double strongest(const QImage &image, const QRect &area, const QColor &ground)
{
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, contrast(image.pixelColor(x, y), ground));
    return best;
}

// The outermost two pixels of each side of `area`, where a frame is drawn,
// without `trim` pixels at either end (a circle meets its square only in the
// middle of each side): the contrast of the weakest side.
double weakestSide(const QImage &image, const QRect &area, const QColor &ground, int trim = 0)
{
    const int across = area.width() - 2 * trim;
    const int down = area.height() - 2 * trim;
    const QRect sides[] = {{area.left() + trim, area.top(), across, 2},
                           {area.left() + trim, area.bottom() - 1, across, 2},
                           {area.left(), area.top() + trim, 2, down},
                           {area.right() - 1, area.top() + trim, 2, down}};
    double weakest = std::numeric_limits<double>::max();
    for (const QRect &side : sides)
        weakest = std::min(weakest, strongest(image, side, ground));
    return weakest;
}

QImage imageOf(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

template <typename Button> QRect indicatorOf(Button &button, QStyle::SubElement element)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(element, &option, &button);
}

} // namespace

class TestDarkPalette : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { widgets::installAppFont(); }
    void cleanup()
    {
        QApplication::setPalette(QApplication::style()->standardPalette());
        verifyNoWindowLeft();
    }

    void marks_data();
    void marks();
    void links_data();
    void links();
};

void TestDarkPalette::marks_data()
{
    QTest::addColumn<DarkColours>("colours");
    QTest::addColumn<QString>("mark");

    const std::pair<const char *, DarkColours> palettes[] = {{"Breeze Dark", kBreezeDark},
                                                             {"Fusion dark", kFusionDark}};
    for (const auto &[name, colours] : palettes)
        for (const char *mark : {"check box frame", "check box mark", "radio button frame",
                                 "radio button dot", "track bar ticks"})
            QTest::addRow("%s, %s", name, mark) << colours << QString::fromLatin1(mark);
}

void TestDarkPalette::marks()
{
    QFETCH(DarkColours, colours);
    QFETCH(QString, mark);
    QApplication::setPalette(paletteOf(colours));
    const QColor window = colours.window;

    double measured = 0;
    if (mark.startsWith(u"radio")) {
        QRadioButton radio(u"Error Message"_s);
        radio.setChecked(true);
        radio.resize(radio.sizeHint());
        const QRect indicator = indicatorOf(radio, QStyle::SE_RadioButtonIndicator);
        const QImage image = imageOf(radio);
        // The dot against the field it sits in, the circle against the window.
        measured = mark.endsWith(u"dot")
                       ? strongest(image, QRect(indicator.center() - QPoint(1, 1), QSize(3, 3)),
                                   colours.base)
                       : weakestSide(image, indicator, window, indicator.width() / 3);
    } else if (mark.startsWith(u"check box")) {
        QCheckBox box(u"Cancel"_s);
        box.setChecked(mark.endsWith(u"mark"));
        box.resize(box.sizeHint());
        const QRect indicator = indicatorOf(box, QStyle::SE_CheckBoxIndicator);
        const QImage image = imageOf(box);
        // The tick against the field it sits in, the frame against the window.
        measured = box.isChecked()
                       ? strongest(image, indicator.adjusted(3, 3, -3, -3), colours.base)
                       : weakestSide(image, indicator, window);
    } else {
        widgets::TrackBar bar;
        bar.setRange(0, 60);
        bar.setTickPosition(QSlider::TicksBelow);
        bar.setTickInterval(5);
        bar.resize(190, 33);
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = Qt::Horizontal;
        option.maximum = 60;
        option.tickPosition = QSlider::TicksBelow;
        option.tickInterval = 5;
        const QRect handle =
            bar.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &bar);
        // Below the handle there is nothing but the ticks.
        measured = strongest(
            imageOf(bar),
            QRect(0, handle.bottom() + 1, bar.width(), bar.height() - handle.bottom() - 1), window);
    }
    QVERIFY2(measured >= 3, qPrintable(u"contrast %1:1"_s.arg(measured, 0, 'f', 2)));
}

void TestDarkPalette::links_data()
{
    QTest::addColumn<QString>("edition");
    QTest::newRow("lite") << u"lite"_s;
    QTest::newRow("classic") << u"classic"_s;
}

void TestDarkPalette::links()
{
    QFETCH(QString, edition);
    QApplication::setPalette(paletteOf(kBreezeDark));
    RecordingUrlOpener urls;
    lite::TfrmCopyright disclaimer;
    std::unique_ptr<QDialog> about;
    if (edition == u"lite")
        about = std::make_unique<lite::TfrmAbout>(urls, disclaimer);
    else
        about = std::make_unique<classic::TfrmAbout>(urls);

    const QList<widgets::ClickLabel *> links = about->findChildren<widgets::ClickLabel *>();
    QVERIFY(!links.isEmpty());
    for (widgets::ClickLabel *link : links) {
        if (link->text().isEmpty())
            continue;
        // The underline is drawn solid, in the label's text colour.
        const QImage image = imageOf(*link);
        bool linkColour = false;
        for (int y = 0; y < image.height() && !linkColour; ++y)
            for (int x = 0; x < image.width() && !linkColour; ++x)
                linkColour = image.pixelColor(x, y) == kBreezeDark.link;
        QVERIFY2(linkColour, qPrintable(link->objectName()));
    }
}

QTEST_MAIN(TestDarkPalette)
#include "tst_dark_palette.moc"
