/*
 * Keeps three indexes in step: nodes by name, children by parent and name, and the numbers in use
 * after each stem. A node must be taken out under the name and parents it was listed with, then
 * added again after a change. freeName() returns the wanted name if nothing clashes, and otherwise
 * uses the number index to jump past the taken ones instead of trying them in turn.
 */
#include "graph/NameTable.h"

#include <cctype>

namespace host {
namespace {

struct NumberedName {
    std::string stem;
    long number = 0; // 0 if there is none
};

/// Leading zeros stay with the stem, so that stem and number always spell the name again.
NumberedName splitNumber(const std::string& name)
{
    constexpr std::size_t mostDigits = 15;
    const std::size_t digits = name.find_last_not_of("0123456789") + 1;
    // "ball007" splits into "ball00" and 7. "ball" and "ball0" have no digit other than zero at
    // the end, so the whole name is the stem and the number 0.
    const std::size_t start = name.find_first_not_of('0', digits);
    if (start == std::string::npos || name.size() - start > mostDigits)
        return {name};
    return {name.substr(0, start), std::stol(name.substr(start))};
}

} // namespace

std::string legalName(const std::string& wanted)
{
    std::string name;
    // "1my ball#" becomes "my_ball#": digits, colons and "#" are dropped until a first letter or
    // underscore stands. The unsigned type keeps the arguments of the character tests in their
    // valid range.
    for (const unsigned char character : wanted) {
        const bool mayFollow = std::isdigit(character) || character == ':' || character == '#';
        if (!mayFollow)
            name += character < 128 && std::isalpha(character) ? char(character) : '_';
        else if (!name.empty())
            name += char(character);
    }
    return name;
}

// The number must not be in the set yet. Adding 4 to the runs 1-3 and 5-6 takes out 5-6, then
// stretches 1-3 to 1-6, so that neighbouring runs never touch.
void NameTable::Numbers::add(long number)
{
    long last = number;
    if (const auto following = m_runs.extract(number + 1))
        last = following.mapped();
    const auto after = m_runs.upper_bound(number);
    if (after != m_runs.begin() && std::prev(after)->second == number - 1)
        std::prev(after)->second = last;
    else
        m_runs[number] = last;
}

// The number must be in the set, or there is no run to step back to. Removing 4 from 1-6 first
// adds 5-6, then shortens the old run to 1-3.
void NameTable::Numbers::remove(long number)
{
    const auto run = std::prev(m_runs.upper_bound(number));
    if (run->second > number)
        m_runs[number + 1] = run->second;
    if (run->first < number)
        run->second = number - 1;
    else
        m_runs.erase(run);
}

// As runs never touch, one look is enough: with 1-3 and 5-6, a search from 2 lands in 1-3 and
// gives 4.
long NameTable::Numbers::firstFree(long from) const
{
    const auto after = m_runs.upper_bound(from);
    return after == m_runs.begin() ? from : std::max(from, std::prev(after)->second + 1);
}

void NameTable::add(Node& node)
{
    const auto [entry, isNew] = m_byName.try_emplace(node.name());
    entry->second.add(&node);
    // Namesakes share one entry in the number index: the first to come adds it, and remove() drops
    // it with the last.
    if (const NumberedName split = splitNumber(node.name()); isNew && split.number > 0)
        m_numbersOf[split.stem].add(split.number);
    for (const Node* parent : node.parents())
        addChild(*parent, node);
}

void NameTable::remove(Node& node)
{
    for (const Node* parent : node.parents())
        removeChild(*parent, node);
    NodeList& namesakes = m_byName.at(node.name());
    namesakes.remove(&node);
    if (!namesakes.empty())
        return;
    m_byName.erase(node.name());
    if (const NumberedName split = splitNumber(node.name()); split.number > 0)
        m_numbersOf[split.stem].remove(split.number);
}

void NameTable::addChild(const Node& parent, Node& child)
{
    m_childrenOf[&parent][child.name()] = &child;
}

void NameTable::removeChild(const Node& parent, const Node& child)
{
    // This makes an empty entry if the parent has none, which the test below erases again.
    auto& children = m_childrenOf[&parent];
    children.erase(child.name());
    if (children.empty())
        m_childrenOf.erase(&parent);
}

const NodeList& NameTable::named(const std::string& name) const
{
    static const NodeList none;
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? none : found->second;
}

Node* NameTable::child(const Node& parent, const std::string& name) const
{
    const auto children = m_childrenOf.find(&parent);
    if (children == m_childrenOf.end())
        return nullptr;
    const auto found = children->second.find(name);
    return found == children->second.end() ? nullptr : found->second;
}

std::string NameTable::freeName(const std::string& wanted, const std::vector<Node*>& parents) const
{
    if (const std::size_t mark = wanted.find('#'); mark != std::string::npos) {
        // "ball##_geo" gives the stem "ball" and the suffix "_geo", hence "ball1_geo" if that is
        // free.
        std::string suffix = wanted.substr(mark);
        std::erase(suffix, '#');
        return numbered(wanted.substr(0, mark), 1, suffix);
    }
    if (!clashes(wanted, parents))
        return wanted;
    // A taken "ball7" goes on from 8, and a taken "ball", whose number is 0, from 1.
    const NumberedName split = splitNumber(wanted);
    return numbered(split.stem, split.number + 1, {});
}

bool NameTable::clashes(const std::string& name, const std::vector<Node*>& parents) const
{
    const NodeList& namesakes = named(name);
    if (parents.empty() || namesakes.empty())
        return !namesakes.empty();
    // Names chosen by freeName() never let a node outside the DAG share its name, so such a node
    // can only be the sole entry.
    if (namesakes.size() == 1 && !namesakes[0]->isDag())
        return true;
    return std::any_of(parents.begin(), parents.end(), [&](const Node* parent) { return child(*parent, name); });
}

std::string NameTable::numbered(const std::string& stem, long from, const std::string& suffix) const
{
    const auto used = suffix.empty() ? m_numbersOf.find(stem) : m_numbersOf.end();
    // The lookup is still needed after firstFree(): "ball1#" tries "ball11", which the index holds
    // under "ball" and not under "ball1".
    for (long number = used == m_numbersOf.end() ? from : used->second.firstFree(from);; ++number)
        if (std::string name = stem + std::to_string(number) + suffix; !m_byName.contains(name))
            return name;
}

} // namespace host
