// SPDX-License-Identifier: MIT
#include "main.h"

#include "about.h"
#include "cfg_file.h"
#include "version.h"

#include <memory>

namespace {

// Releases a window made for one opening once the current event has been
// handled, also when the opening fails part way.
struct DeleteLater
{
    void operator()(QObject *object) const { object->deleteLater(); }
};

template <typename Form> using Opening = std::unique_ptr<Form, DeleteLater>;

// Shows a window modally, then hides it. The focus goes back to the owner
// explicitly, since a window manager may pass over a window that has no
// taskbar button when it looks for the next one to focus.
void showModally(QDialog &window, QWidget &owner)
{
    window.exec();
    window.hide();
    owner.activateWindow();
}

} // namespace

void TfrmMain::btnAboutClick()
{
    const Opening<TfrmAbout> frmAbout(new TfrmAbout(m_services.urls, *frmCopyright, this));
    frmAbout->setVersionText(QString::fromLatin1(version::kLiteText));
    showModally(*frmAbout, *this);
}

void TfrmMain::btnCFGHelpClick()
{
    const Opening<TfrmCFGFile> frmCFGFile(new TfrmCFGFile(this));
    showModally(*frmCFGFile, *this);
}
