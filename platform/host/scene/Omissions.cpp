/*
 * Joins the collected names into one line of text, grouped by kind and cut short where a kind has
 * many.
 */
#include "scene/Omissions.h"

namespace host {

std::string Omissions::summary() const
{
    constexpr std::size_t kMostNames = 12;
    // Indexed by Kind, so the titles must stay in the order of the enum.
    constexpr const char* kTitles[] = {"plug-ins not found",
                                       "references not loaded",
                                       "unknown node types",
                                       "unknown nodes",
                                       "unknown attributes",
                                       "connections not made",
                                       "meshes shown without their unknown history",
                                       "meshes whose holes are filled",
                                       "statements passed over"};
    std::string text;
    for (const auto& [kind, names] : m_names) {
        text += (text.empty() ? "" : "; ") + std::string(kTitles[kind]) + ": ";
        std::size_t listed = 0;
        for (const std::string& name : names) {
            // Twelve names are listed in full; of fifteen, twelve are listed and " and 3 more"
            // follows. The set has already dropped duplicates, so the rest counts distinct names.
            if (listed == kMostNames) {
                text += " and " + std::to_string(names.size() - listed) + " more";
                break;
            }
            text += (listed++ > 0 ? ", " : "") + name;
        }
    }
    return text;
}

} // namespace host
