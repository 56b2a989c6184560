#include "platform/backend/stored_json.h"

#include "platform/base/diagnostics.h"
#include "platform/runtime/files.h"

#include <nlohmann/json.hpp>

namespace korvana::backend {

void readStoredJson(const std::string& address, const std::function<void(const nlohmann::json&)>& read) {
    if (!runtime::exists(address))
        return;
    try {
        read(nlohmann::json::parse(runtime::readFile(address)));
    } catch (const std::exception&) {
        std::error_code ignored;
        std::filesystem::rename(runtime::resolve(address), runtime::resolve(address + ".damaged"), ignored);
        console(address + " is damaged and has been set aside");
    }
}

} // namespace korvana::backend
