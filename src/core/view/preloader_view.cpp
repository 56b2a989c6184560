/*
 * Lays out a loading screen from the common layout's measures, back to front: black, title
 * picture, bar, label. Afterwards only `updateProgress` changes it, through pointers to the bar
 * and the label.
 */
#include "core/view/preloader_view.h"

#include "core/constants/fonts.h"
#include "core/layout/common_layout.h"
#include "core/layout/screen_model.h"
#include "core/view/kv_asset_manager.h"
#include "platform/base/numbers.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"

namespace korvana::core {

PreloaderView::PreloaderView(std::string_view titleTexture, std::string_view barBkgTexture,
                             std::string_view barFillTexture) {
    const Layout& layout = LayoutManager::instance().commonLayout();
    // The asset manager must already exist, since asking for a store without it throws.
    const display::AssetStore& assets = KVAssetManager::shellInstance();
    const double screenWidth = layout[CommonLayout::SCREEN_WIDTH];
    const double screenHeight = layout[CommonLayout::SCREEN_HEIGHT];

    add<display::Quad>(screenWidth, screenHeight, 0x000000);
    addCentered<display::Image>(screenWidth / 2, screenHeight / 2, assets.texture(titleTexture));

    // The container owns the bar and the label; these plain pointers serve only to update them
    // later.
    bar_ = &add<ProgressBar>(assets.texture(barBkgTexture), assets.texture(barFillTexture),
                             layout[CommonLayout::PRELOADER_PROGRESS_WIDTH],
                             layout[CommonLayout::PRELOADER_PROGRESS_HEIGHT]);
    // Centred by the bar's own width: 400 on a screen of 1000 starts at 300.
    bar_->moveTo((screenWidth - bar_->width()) / 2, layout[CommonLayout::PRELOADER_Y]);

    label_ = &addAt<display::TextField>(layout[CommonLayout::PRELOADER_TEXT_X], layout[CommonLayout::PRELOADER_TEXT_Y],
                                        layout[CommonLayout::PRELOADER_TEXT_WIDTH],
                                        layout[CommonLayout::PRELOADER_TEXT_HEIGHT], "0",
                                        display::TextStyle{.font = Fonts::ARIAL_ROUNDED_EX_BD,
                                                           .size = layout[CommonLayout::PRELOADER_TEXT_FONT_SIZE],
                                                           .color = layout[CommonLayout::PRELOADER_TEXT_COLOR]});
}

void PreloaderView::updateProgress(double ratio) {
    // One truncated number feeds both, so text and bar agree: 0.427 gives "42%" and a fill of 42.
    const int percent = toInt32(ratio * 100);
    label_->setText(std::to_string(percent) + "%");
    bar_->maskFill(percent);
}

} // namespace korvana::core
