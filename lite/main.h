// SPDX-License-Identifier: MIT
#pragma once

// Control name prefixes: chk check box, rbtn radio button, btn push button,
// txt edit field or time picker, lbl label.

#include "composer.h"
#include "config_file.h"
#include "copyright.h"
#include "file_dialogs.h"
#include "outcomes.h"

#include <QMainWindow>

#include <memory>
#include <optional>

namespace lite {

namespace Ui {
class TfrmMain;
}

// The lite edition's main window: composes one message and shows it now
// (Preview) or at its moment (OK), and saves and loads it as a .cfg file.
// A saved one run from the command line needs no window
// (command::runUnattended).
class TfrmMain : public compose::Composer<QMainWindow>
{
    Q_OBJECT

public:
    TfrmMain(const core::Services &services, core::FileDialogs &fileDialogs,
             QWidget *parent = nullptr);
    ~TfrmMain() override;

    // The process exit code once the window has closed: 0 after a message
    // was shown or the user closed the window, else one of exit_codes.h or
    // outcomes.h.
    int exitCode() const
    {
        return TimedOut ? runs::outcomeRow(runs::Outcome::TimedOut).status : m_exitCode;
    }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private Q_SLOTS:
    void FormShow() override;
    void TrackBar1Change() override;
    void txtMinutesChange();
    void btnCancelClick() override;
    void btnAboutClick() override;
    void btnCFGHelpClick();
    void btnLoadClick();
    void btnSaveClick();
    void LoadConfigFile1Click();
    void SaveConfigFile1Click();
    void eXit1Click();
    void HowtouseCFGFile1Click();
    void AboutTarvolet1Click();

private:
    QString MessageFieldText() const override;
    core::Message ShownLate(const core::Message &message, const QDateTime &due,
                            const QDateTime &now) const override;

    static bool IsDigitKey(QChar key);
    bool txtMinutesKeyPress(QKeyEvent *event);
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The .cfg file.
    std::optional<config::FileError> SaveConfigFile();
    config::ButtonsValue CurrentButtons() const;
    void LoadConfigFile();
    void ApplyConfig(const config::FileRead &read);
    void RefuseLoad(const config::FileError &error);
    void SelectType(core::DialogType type);
    void SelectMoment(const config::Moment &moment);
    void SelectButtons(const config::ButtonsValue &buttons);
    void ClearButtonChecks();

    // The memo's text with its lines separated by CR LF, and the reverse.
    QString memoText() const;
    void setMemoText(const QString &text);

    std::unique_ptr<Ui::TfrmMain> ui;
    core::FileDialogs &m_fileDialogs;
    // The disclaimer window: made hidden when the about window first needs
    // it (not before the main window's first paint, which it would delay by
    // laying out its long text) and shown from there as often as asked. It
    // has no parent widget, so that the main window's own controls stay the
    // only ones under their names.
    std::unique_ptr<TfrmCopyright> frmCopyright;
    core::FileDialogSetup OpenDialog1;
    core::FileDialogSetup SaveDialog1;
    int m_exitCode = 0;

    QString ConfigFileName;
};

} // namespace lite
