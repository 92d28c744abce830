// SPDX-License-Identifier: MIT
#include "classic/about.h"
#include "find_widget.h"
#include "lite/about.h"
#include "lite/copyright.h"
#include "recording_url_opener.h"
#include "version.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCopyright = QStringView(product::kCopyright).toString();
const QString kLicence = QStringView(product::kLicence).toString();

// The paragraphs of a field of debian/copyright: its continuation lines,
// unindented, joined by blanks, a line of " ." between two paragraphs.
QStringList paragraphs(const QStringList &lines)
{
    QStringList result{QString()};
    for (const QString &line : lines) {
        const QString text = line.trimmed();
        if (text == u".") {
            result.append(QString());
            continue;
        }
        QString &last = result.last();
        last += (last.isEmpty() ? QString() : u" "_s) + text;
    }
    return result;
}

// The stanzas of debian/copyright, each a list of its lines.
QList<QStringList> copyrightStanzas()
{
    QFile file(QStringLiteral(TARVOLET_SOURCE_DIR "/debian/copyright"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<QStringList> stanzas{{}};
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.trimmed().isEmpty()) {
            if (!stanzas.last().isEmpty())
                stanzas.append(QStringList());
        } else {
            stanzas.last().append(line);
        }
    }
    return stanzas;
}

// The value of `field` in a stanza and its continuation lines.
QStringList field(const QStringList &stanza, const QString &name)
{
    QStringList lines;
    bool in = false;
    for (const QString &line : stanza) {
        if (line.startsWith(u' ')) {
            if (in)
                lines.append(line);
        } else {
            in = line.startsWith(name + u':');
            if (in)
                lines.append(line.mid(name.size() + 1));
        }
    }
    return lines;
}

} // namespace

// What the programs say about their terms, and what the package says: one
// holder, one year, one licence (MIT), and no term of the licence's own
// left out or added in any of the windows' languages.
class TestLicenceTerms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void packageStatesTheProgramsTerms();
    void windowsStateTheLicence_data();
    void windowsStateTheLicence();

private:
    std::unique_ptr<QTranslator> m_translator;
};

void TestLicenceTerms::cleanup()
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
}

void TestLicenceTerms::packageStatesTheProgramsTerms()
{
    const QList<QStringList> stanzas = copyrightStanzas();
    QVERIFY(!stanzas.isEmpty());
    const auto files = std::find_if(stanzas.begin(), stanzas.end(), [](const QStringList &stanza) {
        return field(stanza, u"Files"_s).value(0).trimmed() == u"*";
    });
    QVERIFY(files != stanzas.end());
    // "Copyright © 2025 Tarvolet Project" in the windows is "2025 Tarvolet
    // Project" in the package.
    QVERIFY(kCopyright.startsWith(u"Copyright \u00a9 "_s));
    QCOMPARE(field(*files, u"Copyright"_s).join(u' ').trimmed(),
             kCopyright.mid(QStringView(u"Copyright \u00a9 ").size()));
    QCOMPARE(field(*files, u"License"_s).join(u' ').trimmed(), u"MIT"_s);

    const auto licence =
        std::find_if(stanzas.begin(), stanzas.end(), [](const QStringList &stanza) {
            return !stanza.isEmpty() && stanza.first() == u"License: MIT";
        });
    QVERIFY(licence != stanzas.end());
    // The windows' text is the licence's name, the copyright line and the
    // same paragraphs.
    QStringList shown = kLicence.split(u"\n\n"_s);
    QCOMPARE(shown.takeFirst(), u"MIT License"_s);
    QCOMPARE(shown.takeFirst(), kCopyright);
    QStringList body = field(*licence, u"License"_s);
    body.removeFirst();
    QCOMPARE(paragraphs(body), shown);
}

void TestLicenceTerms::windowsStateTheLicence_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const QString &language : {u"de"_s, u"fr"_s, u"es"_s, u"ja"_s})
        QTest::newRow(qPrintable(language)) << language;
}

void TestLicenceTerms::windowsStateTheLicence()
{
    QFETCH(QString, language);
    if (!language.isEmpty()) {
        m_translator = std::make_unique<QTranslator>();
        QVERIFY(m_translator->load(u":/i18n/tarvolet_"_s + language + u".qm"_s));
        QCoreApplication::installTranslator(m_translator.get());
    }
    // The terms a licence other than MIT would carry, which the windows
    // once said.
    const QRegularExpression otherTerms(u"consent|unchanged|Zustimmung|consentement|consentimiento|"
                                        u"\u540c\u610f|freeware"_s,
                                        QRegularExpression::CaseInsensitiveOption);

    RecordingUrlOpener urls;
    lite::TfrmCopyright disclaimer;
    lite::TfrmAbout liteAbout(urls, disclaimer);
    const QString liteLine = findWidget<QLabel>(&liteAbout, "Label2")->text();
    QVERIFY2(liteLine.startsWith(kCopyright), qPrintable(liteLine));
    QVERIFY2(liteLine.contains(u"MIT"_s), qPrintable(liteLine));
    const QString disclaimerText = findWidget<QPlainTextEdit>(&disclaimer, "Memo1")->toPlainText();
    QVERIFY(disclaimerText.endsWith(u"\n\n"_s + kLicence));
    const QString liteSummary = disclaimerText.chopped(kLicence.size());
    QVERIFY2(liteSummary.contains(u"MIT"_s), qPrintable(liteSummary));
    QVERIFY2(!otherTerms.match(liteSummary).hasMatch(), qPrintable(liteSummary));

    classic::TfrmAbout classicAbout(urls);
    QCOMPARE(findWidget<QLabel>(&classicAbout, "Label2")->text(), kCopyright);
    const QString terms = findWidget<QPlainTextEdit>(&classicAbout, "Memo1")->toPlainText();
    const QString rule(40, u'*');
    QVERIFY(terms.endsWith(u"\n\n"_s + kLicence + u"\n\n"_s + rule));
    const QString classicSummary = terms.chopped(kLicence.size() + rule.size() + 2);
    QVERIFY2(classicSummary.contains(u"MIT"_s), qPrintable(classicSummary));
    QVERIFY2(classicSummary.contains(rule), qPrintable(classicSummary));
    QVERIFY2(!otherTerms.match(classicSummary).hasMatch(), qPrintable(classicSummary));
    // Each window in the language asked for, not English.
    if (!language.isEmpty()) {
        QVERIFY(!liteSummary.startsWith(u"Tarvolet Lite is free software"_s));
        QVERIFY(!classicSummary.startsWith(u"Tarvolet is free software"_s));
    }
}

QTEST_MAIN(TestLicenceTerms)
#include "tst_licence_terms.moc"
