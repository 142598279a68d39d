// Helpers over the block tree shared by the conversions: line numbers for messages, and editing the
// children of a block by keyword.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "projectfile/fields.h"
#include "rpp/node.h"

namespace sim::projectfile {

using Children = std::vector<rpp::Child>;

// How many text lines a block takes, its header and closing line included.
std::size_t lineCount(const rpp::Node& node);
// The line number of each child of `node`, whose header is on `headerLine`.
std::vector<std::size_t> childLines(const rpp::Node& node, std::size_t headerLine);

// The index of the first plain line with this keyword, or npos.
std::size_t findLine(const Children& children, std::string_view keyword);
// The index of the first block with this tag at or after `from`, or npos.
std::size_t findBlock(const Children& children, std::string_view tag, std::size_t from = 0);

// Where a line with `keyword` goes when it is missing: after the last line present of those that come
// before it in `order` (the order the host writes them in); when none is, before the first line of
// those that come after it; when neither is, before the first block.
std::size_t placeFor(const Children& children, std::string_view keyword,
                     std::initializer_list<std::string_view> order);

// The children of a block being written: its lines are edited in place, and the model's own objects
// go in at the block's slots, which follow the lines added or removed before them.
class BlockEditor {
public:
    BlockEditor(Children children, std::vector<std::size_t> slots);

    const Children& children() const { return m_children; }
    // Edits the line with `keyword` through `edit`; a missing line is added (see placeFor) only when
    // `needed`.
    template <class Edit>
    void edit(std::string_view keyword, std::initializer_list<std::string_view> order, bool needed,
              Edit edit);
    void remove(std::string_view keyword);
    // A child put in at `at` or taken out there; the slots after it follow.
    void insert(std::size_t at, rpp::Child child);
    void removeAt(std::size_t at);
    void replace(std::size_t index, rpp::Child child) { m_children[index] = std::move(child); }
    void replace(std::size_t index, std::string line) { replace(index, rpp::Child(std::move(line))); }
    // The children with group g placed at slot g; groups at the same slot keep their order.
    Children assemble(std::vector<Children> groups) const;

private:
    void inserted(std::size_t at);
    Children m_children;
    std::vector<std::size_t> m_slots;
};

template <class Edit>
void BlockEditor::edit(std::string_view keyword, std::initializer_list<std::string_view> order, bool needed,
                       Edit edit) {
    const std::size_t at = findLine(m_children, keyword);
    if (at != rpp::Node::npos) {
        LineFields fields(m_children[at].line());
        edit(fields);
        std::string text = fields.text();
        if (text != m_children[at].line()) m_children[at] = rpp::Child(std::move(text));
        return;
    }
    if (!needed) return;
    LineFields fields(keyword);
    edit(fields);
    const std::size_t place = placeFor(m_children, keyword, order);
    m_children.insert(m_children.begin() + static_cast<std::ptrdiff_t>(place), rpp::Child(fields.text()));
    inserted(place);
}

}  // namespace sim::projectfile
