/*
 * Turns one supply folder into a cache of attribute values. The constructor parses the uevent file
 * into the map; text() then answers from the map, or reads the attribute's own file and stores the
 * outcome, even when that is nothing. integer() goes through text(), so a number and its text come
 * from the same read. A change on disk is not seen for a value already stored, so a fresh reading
 * needs a fresh object.
 */
#include "SupplyAttributes.h"

#include "SupplyFile.h"

#include <algorithm>
#include <cctype>

namespace platform::power {

namespace {

constexpr std::string_view ueventPrefix = "POWER_SUPPLY_";

std::string attributeName(std::string_view ueventKey)
{
    std::string name(ueventKey);
    std::transform(name.begin(), name.end(), name.begin(),
        [](unsigned char character) { return static_cast<char>(std::tolower(character)); });
    return name;
}

}

SupplyAttributes::SupplyAttributes(const std::filesystem::path& folder)
    : m_filePrefix(folder.native() + '/')
{
    readUevent();
}

void SupplyAttributes::readUevent()
{
    // Without a readable uevent the map stays empty, and each attribute falls back to its own
    // file.
    auto contents = readSupplyFile((m_filePrefix + "uevent").c_str());
    if (!contents)
        return;
    std::string_view rest = *contents;
    while (!rest.empty()) {
        auto lineEnd = rest.find('\n');
        auto line = rest.substr(0, lineEnd);
        // The last line may lack its new line; rest then becomes empty, which ends the loop.
        rest = lineEnd == std::string_view::npos ? std::string_view {} : rest.substr(lineEnd + 1);

        auto equals = line.find('=');
        if (!line.starts_with(ueventPrefix) || equals == std::string_view::npos)
            continue;
        auto key = line.substr(ueventPrefix.size(), equals - ueventPrefix.size());
        auto value = trimmedSupplyText(line.substr(equals + 1));
        // An empty value tells nothing; leave the key to its own file.
        if (key.empty() || value.empty())
            continue;
        // If a key comes twice, the later line wins. POWER_SUPPLY_ENERGY_NOW is stored as
        // "energy_now", the name callers ask for.
        m_values.insert_or_assign(attributeName(key), std::string(value));
    }
}

std::optional<std::string> SupplyAttributes::text(std::string_view name)
{
    // A stored nullopt counts as found, so a missing file is not tried again.
    if (auto found = m_values.find(name); found != m_values.end())
        return found->second;
    std::optional<std::string> value;
    std::string file = m_filePrefix;
    file += name;
    if (auto contents = readSupplyFile(file.c_str())) {
        auto trimmed = trimmedSupplyText(*contents);
        if (!trimmed.empty())
            value = std::string(trimmed);
    }
    m_values.emplace(std::string(name), value);
    return value;
}

std::optional<std::int64_t> SupplyAttributes::integer(std::string_view name)
{
    auto value = text(name);
    if (!value)
        return std::nullopt;
    return parseSupplyInteger(*value);
}

}
