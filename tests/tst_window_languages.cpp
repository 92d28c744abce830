// SPDX-License-Identifier: MIT
#include "app_font.h"
#include "caption_faults.h"
#include "cfg_file.h"
#include "classic/about.h"
#include "edition_fixture.h"
#include "lite/about.h"
#include "lite/copyright.h"
#include "message.h"
#include "message_dialog.h"
#include "recording_url_opener.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// English is not in the list: it is spoken with no translator, and tests that want it put "en" in
// front.
const QStringList kLanguages = {u"de"_s, u"fr"_s, u"es"_s, u"ja"_s};

// Every window of both programs, each with what it needs to open, shown as
// the program shows it.
struct Windows
{
    // Handed to both about windows, so it stands before them: members are destroyed in reverse
    // order, and it goes last.
    RecordingUrlOpener urls;
    std::unique_ptr<EditionFixture> liteMain;
    std::unique_ptr<EditionFixture> classicMain;
    // liteAbout is built on this window, so it must come first here and be destroyed after it.
    std::unique_ptr<lite::TfrmCopyright> disclaimer;
    std::unique_ptr<lite::TfrmAbout> liteAbout;
    std::unique_ptr<lite::TfrmCFGFile> help;
    std::unique_ptr<classic::TfrmAbout> classicAbout;
    std::unique_ptr<widgets::MessageDialog> box;

    // Makes the window in the language and font of the moment, so call speak() first. The struct
    // owns what it returns: the pointer dies with the struct, or when the same name is opened
    // again. A name not listed falls through to the message box.
    QWidget *open(const QString &name)
    {
        QWidget *window = nullptr;
        if (name == u"lite main") {
            liteMain = std::make_unique<EditionFixture>(Edition::Lite);
            window = liteMain->form.get();
        } else if (name == u"classic main") {
            classicMain = std::make_unique<EditionFixture>(Edition::Classic);
            window = classicMain->form.get();
        } else if (name == u"lite about" || name == u"disclaimer") {
            // Both names build the pair, since the about window needs the disclaimer; only the one
            // asked for is shown.
            disclaimer = std::make_unique<lite::TfrmCopyright>();
            liteAbout = std::make_unique<lite::TfrmAbout>(urls, *disclaimer);
            window =
                name == u"disclaimer" ? static_cast<QWidget *>(disclaimer.get()) : liteAbout.get();
        } else if (name == u"help") {
            help = std::make_unique<lite::TfrmCFGFile>();
            window = help.get();
        } else if (name == u"classic about") {
            classicAbout = std::make_unique<classic::TfrmAbout>(urls);
            window = classicAbout.get();
        } else {
            // All buttons are asked for, because buttonWordsDiffer() counts nine of them in this
            // box.
            box = std::make_unique<widgets::MessageDialog>(core::Message{
                u"Text"_s, core::DialogType::Confirmation, core::kShowAllButtons, {}});
            window = box.get();
        }
        window->show();
        return window;
    }
};

// The message box must stay last: windowsFitALaterFont_data() drops the last entry to leave it
// out.
const QStringList kWindowNames = {u"lite main"_s,  u"classic main"_s, u"lite about"_s,
                                  u"disclaimer"_s, u"help"_s,         u"classic about"_s,
                                  u"message box"_s};

// The letter after a single '&', lower case; none for a text without one.
QChar accessKey(const QString &text)
{
    // Stops one short of the end, so a '&' in last place is no mark and text[i + 1] is always in
    // range. In "Save && &Exit" the pair at 5 and 6 is skipped and the '&' at 8 gives 'e'.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        // Steps over the second half of "&&", a literal ampersand; otherwise it would be read as
        // the mark of the next letter.
        ++i;
    }
    return {};
}

// A caption as the user reads it: without its access key's mark, whether
// "&Yes" or the Japanese "はい(&Y)".
QString plainWord(QString text)
{
    // The bracketed key has to go before the bare '&' does: with the '&' removed first, "(Y)"
    // would no longer match and would stay in the word.
    static const QRegularExpression japaneseKey(u"\\(&.\\)"_s);
    return text.remove(japaneseKey).remove(u'&').trimmed();
}

// The access keys one keyboard focus can reach, each scope by name (the
// window, or one menu), each key under the name of what holds it.
using Keys = QMap<QString, QMap<QString, QChar>>;

