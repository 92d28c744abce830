// SPDX-License-Identifier: MIT
#include "config_buttons.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

using config::ButtonsChoice;
using config::ButtonsValue;

// Checks how a choice of message buttons is turned into the run-together words of a config file
// and back, without a window. The first tests cover reading: finding one word in a text, then
// making a choice and a button set from a whole value. The later ones cover writing and join both
// directions by reading back what was written. ButtonsChoice is declared as a metatype so that it
// can be a column of test data.
Q_DECLARE_METATYPE(ButtonsChoice)

namespace {

constexpr core::ButtonSet bit(core::MessageButton button)
{
    return core::buttonBit(button);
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

    QTest::newRow("alone") << u"NO"_s << u"NO"_s << true;
    // The letters NO stand inside IGNORE and must not count as the No button.
    QTest::newRow("inside IGNORE") << u"IGNORE"_s << u"NO"_s << false;
    QTest::newRow("after IGNORE") << u"IGNORENO"_s << u"NO"_s << true;
    QTest::newRow("before IGNORE") << u"NOIGNORE"_s << u"NO"_s << true;
    QTest::newRow("IGNORE twice") << u"IGNOREIGNORE"_s << u"NO"_s << false;
    // Taking IGNORE out would join N and O into a NO that the value never held, so a search that
    // simply removes IGNORE fails here.
    QTest::newRow("around IGNORE") << u"NIGNOREO"_s << u"NO"_s << false;
    QTest::newRow("IGNORE itself") << u"IGNORE"_s << u"IGNORE"_s << true;
    QTest::newRow("case counts") << u"yes"_s << u"YES"_s << false;
    QTest::newRow("among other text") << u"xxOKyy"_s << u"OK"_s << true;
    QTest::newRow("empty value") << u""_s << u"OK"_s << false;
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

    using enum core::MessageButton;
    // Hide comes from the empty value alone; the "no word" and "blank" rows below give Display
    // with nothing ticked.
    QTest::newRow("empty") << u""_s << ButtonsChoice::Hide << 0;
    // Show All needs exactly ALL. In ALLOK the ALL is passed over and OK remains, and the small
    // "all" matches no word.
    QTest::newRow("ALL") << u"ALL"_s << ButtonsChoice::ShowAll << int(core::kShowAllButtons);
    QTest::newRow("all") << u"all"_s << ButtonsChoice::Display << 0;
    QTest::newRow("ALL with more") << u"ALLOK"_s << ButtonsChoice::Display << int(bit(OK));
    QTest::newRow("IGNORE") << u"IGNORE"_s << ButtonsChoice::Display << int(bit(Ignore));
    QTest::newRow("IGNORENO") << u"IGNORENO"_s << ButtonsChoice::Display
                              << int(bit(Ignore) | bit(No));
    QTest::newRow("any order") << u"CANCELOK"_s << ButtonsChoice::Display
                               << int(bit(OK) | bit(Cancel));
    QTest::newRow("separators ignored")
        << u"YES, NO; RETRY"_s << ButtonsChoice::Display << int(bit(Yes) | bit(No) | bit(Retry));
    // The All button has a word of its own, ALLBTN, which keeps it apart from the choice ALL.
    QTest::newRow("All button") << u"ALLBTNHELP"_s << ButtonsChoice::Display
                                << int(bit(All) | bit(Help));
    QTest::newRow("no word") << u"nothing"_s << ButtonsChoice::Display << 0;
    QTest::newRow("blank") << u" "_s << ButtonsChoice::Display << 0;
}

void TestConfigButtons::buttonsFromText()
{
    QFETCH(QString, value);
    QFETCH(ButtonsChoice, choice);
    QFETCH(int, buttons);
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(config::buttonsFromText(value), (ButtonsValue{choice, core::ButtonSet(buttons)}));
}

// Each of the 512 sets of ticked boxes is written in the fixed word order
// and reads back as itself.
void TestConfigButtons::everyCombinationReadsBack()
{
    // Bit i of the mask stands for entry i of the word table: mask 5 ticks entries 0 and 2.
    for (unsigned mask = 0; mask < 512; ++mask) {
        core::ButtonSet ticked = 0;
        for (std::size_t i = 0; i < config::kButtonWords.size(); ++i) {
            if (mask & (1u << i))
                ticked |= core::buttonBit(config::kButtonWords[i].button);
        }
        const QString text = config::buttonsToText(ButtonsChoice::Display, ticked);
        // An empty set is written as empty text, which reads back as Hide, so mask 0 cannot return
        // as Display.
        const ButtonsValue expected{ticked ? ButtonsChoice::Display : ButtonsChoice::Hide, ticked};
        QCOMPARE(config::buttonsFromText(text), expected);
    }
    using enum core::MessageButton;
    QCOMPARE(config::buttonsToText(ButtonsChoice::Display, bit(Ignore) | bit(Abort) | bit(Retry)),
             u"ABORTRETRYIGNORE"_s);
}

void TestConfigButtons::choicesWithoutWords()
{
    // The button set counts for Display alone: Hide writes nothing even with a full set, and Show
    // All writes ALL even with an empty one.
    QCOMPARE(config::buttonsToText(ButtonsChoice::Hide, core::kShowAllButtons), QString());
    QCOMPARE(config::buttonsToText(ButtonsChoice::ShowAll, 0), u"ALL"_s);
}

QTEST_GUILESS_MAIN(TestConfigButtons)
#include "tst_config_buttons.moc"
