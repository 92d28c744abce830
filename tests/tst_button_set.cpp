// SPDX-License-Identifier: MIT
#include "button_set.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestButtonSet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showAllIsNineButtonsInOrder();
    void escapeButton_data();
    void escapeButton();
};

void TestButtonSet::showAllIsNineButtonsInOrder()
{
    QStringList captions;
    for (MessageButton button : buttonsInOrder(kShowAllButtons))
        captions << buttonCaption(button);
    QCOMPARE(captions, (QStringList{u"&Yes"_s, u"&No"_s, u"OK"_s, u"Cancel"_s, u"&Abort"_s,
                                    u"&Retry"_s, u"&Ignore"_s, u"&All"_s, u"&Help"_s}));
}

void TestButtonSet::escapeButton_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("expected"); // -1: Escape presses nothing

    const auto bit = [](MessageButton b) { return int(buttonBit(b)); };
    QTest::newRow("all") << int(kShowAllButtons) << int(MessageButton::Cancel);
    QTest::newRow("yes no") << (bit(MessageButton::Yes) | bit(MessageButton::No))
                            << int(MessageButton::No);
    QTest::newRow("ok alone") << bit(MessageButton::OK) << int(MessageButton::OK);
    QTest::newRow("no and ok") << (bit(MessageButton::No) | bit(MessageButton::OK))
                               << int(MessageButton::No);
    QTest::newRow("abort ignore") << (bit(MessageButton::Abort) | bit(MessageButton::Ignore)) << -1;
    QTest::newRow("empty") << 0 << -1;
}

void TestButtonSet::escapeButton()
{
    QFETCH(int, set);
    QFETCH(int, expected);
    const auto button = ::escapeButton(ButtonSet(set));
    QCOMPARE(button ? int(*button) : -1, expected);
}

QTEST_GUILESS_MAIN(TestButtonSet)
#include "tst_button_set.moc"
