#pragma once

#include "core/vos/game_vos.h"
#include "platform/json/json_field.h"

namespace korvana::shell {

/// Reads "generic-data": the pay lines and the games list. What is missing or malformed throws a DataError.
class IGenericDataParser {
public:
    virtual ~IGenericDataParser() = default;

    /// The data must outlive the calls that read it.
    virtual void initializeDataObject(const nlohmann::json& data) = 0;
    virtual std::vector<core::PayLineVO> fetchPayLinesConfig() const = 0;
    virtual std::vector<core::GameVO> fetchGamesInfo() const = 0;
};

class GenericDataParser final : public IGenericDataParser {
public:
    GenericDataParser() = default;
    explicit GenericDataParser(const nlohmann::json& data) : root_(data) {}

    void initializeDataObject(const nlohmann::json& data) override { root_.emplace(data); }
    std::vector<core::PayLineVO> fetchPayLinesConfig() const override;
    std::vector<core::GameVO> fetchGamesInfo() const override;

private:
    std::optional<JsonField> root_;
};

} // namespace korvana::shell
