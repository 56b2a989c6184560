#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <string>

namespace korvana::backend {

/// Hands the JSON in a device file to `read`, unless there is no such file. A file that does not parse, or on which
/// `read` throws, is reported without being quoted and is set aside.
void readStoredJson(const std::string& address, const std::function<void(const nlohmann::json&)>& read);

/// Moves a damaged device file out of the way as every damaged file is, under a name with the time that nothing
/// overwrites ("keptSaves.damaged-20261230-001500.json"), and says so.
void setAsideDamaged(const std::string& address);

/// The same under a name that was chosen earlier (sqlite::asideName), which the player may have been told. Throws
/// when the file cannot be moved, and leaves it where it is.
void setAsideDamaged(const std::string& address, const std::filesystem::path& aside);

} // namespace korvana::backend
