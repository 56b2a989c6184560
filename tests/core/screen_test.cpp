#include "core/layout/screen_model.h"
#include "core/model/asset_location_models.h"

#include <gmock/gmock.h>

namespace korvana::core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Screen, AFrameGetsItsDesignAndClass) {
    const struct {
        DeviceFrame frame;
        Design design;
        std::string_view resolution;
    } cases[] = {
        {{2048, 1536, true}, Design::IPad, "ipad-hd"},
        {{960, 640, true}, Design::IPhone, "iphone-4"},
        {{1136, 640, true}, Design::IPhone5, "iphone-5"},
        {{1334, 750, true}, Design::IPhone6, "iphone-6"},
        {{2208, 1242, true}, Design::IPhone6Plus, "iphone-6-plus"},
        {{2048, 1536}, Design::IPad, "ipad"},
        {{1136, 640}, Design::IPhone6Plus, "wh-1280x720"},
        {{1280, 800}, Design::IPhone, "iphone-4"},
        {{1024, 600}, Design::IPhone6Plus, "wh-960x540"},
        {{600, 1000}, Design::IPad, "wh-512x384"},
        // A width midway between two classes takes the larger.
        {{415, 312}, Design::IPad, "wh-320x240"},
        {{416, 312}, Design::IPad, "wh-512x384"},
        {{768, 576}, Design::IPad, "ipad"},
        {{599, 400}, Design::IPhone, "iphone"},
        {{600, 400}, Design::IPhone, "wh-720x480"},
        {{840, 560}, Design::IPhone, "iphone-4"},
        {{719, 405}, Design::IPhone6Plus, "wh-480x270"},
        {{720, 405}, Design::IPhone6Plus, "wh-960x540"},
        {{1120, 630}, Design::IPhone6Plus, "wh-1280x720"},
        {{1600, 900}, Design::IPhone6Plus, "wh-1920x1080"},
    };
    for (const auto& [frame, design, resolution] : cases) {
        SCOPED_TRACE(testing::Message() << frame.width << "x" << frame.height);
        const ScreenChoice choice = chooseScreen(frame);
        EXPECT_EQ(choice.design, design);
        EXPECT_EQ(choice.resolution.identifier, resolution);
    }
}

TEST(Screen, TheStageIsFittedIntoAnAndroidFrame) {
    EXPECT_EQ(chooseScreen({800, 480}).viewport, (StageRect{0, 15, 800, 450}));
    EXPECT_EQ(chooseScreen({1280, 800}).viewport, (StageRect{40, 0, 1200, 800}));
}

TEST(Screen, AnUnknownIOSSizeListsTheKnownOnes) {
    const auto start = [] { ScreenModel screen({1280, 720, true}); };
    EXPECT_THAT(start, ThrowsMessage<std::invalid_argument>(HasSubstr("1136x640, 1334x750")));
}

TEST(Screen, TheManagersLastAsLongAsTheirOneModel) {
    {
        const ScreenModel screen({1334, 750, true});
        EXPECT_THAT([] { ResolutionManager second(ResolutionTypeConstants::IPAD); },
                    ThrowsMessage<std::logic_error>(HasSubstr("Use ResolutionManager instance instead of new.")));
        EXPECT_EQ(ResolutionManager::instance().resolutionIdentifier(), "iphone-6");
        EXPECT_EQ(DesignStageManager::instance().contentScaleFactor(), 2);
        EXPECT_EQ(VirtualStageManager::instance().offsetX(), 52.25);
        EXPECT_EQ(LayoutManager::instance().lobbyLayout().design(), Design::IPhone6);
    }
    EXPECT_THROW(ResolutionManager::instance(), std::logic_error);
}

TEST(AssetLocations, AnswerForTheClassInUse) {
    const ScreenModel screen({1024, 768});
    const AssetsLocInfoVO farm{
        {{"iphone", "small/"}, {"ipad", "farm/"}}, {{"iphone", "lo/"}, {"ipad", "hi/"}}, "snd/", "data/"};
    GamesLocalURLConfigModel local;
    local.init({.games = {{0, farm}}});
    GamesRemoteURLConfigModel remote;
    remote.initAssetsSize({{0, {{"ipad", 25.5}}}, {1, {{"iphone", 3}}}});

    EXPECT_THAT(local.getBonusGameAssetsFor(0),
                ElementsAre("farm/bonus/hi/", "farm/bonus/snd/", "farm/bonus/data/", "farm/common/hi/",
                            "farm/common/snd/", "farm/common/data/"));
    EXPECT_EQ(local.getMainGameAssetsFor(0).front(), "farm/main-game/hi/");
    EXPECT_EQ(remote.findDiskSpaceReq(0), 51 * 1024 * 1024);
    EXPECT_THAT([&] { local.getBaseDirUrlFor(5); }, ThrowsMessage<std::out_of_range>(HasSubstr("game 5")));
    EXPECT_THAT([&] { remote.findDiskSpaceReq(1); }, ThrowsMessage<std::out_of_range>(HasSubstr("ipad")));
}

} // namespace
} // namespace korvana::core
