/*
 * Makes font objects from a name and a size, neither of them checked; the system fonts are fixed
 * Helvetica Neue names.
 */
#include "UIFont.h"

#include "platform/runtime/ClassBuilder.h"

namespace platform {

PLATFORM_DEFINE_CLASS(UIFont)

Ref<UIFont> UIFont::fontWithNameSize(std::string name, CGFloat size) { return adoptRef(*new UIFont(std::move(name), size)); }
Ref<UIFont> UIFont::systemFontOfSize(CGFloat size) { return fontWithNameSize("HelveticaNeue", size); }
Ref<UIFont> UIFont::boldSystemFontOfSize(CGFloat size) { return fontWithNameSize("HelveticaNeue-Bold", size); }

}
