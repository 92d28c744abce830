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

} // namespace

void TfrmMain::btnAboutClick()
{
    const Opening<TfrmAbout> frmAbout(new TfrmAbout(m_services.urls, *frmCopyright, this));
    frmAbout->setVersionText(QString::fromLatin1(version::kLiteText));
    frmAbout->exec();
    frmAbout->hide();
    activateWindow();
}

void TfrmMain::btnCFGHelpClick()
{
    const Opening<TfrmCFGFile> frmCFGFile(new TfrmCFGFile(this));
    frmCFGFile->exec();
    frmCFGFile->hide();
    activateWindow();
}
