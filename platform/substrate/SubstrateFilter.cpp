/*
 * Turns an add-on's property list into up to three optional name lists and a mode, then tests them
 * against a process. An absent list and an empty one differ throughout: the first sets no
 * condition, the second is a condition that nothing meets. Parsing is lenient about the contents,
 * so only a file that cannot be read as a property list yields no filter.
 */
#include "SubstrateFilter.h"

#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/PropertyList.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace platform {

namespace {

// A list of names; a lone string counts as a list of one, other entries are skipped.
std::optional<std::vector<std::string>> nameList(const NSDictionary& rules, const char* key)
{
    // A value that is neither a string nor an array leaves the list present but empty, so it
    // matches nothing.
    NSObject* value = rules.objectForKey(key);
    if (!value)
        return std::nullopt;
    std::vector<std::string> names;
    if (auto* single = dynamic_cast<NSString*>(value)) {
        names.push_back(single->string());
    } else if (auto* list = dynamic_cast<NSArray*>(value)) {
        for (std::size_t i = 0; i < list->count(); ++i) {
            if (auto* name = dynamic_cast<NSString*>(&list->objectAtIndex(i)))
                names.push_back(name->string());
        }
    }
    return names;
}

bool contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

}

std::optional<SubstrateFilter> SubstrateFilter::fromFile(const std::filesystem::path& path)
{
    auto root = dictionaryWithContentsOfFile(path);
    if (!root)
        return std::nullopt;
    SubstrateFilter filter;
    auto* rules = dynamic_cast<NSDictionary*>(root->objectForKey("Filter"));
    if (!rules)
        return filter;
    filter.m_bundles = nameList(*rules, "Bundles");
    filter.m_executables = nameList(*rules, "Executables");
    filter.m_classes = nameList(*rules, "Classes");
    auto* mode = dynamic_cast<NSString*>(rules->objectForKey("Mode"));
    // Only the exact string "Any" switches the mode; other spellings or types keep the rule that
    // all lists must match.
    filter.m_anyMode = mode && mode->string() == "Any";
    return filter;
}
// Collects one result per present list. With Bundles naming another app and Executables naming
// this one, the results are false and true: "Any" admits the process, the default mode refuses it.
bool SubstrateFilter::matches(const ProcessIdentity& process) const
{
    std::vector<bool> results;
    if (m_bundles) {
        results.push_back(std::any_of(process.bundleIdentifiers.begin(), process.bundleIdentifiers.end(),
            [&](const std::string& bundle) { return contains(*m_bundles, bundle); }));
    }
    if (m_executables)
        results.push_back(contains(*m_executables, process.executableName));
    if (m_classes) {
        // Asks the runtime at the time of the call, so the answer depends on which classes are
        // registered by then.
        results.push_back(std::any_of(m_classes->begin(), m_classes->end(),
            [](const std::string& name) { return objc_getClass(name) != nullptr; }));
    }
    // Has to come before the mode check: in "Any" mode a search of no results would find no true
    // and refuse the process.
    if (results.empty())
        return true;
    if (m_anyMode)
        return std::find(results.begin(), results.end(), true) != results.end();
    return std::find(results.begin(), results.end(), false) == results.end();
}

}
