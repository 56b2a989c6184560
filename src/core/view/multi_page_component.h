#pragma once

#include "platform/display/button.h"
#include "platform/runtime/sound.h"

namespace korvana::core {

/// Shows one of several pages, and turns them with two optional buttons that are disabled at the ends.
class MultiPageComponent : public display::Container {
public:
    using Pages = std::vector<std::shared_ptr<display::DisplayObject>>;

    explicit MultiPageComponent(Pages pages, std::shared_ptr<display::Button> prevButton = {},
                                std::shared_ptr<display::Button> nextButton = {},
                                runtime::SoundHandle btnClickSound = {});

    /// Null when there is no such page.
    display::DisplayObject* getPageAt(int index) const;
    void nextPage() { showPage(current_ + 1); }
    void previousPage() { showPage(current_ - 1); }

    display::Button* previousButton() const { return previousButton_.get(); }
    display::Button* nextButton() const { return nextButton_.get(); }

private:
    void addPages();
    void addButton(const std::shared_ptr<display::Button>& button, int step);
    void showPage(int index);
    void updateButtons();

    Pages pages_;
    std::shared_ptr<display::Button> previousButton_;
    std::shared_ptr<display::Button> nextButton_;
    runtime::SoundHandle clickSound_;
    int current_ = 0;
};

} // namespace korvana::core
