/*
 * Stores entries in a vector searched from the front, so a lookup takes time in proportion to the
 * count and the order of first insertion is kept. The constructor and the mutable subclass both
 * add through set, which keeps keys unique; description() prints the entries with quoting and
 * nested indentation.
 */
#include "NSDictionary.h"

#include "NSString.h"

#include "platform/runtime/ClassBuilder.h"

#include <algorithm>
#include <cctype>

namespace platform {

PLATFORM_DEFINE_CLASS(NSDictionary)

NSDictionary::NSDictionary(std::vector<Entry> entries)
{
    // Goes through set so that repeated keys in the input collapse to one entry.
    for (auto& [key, value] : entries)
        set(std::move(key), std::move(value));
}

Ref<NSDictionary> NSDictionary::create(std::vector<Entry> entries) { return adoptRef(*new NSDictionary(std::move(entries))); }

void NSDictionary::set(std::string key, Ref<NSObject> value)
{
    auto existing = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) { return entry.first == key; });
    if (existing != m_entries.end())
        existing->second = std::move(value);
    else
        m_entries.emplace_back(std::move(key), std::move(value));
}

void NSDictionary::remove(const std::string& key)
{
    std::erase_if(m_entries, [&](const Entry& entry) { return entry.first == key; });
}

NSObject* NSDictionary::objectForKey(const std::string& key) const
{
    for (const auto& [entryKey, value] : m_entries) {
        if (entryKey == key)
            return value.ptr();
    }
    return nullptr;
}

std::vector<std::string> NSDictionary::allKeys() const
{
    std::vector<std::string> keys;
    keys.reserve(m_entries.size());
    for (const auto& entry : m_entries)
        keys.push_back(entry.first);
    return keys;
}

namespace {

std::string quotedIfNeeded(const std::string& text)
{
    // Empty text counts as not plain and prints as a pair of quotes, so it stays visible.
    bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        // The unsigned char parameter matters: isalnum is undefined for negative values, which
        // bytes above 127 can be as plain char.
        return std::isalnum(c) || c == '_' || c == '.' || c == '$' || c == '/';
    });
    if (plain)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        // Escapes quotes and backslashes, so a"b prints as "a\"b".
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// Shifts the lines after the first by four spaces; the first already follows "key = ". A nested
// closing brace thus lines up with its key.
std::string indented(const std::string& text)
{
    std::string result;
    for (char c : text) {
        result += c;
        if (c == '\n')
            result += "    ";
    }
    return result;
}

}

std::string NSDictionary::description() const
{
    std::string text = "{\n";
    for (const auto& [key, value] : m_entries) {
        // Only strings are quoted; quoting a nested dictionary or array would turn its structure
        // into one escaped text.
        std::string valueText = dynamic_cast<const NSString*>(value.ptr()) ? quotedIfNeeded(value->description()) : value->description();
        text += "    " + quotedIfNeeded(key) + " = " + indented(valueText) + ";\n";
    }
    return text + "}";
}

}
