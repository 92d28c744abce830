// SPDX-License-Identifier: MIT
#include "qt_file_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using Step = std::function<void(QWidget *modal)>;

// Answers the modal windows the code under test opens, one step per window,
// in the order they appear; each step runs once its window is the active
// modal one.
class ModalScript : public QObject
{
public:
    explicit ModalScript(QList<Step> steps) : m_steps(std::move(steps)) { schedule(); }

    bool finished() const { return m_steps.isEmpty(); }

private:
    // A single-shot timer each time: a step may open a nested modal window
    // whose own step must run while the first one is still busy, and Qt
    // does not deliver a repeating timer's ticks inside its own handler.
    void schedule()
    {
        QTimer::singleShot(10, this, [this] { poll(); });
    }

    void poll()
    {
        if (m_steps.isEmpty())
            return;
        QWidget *modal = QApplication::activeModalWidget();
        schedule();
        if (modal && modal != m_last) {
            m_last = modal;
            m_steps.takeFirst()(modal);
        }
    }

    QList<Step> m_steps;
    QWidget *m_last = nullptr;
};

// Types a name into the dialog's file name field and presses Enter.
void enterName(QWidget *modal, const QString &name)
{
    auto *edit = modal->findChild<QLineEdit *>(u"fileNameEdit"_qs);
    QVERIFY(edit);
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

Step typeName(const QString &name)
{
    return [name](QWidget *modal) { enterName(modal, name); };
}

Step pressInBox(QMessageBox::StandardButton button)
{
    return [button](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        box->button(button)->click();
    };
}

Step rejectDialog()
{
    return [](QWidget *modal) {
        auto *dialog = qobject_cast<QDialog *>(modal);
        QVERIFY(dialog);
        dialog->reject();
    };
}

const FileDialogSpec kSaveSpec{u"Save Tarvolet Config File"_qs, u"Message Config File (*.cfg)"_qs,
                               u"cfg"_qs, u"msg.cfg"_qs};
const FileDialogSpec kOpenSpec{u"Load Tarvolet Config File"_qs, u"Config Files (*.cfg)"_qs,
                               u"cfg"_qs, u"msg.cfg"_qs};

} // namespace

class TestQtFileDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void setUpFromSpec();
    void saveAddsSuffix();
    void saveAsksBeforeReplacing();
    void saveNeedsExistingFolder();
    void openNeedsExistingFile();
    void cancel();

private:
    QTemporaryDir m_dir;
    QtFileDialogs m_dialogs;
};

void TestQtFileDialogs::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// No dialog or box is left open behind a test.
void TestQtFileDialogs::cleanup()
{
    for (const QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->windowTitle()));
}

void TestQtFileDialogs::setUpFromSpec()
{
    FileDialogSpec spec = kSaveSpec;
    spec.fileName = m_dir.filePath(u"proposed.cfg"_qs);
    ModalScript script({[](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), u"Save Tarvolet Config File"_qs);
        QCOMPARE(dialog->nameFilters(), QStringList{u"Message Config File (*.cfg)"_qs});
        QCOMPARE(dialog->defaultSuffix(), u"cfg"_qs);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(dialog->findChild<QLineEdit *>(u"fileNameEdit"_qs)->text(), u"proposed.cfg"_qs);
        dialog->reject();
    }});
    QCOMPARE(m_dialogs.saveFile(spec), std::nullopt);
    QVERIFY(script.finished());
}

void TestQtFileDialogs::saveAddsSuffix()
{
    FileDialogSpec spec = kSaveSpec;
    spec.fileName = m_dir.filePath(u"msg.cfg"_qs);
    ModalScript script({typeName(m_dir.filePath(u"note"_qs))});
    QCOMPARE(m_dialogs.saveFile(spec), m_dir.filePath(u"note.cfg"_qs));
    QVERIFY(script.finished());
}

void TestQtFileDialogs::saveAsksBeforeReplacing()
{
    const QString existing = m_dir.filePath(u"existing.cfg"_qs);
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    ModalScript script({typeName(existing), pressInBox(QMessageBox::Yes)});
    QCOMPARE(m_dialogs.saveFile(kSaveSpec), existing);
    QVERIFY(script.finished());
}

void TestQtFileDialogs::saveNeedsExistingFolder()
{
    ModalScript script({typeName(m_dir.filePath(u"missing/msg.cfg"_qs)),
                        pressInBox(QMessageBox::Ok), rejectDialog()});
    QCOMPARE(m_dialogs.saveFile(kSaveSpec), std::nullopt);
    QVERIFY(script.finished());
}

void TestQtFileDialogs::openNeedsExistingFile()
{
    ModalScript script(
        {typeName(m_dir.filePath(u"absent.cfg"_qs)), pressInBox(QMessageBox::Ok), rejectDialog()});
    QCOMPARE(m_dialogs.openFile(kOpenSpec), std::nullopt);
    QVERIFY(script.finished());

    const QString existing = m_dir.filePath(u"present.cfg"_qs);
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    ModalScript open({[existing](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), u"Load Tarvolet Config File"_qs);
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(dialog->nameFilters(), QStringList{u"Config Files (*.cfg)"_qs});
        enterName(dialog, existing);
    }});
    QCOMPARE(m_dialogs.openFile(kOpenSpec), existing);
}

void TestQtFileDialogs::cancel()
{
    ModalScript script({rejectDialog()});
    QCOMPARE(m_dialogs.openFile(kOpenSpec), std::nullopt);
    QVERIFY(script.finished());
}

QTEST_MAIN(TestQtFileDialogs)
#include "tst_qt_file_dialogs.moc"
