// SPDX-License-Identifier: MIT
#include "listed_run.h"

#include "clock.h"
#include "dialog_type.h"
#include "message.h"
#include "term_signal.h"
#include "waiting_list.h"

#include <QCoreApplication>

namespace runs {

// `term` is made before the registration, so the signal is already looked after when the run
// appears in the list; on return the registration is destroyed first.
RunReport showListed(core::Clock &clock, core::MessageDisplay &display, const Order &order,
                     const OnceRecords &once, const PrivateFolder &waiting)
{
    TermSignal term;
    // The lambda holds `clock` by reference; the connection ends with `term`, before the caller's
    // clock can go.
    QObject::connect(&term, &TermSignal::arrived, &term, [&clock] { interruptRun(clock); });
    WaitingRegistration registration;
    registration.create(waiting, {.pid = QCoreApplication::applicationPid(),
                                  .due = dueAt(order.moment, clock.now()),
                                  .kind = core::typeWord(order.message.type),
                                  .what = order.what});
    return showUnderRules(clock, display, order, once, [&term] { return term.received(); });
}

} // namespace runs
