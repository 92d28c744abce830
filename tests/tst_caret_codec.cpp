// SPDX-License-Identifier: MIT
#include "caret_codec.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Checks both directions between a caret and a line break. toLineBreaks() writes CR LF, or LF CR
// on request, while fromLineBreaks() turns just the pair CR LF into a caret. The way there and
// back therefore holds for texts without a caret of their own.
class TestCaretCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toLineBreaks_data();
    void toLineBreaks();
    void fromLineBreaks_data();
    void fromLineBreaks();
    void roundTripWithoutCarets_data();
    void roundTripWithoutCarets();
};

void TestCaretCodec::toLineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("crLf");
    QTest::addColumn<QString>("lfCr");

    QTest::newRow("empty") << u""_s << u""_s << u""_s;
    // Breaks already in the text stay as they are, whichever pair is asked for.
    QTest::newRow("no caret") << u"a\r\nb\nc"_s << u"a\r\nb\nc"_s << u"a\r\nb\nc"_s;
    QTest::newRow("single caret") << u"^"_s << u"\r\n"_s << u"\n\r"_s;
    QTest::newRow("between") << u"a^b"_s << u"a\r\nb"_s << u"a\n\rb"_s;
    QTest::newRow("at start and end") << u"^a^"_s << u"\r\na\r\n"_s << u"\n\ra\n\r"_s;
    // Two carets give two breaks; the empty line between them is kept.
    QTest::newRow("two in a row") << u"a^^b"_s << u"a\r\n\r\nb"_s << u"a\n\r\n\rb"_s;
}

void TestCaretCodec::toLineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, crLf);
    QFETCH(QString, lfCr);
    QCOMPARE(core::toLineBreaks(text), crLf);
    QCOMPARE(core::toLineBreaks(text, core::kLfCr), lfCr);
}

void TestCaretCodec::fromLineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << u""_s << u""_s;
    QTest::newRow("CR LF") << u"one\r\ntwo"_s << u"one^two"_s;
    QTest::newRow("lone LF") << u"one\ntwo"_s << u"one\ntwo"_s;
    QTest::newRow("lone CR") << u"one\rtwo"_s << u"one\rtwo"_s;
    // Not reversed, although toLineBreaks() can write this pair.
    QTest::newRow("LF CR") << u"one\n\rtwo"_s << u"one\n\rtwo"_s;
    // Only the CR and LF in the middle form a pair; the outer two stay.
    QTest::newRow("CR CR LF LF") << u"\r\r\n\n"_s << u"\r^\n"_s;
}

void TestCaretCodec::fromLineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(core::fromLineBreaks(text), expected);
}

void TestCaretCodec::roundTripWithoutCarets_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << u"Hello"_s;
    QTest::newRow("lines") << u"\r\nThe server\r\n\r\ngoes down\r\n"_s;
    QTest::newRow("accents") << u"Grüße\r\nà bientôt"_s;
}

void TestCaretCodec::roundTripWithoutCarets()
{
    QFETCH(QString, text);
    // A caret would fail here: a^b would come back as a, CR LF, b.
    QCOMPARE(core::toLineBreaks(core::fromLineBreaks(text)), text);
}

QTEST_GUILESS_MAIN(TestCaretCodec)
#include "tst_caret_codec.moc"
