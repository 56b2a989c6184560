#pragma once

#include "service/database.h"
#include "service/service.h"
#include "tests/support/runtime/test_runtime.h"
#include "tools/drive/driver.h"

namespace korvana::test {

/// The game's own record service, but one in the test's hands, whose database it can read and change behind the
/// service's back.
class HostedRecords {
public:
    HostedRecords()
        : opened_(service::openSqlite(folder_.path() / "records.sqlite")),
          database(*opened_),
          records(std::move(opened_), {.content = app::Options().baked / "host", .log = [](std::string_view) {}}) {}

    /// For a game that plays against it.
    app::Options options() const {
        return {.settings = folder_.write("settings.json", R"({"serviceUrl": ")" + records.address() + "\"}")};
    }

private:
    TempFolder folder_;
    std::unique_ptr<service::Database> opened_;

public:
    service::Database& database;
    const service::Service records;
};

} // namespace korvana::test
