/*
 * Reads a device file as JSON and, when reading, parsing or the caller's function fails, moves it
 * aside and tells the console.
 */
#include "platform/backend/stored_json.h"

#include "platform/base/diagnostics.h"
#include "platform/runtime/files.h"
#include "platform/sqlite/sqlite.h"

#include <nlohmann/json.hpp>

namespace korvana::backend {

void setAsideDamaged(const std::string& address) {
    try {
        // The name is made inside the try as well, so a failure to resolve, name or move is told
        // and not thrown.
        setAsideDamaged(address, sqlite::asideName(runtime::resolve(address)));
    } catch (const std::exception& error) {
        console(address + " is damaged and cannot be set aside: " + error.what());
    }
}

void setAsideDamaged(const std::string& address, const std::filesystem::path& aside) {
    sqlite::setAside(runtime::resolve(address), aside);
    console(address + " is damaged and has been set aside as " + aside.string());
}

void readStoredJson(const std::string& address, const std::function<void(const nlohmann::json&)>& read) {
    if (!runtime::exists(address))
        return;
    try {
        // Nothing here undoes what `read` changed before it threw.
        read(nlohmann::json::parse(runtime::readFile(address)));
    } catch (const std::exception&) {
        setAsideDamaged(address);
    }
}

} // namespace korvana::backend
