// SPDX-License-Identifier: MIT
#include "app_font.h"
#include "caption_faults.h"
#include "lite_fixture.h"

#include <QFontInfo>
#include <QTest>

// The lite main window in the font that fontconfig offers, which the test's
// registration chooses (TARVOLET_FONT names it): every caption whole and
// clear of the others.
class TestLiteFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installAppFont(); }
    void captionsHold();
};

void TestLiteFonts::captionsHold()
{
    LiteFixture fixture;
    QCOMPARE(QFontInfo(fixture.form->font()).family(), qEnvironmentVariable("TARVOLET_FONT"));
    const QStringList faults = caption_faults::of(fixture.form.get());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestLiteFonts)
#include "tst_lite_fonts.moc"