Keys accessKeys(const QWidget *window)
{
    Keys keys;
    // A caption without a key adds nothing, so a scope appears in the result only once it holds a
    // key.
    auto add = [&keys](const QString &scope, const QString &owner, const QString &text) {
        const QChar key = accessKey(text);
        if (!key.isNull())
            keys[scope][owner] = key;
    };
    // Widgets without a name are numbered in the order they are found. The numbers match between
    // two languages as long as the same widgets are visible in the same order, which the
    // comparison with English relies on.
    int unnamed = 0;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        // Leaves out widgets on tab pages that are not in front: their keys cannot be reached at
        // the same time as those of the current page.
        if (!widget->isVisibleTo(window))
            continue;
        const QString owner = widget->objectName().isEmpty() ? u"#"_s + QString::number(unnamed++)
                                                             : widget->objectName();
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            add(u"window"_s, owner, button->text());
        else if (const auto *label = qobject_cast<const QLabel *>(widget); label && label->buddy())
            add(u"window"_s, owner, label->text());
        else if (const auto *group = qobject_cast<const QGroupBox *>(widget))
            add(u"window"_s, owner, group->title());
        else if (const auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
            // The tabs themselves are all in reach, whichever page is in front, so each title
            // counts.
            for (int i = 0; i < tabs->count(); ++i)
                add(u"window"_s, owner + u" tab "_s + QString::number(i), tabs->tabText(i));
        } else if (const auto *bar = qobject_cast<const QMenuBar *>(widget)) {
            for (const QAction *action : bar->actions()) {
                // A menu's title shares the window's scope, since Alt reaches it just like a
                // button. Its items get a scope of their own, so an item may reuse a letter of the
                // window.
                add(u"window"_s,
                    action->menu() ? action->menu()->objectName() : action->objectName(),
                    action->text());
                if (const QMenu *menu = action->menu()) {
                    for (const QAction *item : menu->actions())
                        add(menu->objectName(), item->objectName(), item->text());
                }
            }
        }
    }
    return keys;
}

// Pairs of owners in one scope with one key, as "scope: a, b (key)".
QStringList clashes(const Keys &keys)
{
    // QMap hands out its keys sorted and j starts after i, so each pair is reported once and in
    // the same order in every language. Three owners of one key give three pairs.
    QStringList found;
    for (auto scope = keys.cbegin(); scope != keys.cend(); ++scope) {
        const QStringList owners = scope->keys();
        for (qsizetype i = 0; i < owners.size(); ++i) {
            for (qsizetype j = i + 1; j < owners.size(); ++j) {
                if (scope->value(owners[i]) == scope->value(owners[j]))
                    found << u"%1: %2, %3 (%4)"_s.arg(scope.key(), owners[i], owners[j],
                                                      scope->value(owners[i]));
            }
        }
    }
    return found;
}

// Each word-wrapped label, on every tab page, whose text at its width is
// taller than the label, or which runs out of the widget holding it.
QStringList cutParagraphs(const QWidget *window)
{
    QStringList faults;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        // isHidden() is true only for a label hidden itself, not for one whose tab page is behind
        // another, so labels on every page are measured.
        if (!label->wordWrap() || label->text().isEmpty() || label->isHidden())
            continue;
        // The height the wrapped text takes at the label's present width. A label 40 px high whose
        // text needs 54 is reported.
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            faults << u"%1 needs %2 px, has %3: %4"_s.arg(label->objectName())
                          .arg(needed)
                          .arg(label->height())
                          .arg(label->text());
        // geometry() is in the parent's coordinates, as is its rect(). A label at y 80 and 30 px
        // high ends at 110, so it runs out of a parent 100 px high.
        if (!label->parentWidget()->rect().contains(label->geometry()))
            faults << u"%1 runs out of %2"_s.arg(label->objectName(),
                                                 label->parentWidget()->objectName());
    }
    return faults;
}

QString languageRow(const QString &window, const QString &language)
{
    return window + u" "_s + language;
}

} // namespace

// Every window in every shipped language, in the font fontconfig offers
// (the test's registration chooses it): whole paragraphs, access keys that
// do not clash where the English ones do not, a distinct word for each
// button; and the windows fit a font set after they were shown.
class TestWindowLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { widgets::installAppFont(); }
    void cleanup();
    void paragraphsHoldTheirText_data();
    void paragraphsHoldTheirText();
    void accessKeysDoNotClash_data();
    void accessKeysDoNotClash();
    void buttonWordsDiffer_data();
    void buttonWordsDiffer();
    void windowsFitALaterFont_data();
    void windowsFitALaterFont();

