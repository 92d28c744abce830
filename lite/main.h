// SPDX-License-Identifier: MIT
#pragma once

// Control name prefixes: chk check box, rbtn radio button, btn push button,
// txt edit field or time picker, lbl label.

#include "button_set.h"
#include "composer.h"
#include "config_file.h"
#include "copyright.h"
#include "file_dialogs.h"
#include "journal.h"
#include "outcomes.h"
#include "run_folders.h"
#include "run_lock.h"
#include "run_rules.h"

#include <QMainWindow>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

namespace lite {

namespace Ui {
class TfrmMain;
}

// The lite edition's main window: composes one message and shows it now
// (Preview) or at its moment (OK), saves and loads it as a .cfg file, and
// runs a saved one unattended from the command line.
class TfrmMain : public compose::Composer<QMainWindow>
{
    Q_OBJECT

public:
    // `parameters` are the program's command-line arguments, the program
    // name first. A run from a file tells `journal` how it ended.
    TfrmMain(const core::Services &services, core::FileDialogs &fileDialogs, runs::Journal &journal,
             QStringList parameters, QWidget *parent = nullptr);
    ~TfrmMain() override;

    // The process exit code once the window has closed: 0 after a message
    // was shown or the user closed the window, else one of exit_codes.h or outcomes.h.
    int exitCode() const
    {
        if (Cancelled)
            return runs::outcomeRow(runs::Outcome::Cancelled).status;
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
    void Timer2Timer();

private:
    QString MessageFieldText() const override;
    core::ButtonSet ButtonsToShow() const override;
    core::Message settings() const override;
    core::Message ShownLate(const core::Message &message, const QDateTime &due,
                            const QDateTime &now) const override;

    static bool IsDigitKey(QChar key);
    bool txtMinutesKeyPress(QKeyEvent *event);
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The .cfg file.
    std::optional<config::FileError> SaveConfigFile();
    config::ButtonsValue CurrentButtons() const;
    void LoadConfigFile(bool StartTimer);
    void ApplyConfig(const config::FileRead &read, bool StartTimer);
    void RefuseLoad(const config::FileError &error);
    void SelectType(core::DialogType type);
    void SelectMoment(const config::Moment &moment);
    void SelectButtons(const config::ButtonsValue &buttons);
    void ClearButtonChecks();

    // The command line.
    void RunCommandLine(const QString &parameter);
    void Reject(const QString &message, int exitCode);
    void EndLaunch(const core::Message &error, int exitCode);
    QString LaunchFilePath() const;
    QString LaunchFileKey() const;
    void Record(const QString &outcome, const QString &text, const QDateTime &due,
                const QDateTime &shown, const QString &onceError = {});

    // The memo's text with its lines separated by CR LF, and the reverse.
    QString memoText() const;
    void setMemoText(const QString &text);

    std::unique_ptr<Ui::TfrmMain> ui;
    core::FileDialogs &m_fileDialogs;
    runs::Journal &m_journal;
    const QStringList m_parameters;
    // The disclaimer window: made hidden when the about window first needs
    // it (not before the main window's first paint, which it would delay by
    // laying out its long text) and shown from there as often as asked. It
    // has no parent widget, so that the main window's own controls stay the
    // only ones under their names.
    std::unique_ptr<TfrmCopyright> frmCopyright;
    QTimer Timer2;
    core::FileDialogSetup OpenDialog1;
    core::FileDialogSetup SaveDialog1;
    int m_exitCode = 0;

    QString ConfigFileName;
    bool Unattended = false;
    // A run from a file only: the box's caption and timeout.
    QString MessageTitle;
    std::chrono::seconds MessageTimeout{0};
    // A run from a file only: when it stands down, and the lock that keeps
    // a second run of the file from showing the box again meanwhile.
    runs::RunRules m_rules;
    runs::RunFolders m_runFolders;
    runs::RunLock m_runLock;
    // The run was ended by `message --cancel`.
    bool Cancelled = false;
};

} // namespace lite
