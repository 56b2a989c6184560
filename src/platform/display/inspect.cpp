/*
 * Walks the shown part of a display tree in drawing order and hands nodes to a callback; the
 * lists, the search and the printed tree are all built on that one walk. Clips are carried down in
 * stage coordinates and narrowed on the way, and a child that is hidden or clipped out takes its
 * whole subtree with it. The root itself is neither reported nor tested for visibility.
 */
#include "platform/display/inspect.h"

#include "platform/display/button.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <ranges>
#include <sstream>

namespace korvana::display {
namespace {

using Visitor = std::function<void(DisplayObject& node, int depth)>;

void visitShown(Container& container, std::optional<Rect> clip, int depth, const Visitor& visit) {
    if (container.clipRect) {
        const Rect own = container.stageTransform().apply(*container.clipRect);
        // The clip is this call's own copy, so narrowing it does not affect the container's
        // siblings.
        clip = clip ? clip->intersection(own) : own;
    }
    for (const auto& child : container.children()) {
        if (!child->visible || child->alpha <= 0 || child->isDisposed())
            continue;
        // Half a unit of a neighbour that peeps over a clip's edge is nothing that a player sees.
        if (clip && !clip->inflated(-0.5).overlaps(child->stageBounds()))
            continue;
        // A button stands for its picture, but its label is worth seeing.
        if (auto* const button = dynamic_cast<Button*>(child.get())) {
            visit(*button, depth);
            // Reports the shown direct children except the one at index 0, and shown text at any
            // depth. All of them come one level below the button, however deep they lie.
            visitShown(*button, clip, depth + 1, [&](DisplayObject& part, int) {
                if (!part.shownText().empty() || (part.parent() == button && button->indexOf(part) != 0U))
                    visit(part, depth + 1);
            });
            continue;
        }
        visit(*child, depth);
        if (Container* const inner = child->asContainer())
            visitShown(*inner, clip, depth + 1, visit);
    }
}

} // namespace

std::string className(const DisplayObject& node) {
    // The demangler allocates with malloc, hence std::free. It gives null on failure, and then the
    // raw type name serves.
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(typeid(node).name(), {}, {}, {}), std::free);
    const std::string_view name = full ? full.get() : typeid(node).name();
    // Searches back from the first angle bracket, so that colons among template arguments do not
    // count. With no colon at all, npos + 1 wraps to 0 and the whole name is kept.
    return std::string(name.substr(name.rfind(':', name.find('<')) + 1));
}

std::vector<DisplayObject*> shownNodes(Container& root) {
    std::vector<DisplayObject*> nodes;
    // The pointers do not keep their nodes alive, so they are good only while the tree holds those
    // nodes.
    visitShown(root, {}, 0, [&](DisplayObject& node, int) { nodes.push_back(&node); });
    return nodes;
}

DisplayObject* findShown(Container& root, std::string_view name) {
    const auto nodes = shownNodes(root);
    for (DisplayObject* const node : nodes | std::views::reverse) {
        // An empty name matches the topmost shown node that lacks a name or a texture.
        if (node->name == name || node->shownTexture() == name)
            return node;
    }
    return nullptr;
}

std::vector<std::string> shownTexts(Container& root) {
    std::vector<std::string> texts;
    for (const DisplayObject* const node : shownNodes(root)) {
        if (!node->shownText().empty())
            texts.emplace_back(node->shownText());
    }
    return texts;
}

std::string describeTree(Container& root) {
    std::ostringstream out;
    visitShown(root, {}, 0, [&](DisplayObject& node, int depth) {
        out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << className(node);
        if (!node.name.empty())
            out << " #" << node.name;
        if (!node.shownTexture().empty())
            out << ' ' << node.shownTexture();
        if (!node.shownText().empty())
            out << ' ' << std::quoted(node.shownText());
        // These are the node's full bounds, not cut to the clip that it was tested against.
        const Rect bounds = node.stageBounds();
        out << " [" << std::lround(bounds.x) << ',' << std::lround(bounds.y) << ' ' << std::lround(bounds.width) << 'x'
            << std::lround(bounds.height) << ']';
        if (const auto* const button = dynamic_cast<const Button*>(&node); button && !button->enabled())
            out << " disabled";
        out << '\n';
    });
    return out.str();
}

} // namespace korvana::display
