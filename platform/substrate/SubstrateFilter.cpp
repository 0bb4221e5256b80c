#include "SubstrateFilter.h"

#include "platform/runtime/Runtime.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

namespace platform {

namespace {

using PlistHandle = std::unique_ptr<std::remove_pointer_t<plist_t>, decltype(&plist_free)>;

std::optional<std::string> stringValue(plist_t node)
{
    if (!node || plist_get_node_type(node) != PLIST_STRING)
        return std::nullopt;
    char* text = nullptr;
    plist_get_string_val(node, &text);
    if (!text)
        return std::nullopt;
    std::string value(text);
    std::free(text); // libplist hands out malloc'ed text
    return value;
}

// A list of names; a lone string counts as a list of one, other entries are skipped.
std::optional<std::vector<std::string>> nameList(plist_t dictionary, const char* key)
{
    plist_t node = plist_dict_get_item(dictionary, key);
    if (!node)
        return std::nullopt;
    std::vector<std::string> names;
    if (auto single = stringValue(node)) {
        names.push_back(*single);
    } else if (plist_get_node_type(node) == PLIST_ARRAY) {
        for (uint32_t i = 0; i < plist_array_get_size(node); ++i) {
            if (auto name = stringValue(plist_array_get_item(node, i)))
                names.push_back(*name);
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
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (data.empty())
        return std::nullopt;

    plist_t root = nullptr;
    plist_from_memory(data.data(), static_cast<uint32_t>(data.size()), &root);
    PlistHandle owner(root, &plist_free);
    if (!root || plist_get_node_type(root) != PLIST_DICT)
        return std::nullopt;

    SubstrateFilter filter;
    plist_t rules = plist_dict_get_item(root, "Filter");
    if (!rules || plist_get_node_type(rules) != PLIST_DICT)
        return filter;
    filter.m_bundles = nameList(rules, "Bundles");
    filter.m_executables = nameList(rules, "Executables");
    filter.m_classes = nameList(rules, "Classes");
    filter.m_anyMode = stringValue(plist_dict_get_item(rules, "Mode")) == "Any";
    return filter;
}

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
        results.push_back(std::any_of(m_classes->begin(), m_classes->end(),
            [](const std::string& name) { return objc_getClass(name) != nullptr; }));
    }
    if (results.empty())
        return true;
    if (m_anyMode)
        return std::find(results.begin(), results.end(), true) != results.end();
    return std::find(results.begin(), results.end(), false) == results.end();
}

}
