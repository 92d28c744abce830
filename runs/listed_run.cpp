// SPDX-License-Identifier: MIT
#include "listed_run.h"

#include "clock.h"
#include "dialog_type.h"
#include "message.h"
#include "term_signal.h"
#include "waiting_list.h"

#include <QCoreApplication>

namespace runs {

RunReport showListed(Clock &clock, MessageDisplay &display, const Message &message,
                     const std::function<QDateTime()> &target, const RunRules &rules,
                     const OnceRecord &once, const PrivateFolder &waiting, const QString &what)
{
    TermSignal term;
    QObject::connect(&term, &TermSignal::arrived, &term, [&clock] { interruptRun(clock); });
    WaitingRegistration registration;
    registration.create(waiting, {QCoreApplication::applicationPid(), dueAt(target, clock.now()),
                                  typeWord(message.type), what});
    return showUnderRules(clock, display, message, target, rules, once,
                          [&term] { return term.received(); });
}

} // namespace runs
