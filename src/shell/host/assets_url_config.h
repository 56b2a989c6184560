#pragma once

#include "core/model/asset_location_models.h"
#include "core/vos/config_vo.h"
#include "platform/mvc/injector.h"

#include <nlohmann/json_fwd.hpp>

namespace korvana::shell {

/// Where the shell's and the pre-loader's assets lie, for the resolution class in use.
class AssetsLocationConfigModel {
public:
    void initShellAssetsUrl(core::AssetsLocInfoVO location) { shell_ = std::move(location); }
    void initPreLoaderAssetsUrl(core::AssetsLocInfoVO location) { preLoader_ = std::move(location); }

    /// The image, sound and data folders.
    std::vector<std::string> shellAssets() const;
    std::vector<std::string> preLoaderAssets() const;
    /// What is there only when the shell's assets of this class are.
    std::string getImageDirForShellAssets() const;

private:
    core::AssetsLocInfoVO shell_;
    core::AssetsLocInfoVO preLoader_;
};

/// Reads the assets-URL configuration. What is missing or of the wrong kind throws a DataError that names its key.
class IAssetsUrlConfigParser {
public:
    using Addresses = core::ByResolution<std::string>;
    using Megabytes = core::ByResolution<double>;

    virtual ~IAssetsUrlConfigParser() = default;

    /// The document must outlive the parser's use.
    virtual void initializeDataObject(const nlohmann::json& data) = 0;

    virtual core::AssetsLocInfoVO fetchBasicAssetsLocalUrl() const = 0;
    virtual Addresses fetchBasicAssetsRemoteUrl() const = 0;
    virtual Megabytes fetchBasicAssetsSize() const = 0;
    virtual core::AssetsLocInfoVO fetchShellAssetsLocalInfo() const = 0;
    virtual core::AssetsLocInfoVO fetchPreLoaderAssetsLocalInfo() const = 0;
    virtual core::AssetsLocInfoVO fetchLobbyAssetsLocalInfo() const = 0;
    virtual core::GamesLocalURLConfigModel::Locations fetchGameAssetsLocalInfo() const = 0;
    virtual std::map<int, Addresses> fetchGameAssetsRemoteUrl() const = 0;
    virtual std::map<int, Megabytes> fetchGameAssetsSize() const = 0;
};

/// The file holds the archives' paths; this joins them with the deployment's host and access parameters.
class AssetsUrlConfigParser final : public IAssetsUrlConfigParser {
public:
    explicit AssetsUrlConfigParser(mvc::Injector& injector) : deployment_(injector.get<core::ConfigVO>().deployment) {}

    void initializeDataObject(const nlohmann::json& data) override { data_ = &data; }

    core::AssetsLocInfoVO fetchBasicAssetsLocalUrl() const override { return locationOf("basicAssets"); }
    Addresses fetchBasicAssetsRemoteUrl() const override;
    Megabytes fetchBasicAssetsSize() const override;
    core::AssetsLocInfoVO fetchShellAssetsLocalInfo() const override { return locationOf("shell"); }
    core::AssetsLocInfoVO fetchPreLoaderAssetsLocalInfo() const override { return locationOf("preloader"); }
    core::AssetsLocInfoVO fetchLobbyAssetsLocalInfo() const override { return locationOf("lobby"); }
    core::GamesLocalURLConfigModel::Locations fetchGameAssetsLocalInfo() const override;
    std::map<int, Addresses> fetchGameAssetsRemoteUrl() const override;
    std::map<int, Megabytes> fetchGameAssetsSize() const override;

private:
    core::AssetsLocInfoVO locationOf(std::string_view module) const;

    const core::DeploymentSettings& deployment_;
    const nlohmann::json* data_ = nullptr;
};

} // namespace korvana::shell
