// SPDX-License-Identifier: MIT
#include "button_set.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Checks which buttons a set holds, in what order, and which of them Escape presses. Sets and
// buttons go through the table as int, so that core's types need no metatype and -1 can stand for
// no button.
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
    for (core::MessageButton button : core::buttonsInOrder(core::kShowAllButtons))
        captions << core::buttonCaption(button);
    // Compares captions, so the order, the wording and the & before the access key are all fixed
    // here.
    QCOMPARE(captions, (QStringList{u"&Yes"_s, u"&No"_s, u"OK"_s, u"Cancel"_s, u"&Abort"_s,
                                    u"&Retry"_s, u"&Ignore"_s, u"&All"_s, u"&Help"_s}));
}

void TestButtonSet::escapeButton_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("expected"); // -1: Escape presses nothing

    const auto bit = [](core::MessageButton b) { return int(core::buttonBit(b)); };
    // With all nine present, Cancel wins over No; two rows down No wins over OK.
    QTest::newRow("all") << int(core::kShowAllButtons) << int(core::MessageButton::Cancel);
    QTest::newRow("yes no") << (bit(core::MessageButton::Yes) | bit(core::MessageButton::No))
                            << int(core::MessageButton::No);
    QTest::newRow("ok alone") << bit(core::MessageButton::OK) << int(core::MessageButton::OK);
    QTest::newRow("no and ok") << (bit(core::MessageButton::No) | bit(core::MessageButton::OK))
                               << int(core::MessageButton::No);
    // Neither button stands for backing out, so Escape does nothing.
    QTest::newRow("abort ignore") << (bit(core::MessageButton::Abort) |
                                      bit(core::MessageButton::Ignore))
                                  << -1;
    QTest::newRow("empty") << 0 << -1;
}

void TestButtonSet::escapeButton()
{
    QFETCH(int, set);
    QFETCH(int, expected);
    const auto button = core::escapeButton(core::ButtonSet(set));
    // The result is empty when no button fits, so it is tested before it is read.
    QCOMPARE(button ? int(*button) : -1, expected);
}

QTEST_GUILESS_MAIN(TestButtonSet)
#include "tst_button_set.moc"
