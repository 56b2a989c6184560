#pragma once

#include "service/database.h"

#include <string_view>

namespace korvana::service {

bool isPostgresAddress(std::string_view text);

/// Keeps a pool of at most `connections` connections to the server at a "postgresql://" address. They are made as they
/// are needed, and again after the server has been away or has not answered within `bound`. Throws std::runtime_error,
/// which never quotes the address.
std::unique_ptr<Database> openPostgres(const std::string& address, int connections,
                                       std::chrono::milliseconds bound = defaultDatabaseBound);

} // namespace korvana::service
