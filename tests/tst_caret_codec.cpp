// SPDX-License-Identifier: MIT
#include "caret_codec.h"

#include <QTest>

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

    QTest::newRow("empty") << u""_qs << u""_qs << u""_qs;
    QTest::newRow("no caret") << u"a\r\nb\nc"_qs << u"a\r\nb\nc"_qs << u"a\r\nb\nc"_qs;
    QTest::newRow("single caret") << u"^"_qs << u"\r\n"_qs << u"\n\r"_qs;
    QTest::newRow("between") << u"a^b"_qs << u"a\r\nb"_qs << u"a\n\rb"_qs;
    QTest::newRow("at start and end") << u"^a^"_qs << u"\r\na\r\n"_qs << u"\n\ra\n\r"_qs;
    QTest::newRow("two in a row") << u"a^^b"_qs << u"a\r\n\r\nb"_qs << u"a\n\r\n\rb"_qs;
}

void TestCaretCodec::toLineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, crLf);
    QFETCH(QString, lfCr);
    QCOMPARE(caret::toLineBreaks(text), crLf);
    QCOMPARE(caret::toLineBreaks(text, caret::kLfCr), lfCr);
}

void TestCaretCodec::fromLineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << u""_qs << u""_qs;
    QTest::newRow("CR LF") << u"one\r\ntwo"_qs << u"one^two"_qs;
    QTest::newRow("lone LF") << u"one\ntwo"_qs << u"one\ntwo"_qs;
    QTest::newRow("lone CR") << u"one\rtwo"_qs << u"one\rtwo"_qs;
    QTest::newRow("LF CR") << u"one\n\rtwo"_qs << u"one\n\rtwo"_qs;
    QTest::newRow("CR CR LF LF") << u"\r\r\n\n"_qs << u"\r^\n"_qs;
}

void TestCaretCodec::fromLineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(caret::fromLineBreaks(text), expected);
}

void TestCaretCodec::roundTripWithoutCarets_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << u"Hello"_qs;
    QTest::newRow("lines") << u"\r\nThe server\r\n\r\ngoes down\r\n"_qs;
    QTest::newRow("accents") << u"Grüße\r\nà bientôt"_qs;
}

void TestCaretCodec::roundTripWithoutCarets()
{
    QFETCH(QString, text);
    QCOMPARE(caret::toLineBreaks(caret::fromLineBreaks(text)), text);
}

QTEST_GUILESS_MAIN(TestCaretCodec)
#include "tst_caret_codec.moc"
