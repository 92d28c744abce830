// SPDX-License-Identifier: MIT
#include "app_font.h"
#include "caption_faults.h"
#include "edition_fixture.h"

#include <QFontInfo>
#include <QTest>

Q_DECLARE_METATYPE(Edition)

// Both main windows in the font that fontconfig offers, which the test's
// registration chooses (TARVOLET_FONT names it): every caption whole and
// clear of the others.
class TestFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { widgets::installAppFont(); }
    void captionsHold_data();
    void captionsHold();
};

void TestFonts::captionsHold_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::newRow("lite") << Edition::Lite;
    QTest::newRow("classic") << Edition::Classic;
}

void TestFonts::captionsHold()
{
    QFETCH(Edition, edition);
    const EditionFixture fixture(edition);
    QCOMPARE(QFontInfo(fixture.form->font()).family(), qEnvironmentVariable("TARVOLET_FONT"));
    const QStringList faults = caption_faults::of(fixture.form.get());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
