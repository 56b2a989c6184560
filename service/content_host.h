#pragma once

#include <filesystem>

namespace korvana::service {

class HttpServer;

/// Serves the files of a folder below "/content/", and nothing outside it, not even through a link.
void serveContent(HttpServer& server, const std::filesystem::path& folder);

} // namespace korvana::service
