/*
 * Makes the one screen object on first use and never frees it.
 */
#include "UIScreen.h"

#include "platform/runtime/ClassBuilder.h"

namespace platform {

PLATFORM_DEFINE_CLASS(UIScreen)

UIScreen& UIScreen::mainScreen()
{
    static UIScreen* s_screen = adoptRef(*new UIScreen).leakRef();
    return *s_screen;
}

}
