// SPDX-License-Identifier: MIT
#include "modal_window.h"
#include "no_window_left.h"
#include "qt_file_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Types a name into the dialog's file name field and presses Enter.
void enterName(QDialog *dialog, const QString &name)
{
    // This is the object name that Qt's own file dialog gives its name field. A dialog of the
    // platform has no such child, and the check fails.
    auto *edit = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
    QVERIFY(edit);
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Arms the answer to the message box that the next step opens.
void answerBox(QMessageBox::StandardButton button)
{
    whenModal([button](QDialog *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        box->button(button)->click();
    });
}

const core::FileDialogSetup kSaveSetup{u"Save Tarvolet Config File"_s,
                                       u"Message Config File (*.cfg)"_s, u"cfg"_s, u"msg.cfg"_s};
const core::FileDialogSetup kOpenSetup{u"Load Tarvolet Config File"_s, u"Config Files (*.cfg)"_s,
                                       u"cfg"_s, u"msg.cfg"_s};

} // namespace

// A call to saveFile or openFile comes back only when its dialog has closed. Each test therefore
// first hands whenModal a function that will drive the dialog, then makes the call and compares
// the result: the chosen path, or nullopt when the dialog was rejected.
class TestQtFileDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void setUpFromSetup();
    void saveAddsSuffix();
    void saveAsksBeforeReplacing();
    void saveNeedsExistingFolder();
    void openNeedsExistingFile();
    void cancel();

private:
    QTemporaryDir m_dir;
    program::QtFileDialogs m_dialogs;
};

void TestQtFileDialogs::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// No dialog or box is left open behind a test.
void TestQtFileDialogs::cleanup()
{
    verifyNoWindowLeft();
}

void TestQtFileDialogs::setUpFromSetup()
{
    core::FileDialogSetup setup = kSaveSetup;
    setup.fileName = m_dir.filePath(u"proposed.cfg"_s);
    whenModal([](QDialog *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), u"Save Tarvolet Config File"_s);
        QCOMPARE(dialog->nameFilters(), QStringList{u"Message Config File (*.cfg)"_s});
        QCOMPARE(dialog->defaultSuffix(), u"cfg"_s);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
        // The proposal is a full path, but the field shows only the name, as the dialog itself
        // stands in the folder.
        QCOMPARE(dialog->findChild<QLineEdit *>(u"fileNameEdit"_s)->text(), u"proposed.cfg"_s);
        dialog->reject();
    });
    QCOMPARE(m_dialogs.saveFile(setup), std::nullopt);
}

void TestQtFileDialogs::saveAddsSuffix()
{
    // The name is typed without a suffix, so note has to come back as note.cfg.
    whenModal([this](QDialog *dialog) { enterName(dialog, m_dir.filePath(u"note"_s)); });
    QCOMPARE(m_dialogs.saveFile(kSaveSetup), m_dir.filePath(u"note.cfg"_s));
}

void TestQtFileDialogs::saveAsksBeforeReplacing()
{
    const QString existing = m_dir.filePath(u"existing.cfg"_s);
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    whenModal([existing](QDialog *dialog) {
        // Armed before the name is entered: the question opens while the Enter key is still being
        // handled, and enterName does not return until it is answered.
        answerBox(QMessageBox::Yes);
        enterName(dialog, existing);
    });
    QCOMPARE(m_dialogs.saveFile(kSaveSetup), existing);
}

void TestQtFileDialogs::saveNeedsExistingFolder()
{
    whenModal([this](QDialog *dialog) {
        answerBox(QMessageBox::Ok);
        enterName(dialog, m_dir.filePath(u"missing/msg.cfg"_s));
        // Pressing Ok closes only the message box. The dialog stays open for another name and must
        // be rejected here, or saveFile would not return.
        QVERIFY(dialog->isVisible());
        dialog->reject();
    });
    QCOMPARE(m_dialogs.saveFile(kSaveSetup), std::nullopt);
}

void TestQtFileDialogs::openNeedsExistingFile()
{
    const QString existing = m_dir.filePath(u"present.cfg"_s);
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    whenModal([this, existing](QDialog *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), u"Load Tarvolet Config File"_s);
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(dialog->nameFilters(), QStringList{u"Config Files (*.cfg)"_s});
        answerBox(QMessageBox::Ok);
        // Two names go into the same dialog. The missing one brings up the box armed above and
        // leaves the dialog open; the existing one is accepted without a box, so no second answer
        // is armed.
        enterName(dialog, m_dir.filePath(u"absent.cfg"_s));
        QVERIFY(dialog->isVisible());
        enterName(dialog, existing);
    });
    QCOMPARE(m_dialogs.openFile(kOpenSetup), existing);
}

void TestQtFileDialogs::cancel()
{
    whenModal([](QDialog *dialog) { dialog->reject(); });
    QCOMPARE(m_dialogs.openFile(kOpenSetup), std::nullopt);
}

// The dialogs are widgets, so this test needs a full QApplication.
QTEST_MAIN(TestQtFileDialogs)
#include "tst_qt_file_dialogs.moc"