private:
    void speak(const QString &language);
    // The translator now installed, or null while English is spoken. It must live as long as it is
    // in use.
    std::unique_ptr<QTranslator> m_translator;
};

// Switches the language for windows made afterwards; each test calls it before opening the window
// it checks.
void TestWindowLanguages::speak(const QString &language)
{
    if (m_translator) {
        // The old translator leaves before a new one enters; with both installed, texts missing
        // from the new one would come out in the old language.
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    // English is the text in the sources, so no translator is loaded for it.
    if (language == u"en")
        return;
    m_translator = std::make_unique<QTranslator>();
    // For "de" this reads :/i18n/tarvolet_de.qm, so the translations must be among the program's
    // resources.
    QVERIFY(m_translator->load(u":/i18n/tarvolet_"_s + language + u".qm"_s));
    QCoreApplication::installTranslator(m_translator.get());
}

void TestWindowLanguages::cleanup()
{
    // Qt Test runs this after every data row, failed ones too, so each row starts in English.
    // accessKeysDoNotClash() depends on that for its first reading.
    speak(u"en"_s);
}

void TestWindowLanguages::paragraphsHoldTheirText_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("language");
    for (const QString &window : kWindowNames) {
        // Seven windows in five languages make 35 rows.
        for (const QString &language : QStringList{u"en"_s} + kLanguages)
            QTest::newRow(qPrintable(languageRow(window, language))) << window << language;
    }
}

void TestWindowLanguages::paragraphsHoldTheirText()
{
    QFETCH(QString, window);
    QFETCH(QString, language);
    speak(language);
    Windows windows;
    const QStringList faults = cutParagraphs(windows.open(window));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestWindowLanguages::accessKeysDoNotClash_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("language");
    for (const QString &window : kWindowNames) {
        // English has no row here, as it is the measure the others are held against.
        for (const QString &language : kLanguages)
            QTest::newRow(qPrintable(languageRow(window, language))) << window << language;
    }
}

void TestWindowLanguages::accessKeysDoNotClash()
{
    QFETCH(QString, window);
    QFETCH(QString, language);
    // Read before speak(), while English still holds. These windows are gone when the lambda
    // returns, so none is left open when the language changes.
    const QStringList english = [&window] {
        Windows windows;
        return clashes(accessKeys(windows.open(window)));
    }();
    speak(language);
    Windows windows;
    const Keys keys = accessKeys(windows.open(window));
    // Without this, a window in which no key was found would pass for having no clash.
    QVERIFY(!keys.isEmpty());
    QStringList added;
    for (const QString &clash : clashes(keys)) {
        // The same two owners clash in English too (with its own letter).
        const QString owners = clash.section(u" ("_s, 0, 0);
        // Only the part before " (" is compared: "window: a, b (k)" and "window: a, b (s)" both
        // become "window: a, b".
        const bool inEnglish = std::any_of(english.cbegin(), english.cend(), [&](const QString &e) {
            return e.section(u" ("_s, 0, 0) == owners;
        });
        if (!inEnglish)
            added << clash;
    }
    QVERIFY2(added.isEmpty(), qPrintable(added.join(u'\n')));
}

