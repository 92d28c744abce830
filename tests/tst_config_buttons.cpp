// SPDX-License-Identifier: MIT
#include "config_buttons.h"

#include <QTest>

using config::ButtonsChoice;
using config::ButtonsValue;

Q_DECLARE_METATYPE(ButtonsChoice)

namespace {

constexpr ButtonSet bit(MessageButton button)
{
    return buttonBit(button);
}

} // namespace

class TestConfigButtons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void containsWord_data();
    void containsWord();
    void buttonsFromText_data();
    void buttonsFromText();
    void everyCombinationReadsBack();
    void choicesWithoutWords();
};

void TestConfigButtons::containsWord_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("contains");

    QTest::newRow("alone") << u"NO"_qs << u"NO"_qs << true;
    QTest::newRow("inside IGNORE") << u"IGNORE"_qs << u"NO"_qs << false;
    QTest::newRow("after IGNORE") << u"IGNORENO"_qs << u"NO"_qs << true;
    QTest::newRow("before IGNORE") << u"NOIGNORE"_qs << u"NO"_qs << true;
    QTest::newRow("IGNORE twice") << u"IGNOREIGNORE"_qs << u"NO"_qs << false;
    QTest::newRow("around IGNORE") << u"NIGNOREO"_qs << u"NO"_qs << false;
    QTest::newRow("IGNORE itself") << u"IGNORE"_qs << u"IGNORE"_qs << true;
    QTest::newRow("case counts") << u"yes"_qs << u"YES"_qs << false;
    QTest::newRow("among other text") << u"xxOKyy"_qs << u"OK"_qs << true;
    QTest::newRow("empty value") << u""_qs << u"OK"_qs << false;
}

void TestConfigButtons::containsWord()
{
    QFETCH(QString, value);
    QFETCH(QString, word);
    QTEST(config::containsWord(value, word), "contains");
}

void TestConfigButtons::buttonsFromText_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<ButtonsChoice>("choice");
    QTest::addColumn<int>("buttons");

    using enum MessageButton;
    QTest::newRow("empty") << u""_qs << ButtonsChoice::Hide << 0;
    QTest::newRow("ALL") << u"ALL"_qs << ButtonsChoice::ShowAll << int(kShowAllButtons);
    QTest::newRow("all") << u"all"_qs << ButtonsChoice::Display << 0;
    QTest::newRow("ALL with more") << u"ALLOK"_qs << ButtonsChoice::Display << int(bit(OK));
    QTest::newRow("IGNORE") << u"IGNORE"_qs << ButtonsChoice::Display << int(bit(Ignore));
    QTest::newRow("IGNORENO") << u"IGNORENO"_qs << ButtonsChoice::Display
                              << int(bit(Ignore) | bit(No));
    QTest::newRow("any order") << u"CANCELOK"_qs << ButtonsChoice::Display
                               << int(bit(OK) | bit(Cancel));
    QTest::newRow("separators ignored")
        << u"YES, NO; RETRY"_qs << ButtonsChoice::Display << int(bit(Yes) | bit(No) | bit(Retry));
    QTest::newRow("All button") << u"ALLBTNHELP"_qs << ButtonsChoice::Display
                                << int(bit(All) | bit(Help));
    QTest::newRow("no word") << u"nothing"_qs << ButtonsChoice::Display << 0;
    QTest::newRow("blank") << u" "_qs << ButtonsChoice::Display << 0;
}

void TestConfigButtons::buttonsFromText()
{
    QFETCH(QString, value);
    QFETCH(ButtonsChoice, choice);
    QFETCH(int, buttons);
    QCOMPARE(config::buttonsFromText(value), (ButtonsValue{choice, ButtonSet(buttons)}));
}

// Each of the 512 sets of ticked boxes is written in the fixed word order
// and reads back as itself.
void TestConfigButtons::everyCombinationReadsBack()
{
    for (unsigned mask = 0; mask < 512; ++mask) {
        ButtonSet ticked = 0;
        for (std::size_t i = 0; i < config::kButtonWords.size(); ++i) {
            if (mask & (1u << i))
                ticked |= buttonBit(config::kButtonWords[i].button);
        }
        const QString text = config::buttonsToText(ButtonsChoice::Display, ticked);
        const ButtonsValue expected{ticked ? ButtonsChoice::Display : ButtonsChoice::Hide, ticked};
        QCOMPARE(config::buttonsFromText(text), expected);
    }
    using enum MessageButton;
    QCOMPARE(config::buttonsToText(ButtonsChoice::Display, bit(Ignore) | bit(Abort) | bit(Retry)),
             u"ABORTRETRYIGNORE"_qs);
}

void TestConfigButtons::choicesWithoutWords()
{
    QCOMPARE(config::buttonsToText(ButtonsChoice::Hide, kShowAllButtons), QString());
    QCOMPARE(config::buttonsToText(ButtonsChoice::ShowAll, 0), u"ALL"_qs);
}

QTEST_GUILESS_MAIN(TestConfigButtons)
#include "tst_config_buttons.moc"
