#pragma once

// A dictionary of string keys to objects, keeping the order in which keys
// were first added (the battery-details table shows entries in that order).
// Values are held strongly. NSMutableDictionary adds setObject:forKey:.

#include "platform/runtime/NSObject.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class NSDictionary : public NSObject {
    PLATFORM_OBJECT(NSDictionary, NSObject)
public:
    using Entry = std::pair<std::string, Ref<NSObject>>;

    [[nodiscard]] static Ref<NSDictionary> create(std::vector<Entry> = {});
    [[nodiscard]] static Ref<NSDictionary> create(std::initializer_list<Entry> entries) { return create(std::vector<Entry>(entries)); }

    // Borrowed; null when the key is absent.
    [[nodiscard]] NSObject* objectForKey(const std::string& key) const;
    // With string keys this is objectForKey.
    [[nodiscard]] NSObject* valueForKey(const std::string& key) const { return objectForKey(key); }
    [[nodiscard]] std::size_t count() const { return m_entries.size(); }
    [[nodiscard]] std::vector<std::string> allKeys() const;
    [[nodiscard]] const std::vector<Entry>& entries() const { return m_entries; }

    // "{\n    key = value;\n}", one entry a line; keys and texts that are not
    // plain words are quoted.
    [[nodiscard]] std::string description() const override;

protected:
    explicit NSDictionary(std::vector<Entry>);
    // A later duplicate key replaces the value and keeps the first place.
    void set(std::string key, Ref<NSObject> value);
    void remove(const std::string& key);

private:
    std::vector<Entry> m_entries;
};

}
