#include "projectfile/tree.h"

#include <algorithm>

#include "rpp/tokens.h"

namespace sim::projectfile {

std::size_t lineCount(const rpp::Node& node) {
    std::size_t count = 2;
    for (const rpp::Child& child : node.children()) count += child.isBlock() ? lineCount(child.block()) : 1;
    return count;
}

std::vector<std::size_t> childLines(const rpp::Node& node, std::size_t headerLine) {
    std::vector<std::size_t> lines;
    lines.reserve(node.children().size());
    std::size_t line = headerLine + 1;
    for (const rpp::Child& child : node.children()) {
        lines.push_back(line);
        line += child.isBlock() ? lineCount(child.block()) : 1;
    }
    return lines;
}

std::size_t findLine(const Children& children, std::string_view keyword) {
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!children[i].isBlock() && rpp::firstToken(children[i].line()) == keyword) return i;
    }
    return rpp::Node::npos;
}

std::size_t findBlock(const Children& children, std::string_view tag, std::size_t from) {
    for (std::size_t i = from; i < children.size(); ++i) {
        if (children[i].isBlock() && children[i].block().tag() == tag) return i;
    }
    return rpp::Node::npos;
}

std::size_t placeFor(const Children& children, std::string_view keyword,
                     std::initializer_list<std::string_view> order) {
    // After the last line of a keyword that comes earlier in the order; with none, before the first
    // line of one that comes later; with neither, before the first block.
    std::size_t after = rpp::Node::npos;
    std::size_t before = rpp::Node::npos;
    bool later = false;
    for (std::string_view other : order) {
        if (other == keyword) {
            later = true;
            continue;
        }
        const std::size_t at = findLine(children, other);
        if (at == rpp::Node::npos) continue;
        if (!later && (after == rpp::Node::npos || at + 1 > after)) after = at + 1;
        if (later && (before == rpp::Node::npos || at < before)) before = at;
    }
    if (after != rpp::Node::npos) return after;
    if (before != rpp::Node::npos) return before;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].isBlock()) return i;
    }
    return children.size();
}

BlockEditor::BlockEditor(Children children, std::vector<std::size_t> slots)
    : m_children(std::move(children)), m_slots(std::move(slots)) {}

void BlockEditor::inserted(std::size_t at) {
    for (std::size_t& slot : m_slots) {
        if (slot >= at) ++slot;
    }
}

void BlockEditor::remove(std::string_view keyword) {
    const std::size_t at = findLine(m_children, keyword);
    if (at != rpp::Node::npos) removeAt(at);
}

void BlockEditor::insert(std::size_t at, rpp::Child child) {
    at = std::min(at, m_children.size());
    m_children.insert(m_children.begin() + static_cast<std::ptrdiff_t>(at), std::move(child));
    inserted(at);
}

void BlockEditor::removeAt(std::size_t at) {
    if (at >= m_children.size()) return;
    m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(at));
    for (std::size_t& slot : m_slots) {
        if (slot > at) --slot;
    }
}

Children BlockEditor::assemble(std::vector<Children> groups) const {
    std::vector<std::size_t> order(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g) order[g] = g;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return m_slots[a] < m_slots[b]; });
    Children out;
    std::size_t total = m_children.size();
    for (const Children& group : groups) total += group.size();
    out.reserve(total);
    std::size_t next = 0;
    for (std::size_t i = 0; i <= m_children.size(); ++i) {
        for (; next < order.size() && std::min(m_slots[order[next]], m_children.size()) == i; ++next) {
            for (rpp::Child& child : groups[order[next]]) out.push_back(std::move(child));
        }
        if (i < m_children.size()) out.push_back(m_children[i]);
    }
    return out;
}

}  // namespace sim::projectfile
