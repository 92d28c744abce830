// SPDX-License-Identifier: MIT
// The floor for the start-up benchmark: a plain Qt window with about as
// many controls as the lite main window, and nothing else. The controls
// carry the lite window's own English captions: the first paint renders
// each character once for every place it lands between pixels, so a floor
// that shows fewer different letters would measure the alphabet, not the
// program.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStringList>
#include <QTimeEdit>

using namespace Qt::Literals::StringLiterals;

// Builds the whole window in one pass, at fixed positions and without layouts: a menu bar, four
// group boxes of check boxes and radio buttons, a row of single controls and a column of push
// buttons. Every control is made before show(), so the first paint covers them all. No signal is
// connected here, so the run ends when the window is closed. The window is declared after the
// application object and so is destroyed before it, taking its child widgets along.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(u"Reference Window"_s);
    QMenu *file = window.menuBar()->addMenu(u"&File"_s);
    for (const QString &item : {u"&Load Config File..."_s, u"&Save Config File..."_s, u"E&xit"_s})
        file->addAction(item);
    QMenu *help = window.menuBar()->addMenu(u"&Help"_s);
    for (const QString &item : {u"&How to use .CFG File..."_s, u"&About Tarvolet..."_s})
        help->addAction(item);
    auto *central = new QWidget(&window);
    window.setCentralWidget(central);
    const QStringList titles{u"Message Text"_s, u"Type of Message"_s, u"Display Buttons"_s,
                             u"Delay until Display"_s};
    const QStringList captions{u"&Message Text:"_s,
                               u"( Enter = new line )"_s,
                               u"Error Message"_s,
                               u"Warning Message"_s,
                               u"Informational Message"_s,
                               u"Confirmation Message"_s,
                               u"Hide Buttons"_s,
                               u"Display Buttons:"_s,
                               u"&Yes"_s,
                               u"&No"_s,
                               u"O&K"_s,
                               u"Cance&l"_s,
                               u"H&elp"_s,
                               u"A&ll"_s,
                               u"&Retry"_s,
                               u"Abor&t"_s,
                               u"&Ignore"_s,
                               u"Show ALL Buttons"_s,
                               u"# of Minutes until display:"_s,
                               u"Display Message at:"_s};
    for (int group = 0; group < 4; ++group) {
        auto *box = new QGroupBox(titles.at(group), central);
        // The boxes form a grid of two by two: group % 2 picks the column and group / 2 the row.
        // Group 3 lands at x = 8 + 256 = 264 and y = 8 + 184 = 192; its right edge at 513 stays
        // clear of the push buttons at 520.
        box->setGeometry(8 + 256 * (group % 2), 8 + 184 * (group / 2), 249, 177);
        for (int i = 0; i < 5; ++i) {
            // The index steps by two because each row takes a pair of captions. With 20 captions,
            // group 1 runs from 10 to 18 and group 2 wraps from 20 to 0, so the list is used
            // twice. The count must stay even, or caption + 1 could run past the end.
            const int caption = (10 * group + 2 * i) % captions.size();
            (new QCheckBox(captions.at(caption), box))->setGeometry(16, 20 + 24 * i, 80, 17);
            (new QRadioButton(captions.at(caption + 1), box))
                ->setGeometry(120, 20 + 24 * i, 80, 17);
        }
    }
    (new QPlainTextEdit(central))->setGeometry(16, 300, 100, 40);
    (new QLineEdit(u"0"_s, central))->setGeometry(130, 300, 40, 21);
    (new QSlider(Qt::Horizontal, central))->setGeometry(180, 300, 100, 30);
    (new QTimeEdit(central))->setGeometry(300, 300, 90, 21);
    (new QLabel(u"minutes"_s, central))->setGeometry(400, 300, 50, 13);
    const QStringList buttons{u"&OK"_s,      u"&Cancel"_s,  u"&About"_s,  u"&Help"_s,
                              u"&Preview"_s, u"Loa&d..."_s, u"&Save..."_s};
    // The bound must not exceed the length of the list above, since at() requires a valid index.
    for (int i = 0; i < 7; ++i)
        (new QPushButton(buttons.at(i), central))->setGeometry(520, 12 + 32 * i, 75, 25);
    window.resize(605, 400);
    window.show();
    return QApplication::exec();
}
