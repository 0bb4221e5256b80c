/*
 * Parses property list bytes with libplist and copies the node tree into the platform's own
 * objects. The file readers lead to propertyListFromData, which parses and hands the root to
 * convert; convert picks a branch by node type and recurses through the dictionary and array
 * helpers. A null from convert marks a node type with no counterpart here, and both containers
 * leave such items out.
 */
#include "PropertyList.h"

#include "NSArray.h"
#include "NSNumber.h"
#include "NSString.h"

#include <plist/plist.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

namespace platform {

namespace {

RefPtr<NSObject> convert(plist_t node);

Ref<NSString> convertString(plist_t node)
{
    char* text = nullptr;
    plist_get_string_val(node, &text);
    // text stays null if libplist yields no string, and a std::string cannot be built from a null
    // pointer.
    Ref<NSString> value = NSString::create(text ? text : "");
    std::free(text); // libplist hands out malloc'ed text
    return value;
}

RefPtr<NSObject> convertDictionary(plist_t node)
{
    std::vector<NSDictionary::Entry> entries;
    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(node, &iterator);
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(node, iterator, &key, &value);
        // libplist marks the end of the dictionary by leaving key null.
        if (!key)
            break;
        if (auto converted = convert(value))
            entries.emplace_back(key, *converted);
        std::free(key);
    }
    std::free(iterator);
    return NSDictionary::create(std::move(entries));
}

RefPtr<NSObject> convertArray(plist_t node)
{
    std::vector<Ref<NSObject>> items;
    for (uint32_t i = 0; i < plist_array_get_size(node); ++i) {
        // Left-out items leave no gap: an array of 1, a date and 2 becomes 1, 2.
        if (auto converted = convert(plist_array_get_item(node, i)))
            items.push_back(*converted);
    }
    return NSArray::create(std::move(items));
}

RefPtr<NSObject> convert(plist_t node)
{
    switch (plist_get_node_type(node)) {
    case PLIST_DICT:
        return convertDictionary(node);
    case PLIST_ARRAY:
        return convertArray(node);
    case PLIST_STRING:
        return convertString(node);
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return NSNumber::numberWithBool(value);
    }
    case PLIST_UINT: {
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        // The same 64 bits are reread as signed, so 2^64 - 1 becomes -1.
        return NSNumber::numberWithLongLong(static_cast<long long>(value));
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return NSNumber::numberWithDouble(value);
    }
    default:
        return nullptr;
    }
}

}

RefPtr<NSObject> propertyListFromData(std::string_view data)
{
    if (data.empty())
        return nullptr;
    plist_t root = nullptr;
    plist_from_memory(data.data(), static_cast<uint32_t>(data.size()), &root);
    if (!root)
        return nullptr;
    // From here the tree is freed on every way out, even if convert throws.
    std::unique_ptr<std::remove_pointer_t<plist_t>, decltype(&plist_free)> owner(root, &plist_free);
    return convert(root);
}

RefPtr<NSObject> propertyListWithContentsOfFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return nullptr;
    std::string data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return propertyListFromData(data);
}

RefPtr<NSDictionary> dictionaryWithContentsOfFile(const std::filesystem::path& path)
{
    auto list = propertyListWithContentsOfFile(path);
    // dynamic_cast passes null through, so a failed read and a root of another type end alike.
    if (auto* dictionary = dynamic_cast<NSDictionary*>(list.get()))
        return dictionary;
    return nullptr;
}

}
