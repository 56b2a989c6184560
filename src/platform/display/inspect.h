#pragma once

#include "platform/display/display_object.h"

#include <string>
#include <vector>

/// Looking at a display list from outside, for tools and tests.
namespace korvana::display {

/// The nodes below `root` that are shown (visible, not wholly transparent, not clipped away), in drawing order.
std::vector<DisplayObject*> shownNodes(Container& root);

/// The topmost shown node with this name or texture name, or null. A button answers to its up texture's name.
DisplayObject* findShown(Container& root, std::string_view name);

/// The texts of the shown nodes, in drawing order.
std::vector<std::string> shownTexts(Container& root);

/// The class of a node, without its namespaces: "BigWinView".
std::string className(const DisplayObject& node);

/// One indented line for each shown node: class, name, texture, text, bounds on the stage, and whether it is disabled.
std::string describeTree(Container& root);

} // namespace korvana::display
