// SPDX-License-Identifier: MIT
#pragma once

#include "private_folder.h"

namespace runs {

// The user's folders that one run keeps its lock, its registration and its
// Once record in, by the rules of PrivateFolder.
struct RunFolders
{
    // The locks of the files' runs, in the runtime folder.
    PrivateFolder runs;
    // The registrations that --list reads, in the runtime folder.
    PrivateFolder waiting;
    // The Once records, in the state folder.
    PrivateFolder once;

    // Opens what a run needs: the lock's folder for a run of a file
    // (`ofFile`), the registration's, the Once records' for a run with
    // Once. Those that cannot be used are named in one line on standard
    // error, with what the run goes without; the run goes on.
    static RunFolders forRun(bool ofFile, bool once);
};

// The folder of the user's registrations, as --list and --cancel read it.
PrivateFolder waitingFolder();

} // namespace runs
