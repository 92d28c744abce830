// SPDX-License-Identifier: MIT
// Two monitors side by side: each window opens in the middle of the monitor
// that holds the pointer, and a window opened from another one in the middle
// of that one's monitor.
#include "about.h"
#include "cfg_file.h"
#include "copyright.h"
#include "lite_fixture.h"
#include "message.h"
#include "message_dialog.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>

#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

// The offscreen platform's screens, as its configuration file names them.
constexpr char kTwoMonitors[] = R"({"screens": [
    {"name": "left", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96},
    {"name": "right", "x": 1280, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96}]})";

QScreen *monitor(int index)
{
    return QGuiApplication::screens().at(index);
}

void pointAt(int index)
{
    QCursor::setPos(monitor(index)->geometry().center());
}

bool centredOn(const QWidget &window, int index)
{
    const QPoint offset =
        window.frameGeometry().center() - monitor(index)->availableGeometry().center();
    return std::abs(offset.x()) <= 2 && std::abs(offset.y()) <= 2;
}

} // namespace

class TestMonitors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void mainWindowOnPointersMonitor_data();
    void mainWindowOnPointersMonitor();
    void windowsOfTheMainWindowOnItsMonitor();
    void boxOnTheMonitorItIsAskedFrom();
};

void TestMonitors::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
}

void TestMonitors::mainWindowOnPointersMonitor_data()
{
    QTest::addColumn<int>("pointer");
    QTest::newRow("left") << 0;
    QTest::newRow("right") << 1;
}

void TestMonitors::mainWindowOnPointersMonitor()
{
    QFETCH(int, pointer);
    pointAt(pointer);
    LiteFixture f;
    QVERIFY(centredOn(*f.form, pointer));
}

// About, the help window, the disclaimer and the Preview box: on the main
// window's monitor, wherever the pointer has gone meanwhile.
void TestMonitors::windowsOfTheMainWindowOnItsMonitor()
{
    pointAt(1);
    LiteFixture f;
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    pointAt(0);

    lite::TfrmCopyright copyright;
    QVERIFY(centredOn(copyright, 1));
    lite::TfrmAbout about(f.urls, copyright, f.form.get());
    QVERIFY(centredOn(about, 1));
    lite::TfrmCFGFile help(f.form.get());
    QVERIFY(centredOn(help, 1));

    widgets::MessageDialog box(core::Message{u"Preview"_s, core::DialogType::Information, 0, {}});
    box.show();
    QVERIFY(centredOn(box, 1));
}

// A box that no window of the program asks for (a script's, the one after
// OK): on the pointer's monitor.
void TestMonitors::boxOnTheMonitorItIsAskedFrom()
{
    pointAt(1);
    widgets::MessageDialog box(core::Message{u"Script"_s, core::DialogType::Information, 0, {}});
    box.show();
    QVERIFY(centredOn(box, 1));
}

int main(int argc, char *argv[])
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"screens.json"_s);
    QFile config(path);
    if (!config.open(QIODevice::WriteOnly) || config.write(kTwoMonitors) < 0)
        return 1;
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
    QApplication app(argc, argv);
    TestMonitors test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_monitors.moc"
