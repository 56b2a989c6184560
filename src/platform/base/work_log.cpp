/*
 * Passes the name and duration of a timed scope to a single listener.
 */
#include "platform/base/work_log.h"

namespace korvana {
namespace {

WorkLog::Listener& listener() {
    static WorkLog::Listener theListener;
    return theListener;
}

} // namespace

void WorkLog::setListener(Listener newListener) {
    listener() = std::move(newListener);
}

bool WorkLog::isOn() {
    return static_cast<bool>(listener());
}

void WorkLog::tell(std::string_view what, double seconds) {
    if (isOn())
        listener()(what, seconds);
}

TimedWork::TimedWork(std::string_view kind, std::string_view name) {
    if (!WorkLog::isOn())
        return;
    what_.append(kind).append(" ").append(name);
    start_ = std::chrono::steady_clock::now();
}

TimedWork::~TimedWork() {
    // An empty name marks a scope that began without a listener, whose start was never taken. If
    // the listener went away in the meantime, tell drops the measurement.
    if (!what_.empty())
        WorkLog::tell(what_, std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count());
}

} // namespace korvana
