// SPDX-License-Identifier: MIT
#include "run_folders.h"

#include "run_console.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace runs {

namespace {

// Opens the folders a run keeps its files in and turns the failures into a single line on standard
// error, without stopping the run. PrivateFolder does the opening and checking, and a folder that
// fails carries its reason in error(), from which that line is built. waitingFolder() reaches the
// same registration folder from the same names, but prints nothing and leaves a fault to its
// caller.
const QString kTarvolet = u"tarvolet"_s;
const QStringList kRuns{u"runs"_s};
const QStringList kWaiting{u"waiting"_s};
const QStringList kOnce{kTarvolet, u"once"_s};

} // namespace

RunFolders RunFolders::forRun(bool ofFile, bool once)
{
    using Base = PrivateFolder::Base;
    // The runtime folder's tarvolet folder, opened and checked once for the
    // two below it.
    const PrivateFolder runtime = PrivateFolder::ofUser(Base::Runtime, {kTarvolet});
    // A folder the run does not need stays a default, unopened one; that is no fault, so the
    // checks below ask `ofFile` and `once` first.
    RunFolders folders{ofFile ? runtime.below(kRuns) : PrivateFolder(), runtime.below(kWaiting),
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
    // Checked apart from the two above, because the state folder can fail on its own.
    if (once && !folders.once.isOpen())
        faults.append(QCoreApplication::translate("RunFolders", "%1: the run keeps no Once record")
                          .arg(folders.once.error()));
    if (!faults.isEmpty())
        printError(faults.join(u"; "_s));
    return folders;
}

PrivateFolder waitingFolder()
{
    return PrivateFolder::ofUser(PrivateFolder::Base::Runtime, QStringList{kTarvolet} + kWaiting);
}

} // namespace runs