void TestWindowLanguages::buttonWordsDiffer_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : QStringList{u"en"_s} + kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestWindowLanguages::buttonWordsDiffer()
{
    QFETCH(QString, language);
    speak(language);
    Windows windows;
    auto words = [](const QList<QAbstractButton *> &buttons) {
        QStringList list;
        for (const QAbstractButton *button : buttons)
            list << plainWord(button->text());
        return list;
    };
    // Copied one by one, since a list of QPushButton pointers does not convert to a list of
    // QAbstractButton pointers, which words() takes for check boxes as well.
    QList<QAbstractButton *> boxButtons;
    for (QPushButton *button : windows.open(u"message box"_s)->findChildren<QPushButton *>())
        boxButtons << button;
    QStringList box = words(boxButtons);
    // Both lists are sorted, so the comparison at the end is about the words and not the order of
    // the buttons.
    box.sort();
    QCOMPARE(box.size(), 9);
    // A set keeps equal words once, so two buttons with the same word would leave 8 and fail.
    QVERIFY2(QSet<QString>(box.cbegin(), box.cend()).size() == 9, qPrintable(box.join(u", "_s)));
    for (const QString &main : {u"lite main"_s, u"classic main"_s}) {
        QWidget *form = windows.open(main);
        QList<QAbstractButton *> checks;
        for (const char *name : {"chkYes", "chkNo", "chkOK", "chkCancel", "chkHelp", "chkAll",
                                 "chkRetry", "chkAbort", "chkIgnore"})
            checks << findWidget<QCheckBox>(form, name);
        QStringList composer = words(checks);
        composer.sort();
        QVERIFY2(QSet<QString>(composer.cbegin(), composer.cend()).size() == 9,
                 qPrintable(main + u": "_s + composer.join(u", "_s)));
        // The composer names each button as the box shows it.
        QCOMPARE(composer, box);
    }
}

void TestWindowLanguages::windowsFitALaterFont_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("language");
    // The message box is made when it shows, in the font of that moment.
    for (const QString &window : kWindowNames.sliced(0, kWindowNames.size() - 1)) {
        // Six windows in two languages make 12 rows.
        for (const QString &language : {u"en"_s, u"de"_s})
            QTest::newRow(qPrintable(languageRow(window, language))) << window << language;
    }
}

// As a desktop's settings do (qt6ct, for one): a larger font for the whole
// program once its windows are shown.
void TestWindowLanguages::windowsFitALaterFont()
{
    QFETCH(QString, window);
    QFETCH(QString, language);
    speak(language);
    Windows windows;
    QWidget *shown = windows.open(window);
    // The font belongs to the whole application, so it is kept here to be put back for the rows
    // that follow.
    const QFont before = QApplication::font();
    // QFontInfo gives the family really in use, which may differ from the one asked for, so the
    // large font keeps the same face.
    QFont large(QFontInfo(before).family());
    large.setPointSize(16);
    QApplication::setFont(large);
    // The change reaches the windows in posted events, and the fitting they
    // ask for is posted in turn.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    // These sizes go to the log only and no check reads them. A name the window does not have is
    // passed over.
    for (const char *n : {"PageControl1", "TabSheet1", "Label35", "Label12", "Label7",
                          "qt_tabwidget_stackedwidget"})
        if (auto *w = shown->findChild<QWidget *>(QLatin1String(n)))
            qDebug() << n << w->geometry() << w->isVisible() << w->parentWidget()->objectName();
    qDebug() << shown->size();
    // Everything is measured into locals first, while the large font is still set; the checks come
    // after it is undone.
    const QStringList captions = caption_faults::of(shown);
    const QStringList paragraphs = cutParagraphs(shown);
    // The part of the screen left free by panels and the like, which is what a window has to fit.
    const QRect work = shown->screen()->availableGeometry();
    const QSize size = shown->size();
    QStringList pickers;
    for (const QAbstractSpinBox *picker : shown->findChildren<QAbstractSpinBox *>()) {
        // The line edit inside the spin box is narrower than the box by its frame and arrows, so
        // its own width is compared with the text. A 60 px field with a text of 72 px is reported.
        const auto *field = picker->findChild<QLineEdit *>();
        if (field->width() < picker->fontMetrics().horizontalAdvance(picker->text()))
            pickers << picker->objectName() + u" cuts "_s + picker->text();
    }
    // Must come before the first QVERIFY2: a failing one returns at once, and the large font would
    // stay for later rows.
    QApplication::setFont(before);
    QVERIFY2(captions.isEmpty(), qPrintable(captions.join(u'\n')));
    QVERIFY2(paragraphs.isEmpty(), qPrintable(paragraphs.join(u'\n')));
    QVERIFY2(pickers.isEmpty(), qPrintable(pickers.join(u'\n')));
    QVERIFY2(size.width() <= work.width() && size.height() <= work.height(),
             qPrintable(u"%1x%2 on %3x%4"_s.arg(size.width())
                            .arg(size.height())
                            .arg(work.width())
                            .arg(work.height())));
}

// Makes a QApplication, which widgets need before the first of them is built.
QTEST_MAIN(TestWindowLanguages)
#include "tst_window_languages.moc"
