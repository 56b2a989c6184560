#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace korvana::backend {

/// Hands the JSON in a device file to `read`, unless there is no such file. A file that does not parse, or on which
/// `read` throws, is reported without being quoted and is renamed to "<name>.damaged", so that nothing overwrites it.
void readStoredJson(const std::string& address, const std::function<void(const nlohmann::json&)>& read);

} // namespace korvana::backend
