/*
 * Interns selector names: a mutex guards a map from text to a separately allocated Selector.
 * Entries are never removed or moved, so a SEL stays valid for the whole process and equal names
 * compare equal as pointers.
 */
#include "Selector.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace platform {

namespace {

struct SelectorTable {
    std::mutex lock;
    std::unordered_map<std::string, std::unique_ptr<Selector>> selectors;
};

SelectorTable& table()
{
    static SelectorTable* s_table = new SelectorTable; // lives as long as the process
    return *s_table;
}

}

SEL sel_registerName(std::string_view name)
{
    auto& selectors = table();
    std::lock_guard guard(selectors.lock);
    auto [it, inserted] = selectors.selectors.try_emplace(std::string(name));
    if (inserted)
        it->second = std::make_unique<Selector>(Selector { std::string(name) });
    return it->second.get();
}

const char* sel_getName(SEL selector)
{
    return selector ? selector->name.c_str() : "<null selector>";
}

}
