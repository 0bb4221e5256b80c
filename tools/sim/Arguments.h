#pragma once

// The simulator's shared command-line parser. After the verb's own words
// ("battery", "render charging") come only options, `--name VALUE` or
// `--name=VALUE`, each one the verb declares; anything else is an error that
// names what is wrong in one line. Switches stand alone: `--no-launch`. Errors are values: a verb turns them into
// "quorvane-sim: <message>" on standard error and exit status 2.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace sim {

// What is wrong with a command line, as one line without the program's name.
struct ArgumentError {
    std::string message;
};

// A value parsed from the command line, or why it could not be.
template<typename T>
class Parsed {
public:
    Parsed(T value)
        : m_result(std::move(value))
    {
    }
    Parsed(ArgumentError error)
        : m_result(std::move(error))
    {
    }

    [[nodiscard]] bool ok() const { return m_result.index() == 0; }
    [[nodiscard]] const T& value() const { return std::get<0>(m_result); }
    [[nodiscard]] T& value() { return std::get<0>(m_result); }
    [[nodiscard]] const std::string& error() const { return std::get<1>(m_result).message; }

private:
    std::variant<T, ArgumentError> m_result;
};

// One option a verb takes: its name with the dashes ("--out"). A switch
// takes no value and is either given or not.
struct OptionSpec {
    std::string_view name;
    enum class Count { Once, Repeatable, Switch } count { Count::Once };
};

class ParsedOptions {
public:
    // The value of an option given once; none when it was not given.
    [[nodiscard]] std::optional<std::string> value(std::string_view name) const;
    // Every value of an option, in the order given.
    [[nodiscard]] std::vector<std::string> values(std::string_view name) const;
    // Whether an option (a switch, say) was given at all.
    [[nodiscard]] bool has(std::string_view name) const { return m_values.contains(name); }

    void append(std::string_view name, std::string value);

private:
    std::map<std::string, std::vector<std::string>, std::less<>> m_values;
};

// Parses `words` (what follows the verb) against the options `specs` allow.
// `verb` prefixes every message ("render charging: unknown option --foo").
[[nodiscard]] Parsed<ParsedOptions> parseOptions(std::string_view verb, std::span<const std::string> words, std::span<const OptionSpec> specs);

// Whether the words ask for the usage text (--help or -h anywhere).
[[nodiscard]] bool asksForHelp(std::span<const std::string> words);

}
