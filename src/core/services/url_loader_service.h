#pragma once

#include "platform/mvc/actor.h"

#include <string>

namespace korvana::core {

/// Makes a text request and sends the reply as an event of its context, or DataEventType::ERROR when there is none.
/// The request ends with this object, so keep it until the reply has come.
class URLLoaderService : public mvc::Actor {
public:
    /// It remembers one event: that of the last call.
    void load(const std::string& url, const Event<std::string>& replyEvent);

private:
    Event<std::string> replyEvent_{""};
};

} // namespace korvana::core
