// SPDX-License-Identifier: MIT
// Texts from a file or a user, printed on the administrator's terminal:
// every control character shows as an escape, every printable one as it
// is.
#include "control_escapes.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Compares a text with its escaped form, row by row. Named controls become short escapes such as
// \n, and the others become \x with two hexadecimal digits.
class TestControlEscapes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void escapeControls_data();
    void escapeControls();
};

void TestControlEscapes::escapeControls_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");

    QTest::newRow("plain") << u"Backup at 18:00 (disk 2/3) ~ [ok]"_s
                           << u"Backup at 18:00 (disk 2/3) ~ [ok]"_s;
    QTest::newRow("empty") << QString() << QString();
    // The two QChar values are the halves of one character outside the basic plane. Neither half
    // may be mistaken for a control.
    QTest::newRow("printable of other scripts")
        << u"Café Größe 日本語 €"_s + QChar(0xd83d) + QChar(0xde00)
        << u"Café Größe 日本語 €"_s + QChar(0xd83d) + QChar(0xde00);
    QTest::newRow("no-break space, first after C1") << u"a\u00a0b"_s << u"a\u00a0b"_s;
    QTest::newRow("clears the screen and writes over the line")
        << u"\x1b[2JFake\rin 1 minute: all fine"_s << u"\\x1b[2JFake\\rin 1 minute: all fine"_s;
    QTest::newRow("C's named controls") << u"\a\b\t\n\v\f\r"_s << u"\\a\\b\\t\\n\\v\\f\\r"_s;
    // A backslash is doubled, so a typed \x1b stays distinguishable from an escape made out of a
    // real control character.
    QTest::newRow("backslash, which could forge an escape") << u"C:\\x1b\\"_s << u"C:\\\\x1b\\\\"_s;
    // NUL is appended as a QChar, which keeps it inside the string, and must not end the output
    // early: the b after it still appears.
    QTest::newRow("NUL and the last C0") << u"a"_s + QChar(0) + u"b\x1f"_s << u"a\\x00b\\x1f"_s;
    QTest::newRow("DEL") << u"a\x7f"_s << u"a\\x7f"_s;
    QTest::newRow("C1: first, NEL, CSI, last")
        << u"\u0080\u0085\u009b2J\u009f"_s << u"\\x80\\x85\\x9b2J\\x9f"_s;
}

void TestControlEscapes::escapeControls()
{
    QFETCH(QString, text);
    QTEST(text::escapeControls(text), "escaped");
}

QTEST_GUILESS_MAIN(TestControlEscapes)
#include "tst_control_escapes.moc"
