/*
 * Sends one GET request and dispatches the body under the remembered event, or an error event
 * without a body when the response is not ok.
 */
#include "core/services/url_loader_service.h"

#include "core/events/data_events.h"
#include "platform/runtime/http.h"

namespace korvana::core {

void URLLoaderService::load(const std::string& url, const Event<std::string>& replyEvent) {
    replyEvent_ = replyEvent;
    runtime::httpGet(*this, url, [this](const runtime::HttpResponse& response) {
        // A copy of the event is sent, so a listener may call `load` again, which overwrites
        // `replyEvent_`, during the dispatch.
        if (response.ok())
            dispatch(Event(replyEvent_), response.body);
        else
            dispatch(DataEventType::ERROR);
    });
}

} // namespace korvana::core
