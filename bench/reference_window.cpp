// SPDX-License-Identifier: MIT
// The floor for the start-up benchmark: a plain Qt window with about as
// many controls as the lite main window, and nothing else.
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
#include <QTimeEdit>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Reference Window"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    auto *central = new QWidget(&window);
    window.setCentralWidget(central);
    for (int group = 0; group < 4; ++group) {
        auto *box = new QGroupBox(QStringLiteral("Group"), central);
        box->setGeometry(8 + 256 * (group % 2), 8 + 184 * (group / 2), 249, 177);
        for (int i = 0; i < 5; ++i) {
            (new QCheckBox(QStringLiteral("Check"), box))->setGeometry(16, 20 + 24 * i, 80, 17);
            (new QRadioButton(QStringLiteral("Radio"), box))->setGeometry(120, 20 + 24 * i, 80, 17);
        }
    }
    (new QPlainTextEdit(central))->setGeometry(16, 300, 100, 40);
    (new QLineEdit(central))->setGeometry(130, 300, 40, 21);
    (new QSlider(Qt::Horizontal, central))->setGeometry(180, 300, 100, 30);
    (new QTimeEdit(central))->setGeometry(300, 300, 90, 21);
    (new QLabel(QStringLiteral("minutes"), central))->setGeometry(400, 300, 50, 13);
    for (int i = 0; i < 7; ++i)
        (new QPushButton(QStringLiteral("Button"), central))->setGeometry(520, 12 + 32 * i, 75, 25);
    window.resize(605, 400);
    window.show();
    return QApplication::exec();
}
