// SPDX-License-Identifier: MIT
#include "run_folders.h"

#include "console.h"
#include "version.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace lite {

namespace {

// Opens the user's folders that a run keeps its records in, and prints one line about those it
// cannot open; the caller gets the folders back either way. forRun opens the waiting folder for
// every run, the other two only for the runs that need them, and waitingFolder opens that same
// waiting folder alone.
const QStringList kRuns{u"tarvolet"_s, u"runs"_s};
const QStringList kWaiting{u"tarvolet"_s, u"waiting"_s};
const QStringList kOnce{u"tarvolet"_s, u"once"_s};

} // namespace

RunFolders RunFolders::forRun(bool ofFile, bool once)
{
    using Base = PrivateFolder::Base;
    // A folder this run has no use for is left a default PrivateFolder, which is no fault; so the
    // checks below test ofFile and once before they ask isOpen().
    RunFolders folders{ofFile ? PrivateFolder::ofUser(Base::Runtime, kRuns) : PrivateFolder(),
                       PrivateFolder::ofUser(Base::Runtime, kWaiting),
                       once ? PrivateFolder::ofUser(Base::State, kOnce) : PrivateFolder()};
    QStringList faults;
    // The runs' folders share the runtime folder, and mostly its fault.
    if (!folders.waiting.isOpen())
        faults.append(
            (ofFile ? QCoreApplication::translate("RunFolders", "%1: the run is neither listed nor "
                                                                "kept from running twice")
                    : QCoreApplication::translate("RunFolders", "%1: the run is not listed"))
                .arg(folders.waiting.error()));
    else if (ofFile && !folders.runs.isOpen())
        faults.append(
            QCoreApplication::translate("RunFolders", "%1: the run is not kept from running twice")
                .arg(folders.runs.error()));
    // Checked apart from the chain above because it lies under the state base, so both faults can
    // end up in one line.
    if (once && !folders.once.isOpen())
        faults.append(QCoreApplication::translate("RunFolders", "%1: the run keeps no Once record")
                          .arg(folders.once.error()));
    if (!faults.isEmpty())
        text::printError(QLatin1StringView(version::kLiteProgram), faults.join(u"; "_s));
    return folders;
}

PrivateFolder waitingFolder()
{
    return PrivateFolder::ofUser(PrivateFolder::Base::Runtime, kWaiting);
}

} // namespace lite
