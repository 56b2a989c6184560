/*
 * Turns an error thrown by a start-up step into the failure that the shell is told of, with the
 * details that the error's type carries.
 */
#include "shell/host/start_up.h"

#include "platform/base/diagnostics.h"
#include "platform/runtime/files.h"

namespace korvana::shell {

StartUpFailure startUpFailureOf(const std::exception& error) {
    // A DamagedRecordsError matches both casts, but its words for the player are empty, so the
    // damage alone tells what happened.
    const auto* const told = dynamic_cast<const StartUpError*>(&error);
    const auto* const damaged = dynamic_cast<const DamagedRecordsError*>(&error);
    return {.reason = error.what(),
            .noRoom = runtime::isForWantOfRoom(error),
            .message = told ? told->forPlayer() : "",
            .damagedRecords = damaged ? std::optional(damaged->damage()) : std::nullopt};
}

void StartUpStep::fail(std::exception_ptr error) {
    StartUpFailure failure;
    try {
        // Rethrowing is how the type behind the pointer is recovered; the pointer must not be
        // null.
        std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        failure = startUpFailureOf(thrown);
    } catch (...) {
        failure.reason = "an unknown error";
    }
    console("[Korvana Rovuv] The start stopped: " + failure.reason);
    dispatch(ApplicationEventType::START_UP_FAILED, failure);
}

} // namespace korvana::shell
