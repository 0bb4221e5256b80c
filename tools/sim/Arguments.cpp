/*
 * Walks the words after a verb from left to right, matches each option against the verb's specs
 * and collects the values by option name. The first problem ends the parse with a message that
 * starts with the verb. Callers then read the result through value(), values() and has(), which
 * tell an option not given from one given an empty value.
 */
#include "Arguments.h"

#include <algorithm>

namespace sim {

// Gives the last value stored. For an option declared Once there is at most one, since
// parseOptions refuses a repeat.
std::optional<std::string> ParsedOptions::value(std::string_view name) const
{
    auto found = m_values.find(name);
    if (found == m_values.end() || found->second.empty())
        return std::nullopt;
    return found->second.back();
}

std::vector<std::string> ParsedOptions::values(std::string_view name) const
{
    auto found = m_values.find(name);
    return found == m_values.end() ? std::vector<std::string> {} : found->second;
}

void ParsedOptions::append(std::string_view name, std::string value)
{
    m_values[std::string(name)].push_back(std::move(value));
}

namespace {

// The result points into the caller's specs and is valid only as long as they are.
const OptionSpec* findSpec(std::span<const OptionSpec> specs, std::string_view name)
{
    auto found = std::find_if(specs.begin(), specs.end(), [&](const OptionSpec& spec) { return spec.name == name; });
    return found == specs.end() ? nullptr : &*found;
}

ArgumentError error(std::string_view verb, std::string message)
{
    return { std::string(verb) + ": " + message };
}

}

Parsed<ParsedOptions> parseOptions(std::string_view verb, std::span<const std::string> words, std::span<const OptionSpec> specs)
{
    ParsedOptions options;
    for (std::size_t index = 0; index < words.size(); ++index) {
        std::string_view word = words[index];
        if (!word.starts_with("--"))
            return error(verb, "unexpected argument '" + std::string(word) + "'");

        std::string_view name = word;
        std::optional<std::string> value;
        // Splits at the first "=" only, so "--battery-at=2.5=unplugged:0.95" keeps
        // "2.5=unplugged:0.95" whole as its value.
        if (auto equals = word.find('='); equals != std::string_view::npos) {
            name = word.substr(0, equals);
            value = std::string(word.substr(equals + 1));
        }
        const OptionSpec* spec = findSpec(specs, name);
        if (!spec)
            return error(verb, "unknown option " + std::string(name));
        if (spec->count == OptionSpec::Count::Switch) {
            if (value)
                return error(verb, std::string(name) + ": takes no value");
            if (options.has(name))
                return error(verb, std::string(name) + " is given more than once");
            // The empty string is a placeholder that lets has() see the switch.
            options.append(name, "");
            continue;
        }
        // Only a leading "--" bars the next word, so a value such as "-1" is accepted. The form
        // "--name=" counts as an empty value and does not reach this branch.
        if (!value) {
            // A following option is not taken for a value: "--out --size 1x1" lacks the file.
            if (index + 1 == words.size() || words[index + 1].starts_with("--"))
                return error(verb, std::string(name) + " needs a value");
            // Steps past the value, so that the loop does not take it for an option.
            value = words[++index];
        }
        if (spec->count == OptionSpec::Count::Once && options.value(name))
            return error(verb, std::string(name) + " is given more than once");
        options.append(name, std::move(*value));
    }
    return options;
}

// Looks at every word, including one that stands as another option's value: "--out -h" asks for
// help.
bool asksForHelp(std::span<const std::string> words)
{
    return std::any_of(words.begin(), words.end(), [](const std::string& word) { return word == "--help" || word == "-h"; });
}

}
