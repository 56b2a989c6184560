/*
 * Keeps all pages as children and shows one by toggling visibility. Button taps and the public
 * page calls meet in `showPage`, which moves `current_` and then refreshes the buttons.
 */
#include "core/view/multi_page_component.h"

namespace korvana::core {

MultiPageComponent::MultiPageComponent(Pages pages, std::shared_ptr<display::Button> prevButton,
                                       std::shared_ptr<display::Button> nextButton, runtime::SoundHandle btnClickSound)
    : pages_(std::move(pages)),
      previousButton_(std::move(prevButton)),
      nextButton_(std::move(nextButton)),
      clickSound_(std::move(btnClickSound)) {
    addPages();
    addButton(previousButton_, -1);
    addButton(nextButton_, +1);
    updateButtons();
}

display::DisplayObject* MultiPageComponent::getPageAt(int index) const {
    // Callers lean on the null for indices just past either end, -1 included; `std::ssize` keeps
    // the comparison signed.
    return index >= 0 && index < std::ssize(pages_) ? pages_[index].get() : nullptr;
}

void MultiPageComponent::addPages() {
    for (const auto& page : pages_) {
        page->visible = page == pages_.front();
        addChild(page);
    }
}

void MultiPageComponent::addButton(const std::shared_ptr<display::Button>& button, int step) {
    if (!button)
        return;
    addChild(button);
    button->onTap(guard([this, step] {
        runtime::playSound(clickSound_);
        showPage(current_ + step);
    }));
}

void MultiPageComponent::showPage(int index) {
    // Looked up before anything is hidden, so a step past the end changes nothing: with three
    // pages, going on from index 2 asks for 3 and returns.
    display::DisplayObject* page = getPageAt(index);
    if (!page)
        return;
    getPageAt(current_)->visible = false;
    page->visible = true;
    current_ = index;
    updateButtons();
}

void MultiPageComponent::updateButtons() {
    if (previousButton_)
        previousButton_->setEnabled(getPageAt(current_ - 1) != nullptr);
    if (nextButton_)
        nextButton_->setEnabled(getPageAt(current_ + 1) != nullptr);
}

} // namespace korvana::core
