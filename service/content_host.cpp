/*
 * Answers GETs below "/content/" with the files of one folder. The rest of the request's path is
 * joined to the folder and resolved through links and dots, and only a regular file that still
 * lies within the resolved folder is handed on, as a path and not as bytes.
 */
#include "service/content_host.h"

#include "service/http_server.h"
#include "service/refusal.h"

#include <algorithm>

namespace korvana::service {
namespace {

namespace fs = std::filesystem;

/// The folder is resolved anew each time: it may be made, or replaced, while the service runs.
fs::path fileInside(const fs::path& folder, const std::string& name) {
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error || name.find('\0') != std::string::npos)
        throw Refusal::notFound();
    const fs::path file = fs::canonical(root / name, error);
    // Whole path components are compared, so a root /srv/a does not admit /srv/ab/x. A name that
    // starts with a slash replaces the root in the join above, and is caught here too.
    if (error || std::ranges::mismatch(root, file).in1 != root.end() || !fs::is_regular_file(file, error))
        throw Refusal::notFound();
    return file;
}

Reply replyWith(const fs::path& path) {
    return {.contentType = path.extension() == ".zip" ? "application/zip" : "application/octet-stream", .file = path};
}

} // namespace

void serveContent(HttpServer& server, const fs::path& folder) {
    server.get("/content/", [folder](const Query& query) { return replyWith(fileInside(folder, query.path)); });
}

} // namespace korvana::service
