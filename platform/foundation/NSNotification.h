#pragma once

// What the notification centre hands each observer: a name, the sender
// (held for the notification's life; may be null) and optional user info.

#include "NSDictionary.h"

#include <string>

namespace platform {

class NSNotification final : public NSObject {
    PLATFORM_OBJECT(NSNotification, NSObject)
public:
    [[nodiscard]] static Ref<NSNotification> create(std::string name, RefPtr<NSObject> object = nullptr, RefPtr<NSDictionary> userInfo = nullptr);

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] NSObject* object() const { return m_object.get(); }
    [[nodiscard]] NSDictionary* userInfo() const { return m_userInfo.get(); }

    // "NSConcreteNotification 0x… {name = …; object = …; userInfo = …}"
    [[nodiscard]] std::string description() const override;

private:
    NSNotification(std::string name, RefPtr<NSObject> object, RefPtr<NSDictionary> userInfo);

    std::string m_name;
    RefPtr<NSObject> m_object;
    RefPtr<NSDictionary> m_userInfo;
};

}
